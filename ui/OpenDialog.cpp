/*
 * Runs the open and save dialogs behind a replaceable function, so callers see only Execute, a
 * filter text and a file name. Execute cuts the "description|pattern" text down to descriptions,
 * calls the current chooser and stores the result only when a file was chosen. The chooser is
 * shared by all dialogs of its kind, so replacing it affects each of them.
 */
#include "OpenDialog.h"

#include <QFileDialog>
#include <QRegularExpression>

#include <utility>

namespace {

QString chooseWithFileDialog(QWidget *parent, const QString &nameFilter, const QString &initialDir)
{
    QFileDialog dialog(parent, QString(), initialDir);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(nameFilter);
    // An accepted dialog with no file selected counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Made on first use and returned by reference, so that SetChooserFunction can exchange the
// function in place.
OpenDialog::ChooserFunction &currentChooser()
{
    static OpenDialog::ChooserFunction chooser = chooseWithFileDialog;
    return chooser;
}

// The extension of the filter's first pattern: "png" for "Рисунок PNG (*.png)".
QString extensionOf(const QString &nameFilter)
{
    // Matching stops at a space, ";" or ")": "(*.jpg *.jpeg)" gives "jpg". A filter without such a
    // pattern gives an empty string, hence no suffix.
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([^ ;)]+)"));
    return pattern.match(nameFilter).captured(1);
}

// filterChosen goes in as the filter to preselect and comes out as the one used; after Cancel it
// is left alone.
QString saveWithFileDialog(QWidget *parent, const QStringList &nameFilters,
                           const QString &initialDir, int &filterChosen)
{
    QFileDialog dialog(parent, QString(), initialDir);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(nameFilters);
    dialog.selectNameFilter(nameFilters.value(filterChosen));
    // A name typed without an extension gets the chosen filter's before the dialog asks
    // whether to replace a file of that name: the file asked about is the file written.
    auto useExtensionOf = [&dialog](const QString &filter) {
        dialog.setDefaultSuffix(extensionOf(filter));
    };
    // Called once by hand, since the signal below comes only when the user picks a filter.
    useExtensionOf(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, useExtensionOf);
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

// "A|B" gives "A"; a filter without "|" is returned whole.
QString OpenDialog::nameFilter() const
{
    return Filter.section(u'|', 0, 0);
}

bool OpenDialog::Execute(QWidget *parent)
{
    const QString chosen = currentChooser()(parent, nameFilter(), InitialDir);
    // Only a null string means Cancel, and FileName then keeps its earlier value.
    if (chosen.isNull())
        return false;
    FileName = chosen;
    return true;
}

// Returns the function replaced, so that a caller can put it back afterwards.
OpenDialog::ChooserFunction OpenDialog::SetChooserFunction(ChooserFunction function)
{
    return std::exchange(currentChooser(), std::move(function));
}

QStringList SaveDialog::nameFilters() const
{
    // Descriptions stand at the even places: "A|*.a|B|*.b" splits into four parts, of which 0 and
    // 2 are taken.
    const QStringList parts = Filter.split(u'|');
    QStringList descriptions;
    for (qsizetype i = 0; i < parts.size(); i += 2)
        descriptions << parts[i];
    return descriptions;
}

bool SaveDialog::Execute(QWidget *parent)
{
    // FilterIndex counts from 1 and the chooser from 0: 2 goes in as 1, and a returned 0 is stored
    // as 1. The local copy keeps FilterIndex unchanged on Cancel.
    int chosenFilter = FilterIndex - 1;
    const QString chosen = currentSaveChooser()(parent, nameFilters(), InitialDir, chosenFilter);
    if (chosen.isNull())
        return false;
    FilterIndex = chosenFilter + 1;
    FileName = chosen;
    return true;
}

SaveDialog::ChooserFunction SaveDialog::SetChooserFunction(ChooserFunction function)
{
    return std::exchange(currentSaveChooser(), std::move(function));
}
