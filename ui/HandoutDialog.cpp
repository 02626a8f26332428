/*
 * Builds the handout dialog, whose controls are themselves the only store of the user's choice.
 * choice() reads them afresh whenever it is asked, for the code that opened the dialog and for the
 * small page picture alike. A change in a control only asks the picture to repaint; the paint then
 * calls back into choice(), plans the page with PlanOf and draws the result, so the picture can't
 * fall out of step with the controls.
 */
#include "HandoutDialog.h"

#include "ProgramLook.h"
#include "TreePicture.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

// A page as the choice lays it out: its outline and its cells, each numbered.
class PagePicture : public QWidget
{
public:
    // The function is stored here and called only in paintEvent, so whatever it captures must live
    // as long as the picture is painted.
    PagePicture(std::function<HandoutChoice()> chosen, QWidget *parent)
        : QWidget(parent), choice(std::move(chosen))
    {
        setObjectName(QStringLiteral("PagePicture"));
        setFixedSize(150, 150);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const HandoutPlan plan = PlanOf(choice());
        // The smaller ratio lets the whole page fit, and the 2 pixels leave room for the outline.
        // A plan of 210 by 297 in the 150-pixel square gives min(148 / 210, 148 / 297) = 0.498, so
        // the sheet is about 105 by 148 pixels and starts about 23 pixels from the left.
        const double scale = std::min((width() - 2) / plan.width, (height() - 2) / plan.height);
        const QRectF sheet((width() - plan.width * scale) / 2, (height() - plan.height * scale) / 2,
                           plan.width * scale, plan.height * scale);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setBrush(Qt::white);
        painter.drawRect(sheet);
        QFont font = painter.font();
        font.setPixelSize(12);
        painter.setFont(font);
        for (std::size_t n = 0; n < plan.cells.size(); ++n) {
            const PaperBox &cell = plan.cells[n];
            // Cells are placed from the page's own corner, so they need the sheet's offset as well
            // as the scale.
            const QRectF box(sheet.left() + cell.left * scale, sheet.top() + cell.top * scale,
                             cell.width * scale, cell.height * scale);
            painter.setPen(TreePicture::ColourOf(HandoutLook::FrameInk));
            painter.setBrush(QColor(235, 235, 235));
            painter.drawRect(box);
            painter.setPen(Qt::black);
            painter.drawText(box, Qt::AlignCenter, QString::number(n + 1));
        }
    }

private:
    std::function<HandoutChoice()> choice;
};

} // namespace

HandoutDialog::HandoutDialog(const HandoutChoice &shown, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Handout"));
    setWindowTitle(tr("Раздаточный материал"));
    setFont(ProgramFont());
    UseButtonFaceBackground(this);

    auto *columns = new QHBoxLayout;
    auto *form = new QFormLayout;
    steps = new QSpinBox(this);
    steps->setObjectName(QStringLiteral("StepsPerPage"));
    // The range goes in before the value, because setValue clamps to the range in force: a shown
    // number outside the limits becomes the nearest one.
    steps->setRange(HandoutChoice::FewestSteps, HandoutChoice::MostSteps);
    steps->setValue(shown.stepsPerPage);
    form->addRow(tr("Шагов на странице (%1–%2):")
                     .arg(HandoutChoice::FewestSteps)
                     .arg(HandoutChoice::MostSteps),
                 steps);

    const auto pair = [this](const QString &first, const char *firstName, const QString &second,
                             const char *secondName, bool secondChosen) {
        auto *a = new QRadioButton(first, this);
        a->setObjectName(QLatin1String(firstName));
        auto *b = new QRadioButton(second, this);
        b->setObjectName(QLatin1String(secondName));
        // Each pair needs a group of its own. Radio buttons with the same parent otherwise exclude
        // one another, and choosing an orientation would then clear the choice of handout or
        // worksheet.
        auto *group = new QButtonGroup(this);
        group->addButton(a);
        group->addButton(b);
        (secondChosen ? b : a)->setChecked(true);
        return std::pair{a, b};
    };
    // The pair comes back in the order its texts were given, so the flag passed last must be true
    // for the second member, here landscape.
    std::tie(portrait, landscape) =
        pair(tr("Книжная"), "Portrait", tr("Альбомная"), "Landscape", shown.landscape);
    auto *orientation = new QVBoxLayout;
    orientation->addWidget(portrait);
    orientation->addWidget(landscape);
    form->addRow(tr("Страницы A4:"), orientation);

    std::tie(handout, worksheet) =
        pair(tr("Раздаточный материал: рисунки с отметками и пояснениями"), "HandoutKind",
             tr("Рабочий лист: отметки и пояснения пишет ученик, ответы на последних страницах"),
             "WorksheetKind", shown.kind == HandoutKind::Worksheet);
    auto *kind = new QVBoxLayout;
    kind->addWidget(handout);
    kind->addWidget(worksheet);
    form->addRow(tr("Что печатать:"), kind);
    columns->addLayout(form, 1);

    // The picture is made after the spin box and the four buttons, since choice() follows the
    // pointers to them.
    page = new PagePicture([this] { return choice(); }, this);
    page->setAccessibleName(tr("Страница"));
    columns->addWidget(page, 0, Qt::AlignTop);
    // Switching a pair toggles both of its buttons and so calls update() twice; Qt merges the
    // requests into one paint. The empty qOverload picks the update() without arguments, and the
    // signal's value is dropped.
    for (QRadioButton *button : {portrait, landscape, handout, worksheet})
        connect(button, &QRadioButton::toggled, page, qOverload<>(&QWidget::update));
    connect(steps, &QSpinBox::valueChanged, page, qOverload<>(&QWidget::update));

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *save = buttons->addButton(tr("Сохранить PDF…"), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("Save"));
    save->setDefault(true);
    buttons->addButton(tr("Отмена"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Cancel"));
    // Nothing is saved here: accepting or rejecting only closes the dialog with its result, and
    // choice() can still be read afterwards.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *whole = new QVBoxLayout(this);
    whole->addLayout(columns);
    whole->addWidget(buttons);
    // The size is fixed last, when the layouts hold all their rows and the hint covers the texts
    // in the language shown.
    setFixedSize(sizeHint());
}

// One button of each pair is enough to ask, as the groups keep exactly one checked. Portrait with
// a worksheet gives false and HandoutKind::Worksheet beside the number of steps.
HandoutChoice HandoutDialog::choice() const
{
    return {steps->value(), landscape->isChecked(),
            worksheet->isChecked() ? HandoutKind::Worksheet : HandoutKind::Handout};
}
