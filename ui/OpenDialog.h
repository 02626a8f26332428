#pragma once

#include <QString>

#include <functional>

class QWidget;

// A file-open dialog with one filter written as "description|pattern". The chosen file
// need not exist: the user may type the name of any file.
class OpenDialog
{
public:
    QString Filter;
    QString FileName;

    // Shows the dialog modally; true when the user chose a file, whose full name is then
    // in FileName.
    bool Execute(QWidget *parent);

    // The filter as Qt shows it: the description, which names its own pattern.
    QString nameFilter() const;

    // What Execute calls; tests replace it to answer the dialog without a modal loop.
    // It returns the chosen file's full name, or a null string when the user cancelled.
    using ChooserFunction = std::function<QString(QWidget *parent, const QString &nameFilter)>;
    static ChooserFunction SetChooserFunction(ChooserFunction function);
};
