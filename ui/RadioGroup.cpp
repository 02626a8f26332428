/*
 * Lays radio buttons in one column inside a captioned frame and gives each its list position as
 * id, so ItemIndex, Check and itemChosen share one numbering from 0.
 */
#include "RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {
constexpr int ItemLeft = 8;
constexpr int ItemsTop = 15;
constexpr int ItemHeight = 16;
} // namespace

RadioGroup::RadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent), group(new QButtonGroup(this))
{
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        button->setGeometry(ItemLeft, ItemsTop + ItemHeight * i, 0, ItemHeight);
        group->addButton(button, i);
    }
    // Moving the choice toggles two buttons, the old one off and the new one on; passing on just
    // the checked one gives a single itemChosen.
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            emit itemChosen(id);
    });
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    // The constructor leaves the buttons 0 wide; a group 129 wide makes them 129 - 16 = 113.
    for (QAbstractButton *button : group->buttons())
        button->resize(width() - 2 * ItemLeft, ItemHeight);
}

int RadioGroup::ItemIndex() const
{
    return group->checkedId();
}

void RadioGroup::Check(int index)
{
    // With the group's signals blocked, itemChosen stays silent. The index must name an existing
    // item, since item gives null for others.
    const QSignalBlocker quiet(group);
    item(index)->setChecked(true);
}

void RadioGroup::ClearSelection()
{
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for the
    // loop.
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

QRadioButton *RadioGroup::item(int index) const
{
    return static_cast<QRadioButton *>(group->button(index));
}

int RadioGroup::count() const
{
    return int(group->buttons().size());
}
