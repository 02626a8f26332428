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
    QString InitialDir; // the folder the dialog opens in
    QString FileName;

    // Shows the dialog modally; true when the user chose a file, whose full name is then
    // in FileName.
    bool Execute(QWidget *parent);

    // The filter as Qt shows it: the description, which names its own pattern.
    QString nameFilter() const;

    // What Execute calls; tests replace it to answer the dialog without a modal loop.
    // It returns the chosen file's full name, or a null string when the user cancelled.
    using ChooserFunction = std::function<QString(QWidget *parent, const QString &nameFilter,
                                                  const QString &initialDir)>;
    static ChooserFunction SetChooserFunction(ChooserFunction function);
};

// A file-save dialog with filters written as "description|pattern|description|pattern...",
// each description naming its pattern. A name typed without an extension gets the one of the
// filter chosen, before the dialog asks whether to replace a file of that name.
class SaveDialog
{
public:
    QString Filter;
    int FilterIndex = 1; // the filter chosen, counted from 1
    QString InitialDir;
    QString FileName;

    bool Execute(QWidget *parent);

    // The descriptions as Qt shows them, in order.
    QStringList nameFilters() const;

    // What Execute calls; tests replace it. It returns the chosen file's full name, extension
    // included, or a null string when the user cancelled, and sets the index of the filter
    // chosen, from 0.
    using ChooserFunction = std::function<QString(QWidget *parent, const QStringList &nameFilters,
                                                  const QString &initialDir, int &filterChosen)>;
    static ChooserFunction SetChooserFunction(ChooserFunction function);
};
