#include "OpenDialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include <utility>

namespace {

QString chooseWithFileDialog(QWidget *parent, const QString &nameFilter, const QString &initialDir)
{
    QFileDialog dialog(parent, QString(), initialDir);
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

QString saveWithFileDialog(QWidget *parent, const QStringList &nameFilters,
                           const QString &initialDir, int &filterChosen)
{
    QFileDialog dialog(parent, QString(), initialDir);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(nameFilters);
    dialog.selectNameFilter(nameFilters.value(filterChosen));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    filterChosen = int(nameFilters.indexOf(dialog.selectedNameFilter()));
    return dialog.selectedFiles().constFirst();
}

SaveDialog::ChooserFunction &currentSaveChooser()
{
    static SaveDialog::ChooserFunction chooser = saveWithFileDialog;
    return chooser;
}

} // namespace

QString OpenDialog::nameFilter() const
{
    return Filter.section(u'|', 0, 0);
}

bool OpenDialog::Execute(QWidget *parent)
{
    const QString chosen = currentChooser()(parent, nameFilter(), InitialDir);
    if (chosen.isNull())
        return false;
    FileName = chosen;
    return true;
}

OpenDialog::ChooserFunction OpenDialog::SetChooserFunction(ChooserFunction function)
{
    return std::exchange(currentChooser(), std::move(function));
}

QStringList SaveDialog::nameFilters() const
{
    const QStringList parts = Filter.split(u'|');
    QStringList descriptions;
    for (qsizetype i = 0; i < parts.size(); i += 2)
        descriptions << parts[i];
    return descriptions;
}

bool SaveDialog::Execute(QWidget *parent)
{
    int chosenFilter = FilterIndex - 1;
    QString chosen = currentSaveChooser()(parent, nameFilters(), InitialDir, chosenFilter);
    if (chosen.isNull())
        return false;
    FilterIndex = chosenFilter + 1;
    // "*.png" gives ".png", added to a name typed without an extension.
    const QString pattern = Filter.section(u'|', 2 * chosenFilter + 1, 2 * chosenFilter + 1);
    if (QFileInfo(chosen).suffix().isEmpty() && pattern.startsWith(QLatin1String("*.")))
        chosen += pattern.mid(1);
    FileName = chosen;
    return true;
}

SaveDialog::ChooserFunction SaveDialog::SetChooserFunction(ChooserFunction function)
{
    return std::exchange(currentSaveChooser(), std::move(function));
}
