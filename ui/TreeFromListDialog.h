#pragma once

#include <QDialog>

#include <cstdint>
#include <vector>

class QPlainTextEdit;

// «Создать из списка…»: the user types keys separated by blanks, commas or line breaks. The
// dialog closes with «Создать» only when the list reads by a tree file's rules; otherwise the
// error box says why and the dialog stays open with the text as typed.
class TreeFromListDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TreeFromListDialog(const QString &text, QWidget *parent = nullptr);

    QString text() const;
    // The keys of the list, in the order typed, once the dialog is accepted.
    const std::vector<std::int32_t> &keys() const { return listKeys; }

    void accept() override;

private:
    QPlainTextEdit *list;
    std::vector<std::int32_t> listKeys;
};
