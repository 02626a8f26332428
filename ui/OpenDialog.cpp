#include "OpenDialog.h"

#include <QFileDialog>

#include <utility>

namespace {

QString chooseWithFileDialog(QWidget *parent, const QString &nameFilter)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(nameFilter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

OpenDialog::ChooserFunction &currentChooser()
{
    static OpenDialog::ChooserFunction chooser = chooseWithFileDialog;
    return chooser;
}

} // namespace

QString OpenDialog::nameFilter() const
{
    return Filter.section(u'|', 0, 0);
}

bool OpenDialog::Execute(QWidget *parent)
{
    const QString chosen = currentChooser()(parent, nameFilter());
    if (chosen.isNull())
        return false;
    FileName = chosen;
    return true;
}

OpenDialog::ChooserFunction OpenDialog::SetChooserFunction(ChooserFunction function)
{
    return std::exchange(currentChooser(), std::move(function));
}
