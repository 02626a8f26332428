#pragma once

#include <QDialog>

#include <cstdint>
#include <vector>

class QLabel;
class QPlainTextEdit;

// «Создать из списка…»: the user types or pastes keys separated by blanks, commas or line breaks.
// The dialog closes with «Создать» only when the list reads; otherwise the error box says why
// and the dialog stays open with the text as typed. A long paste is read at once and shown as
// the keys it gives, with a note, so that the field never holds megabytes.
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
    void pasteLong(const QString &pasted);

    QPlainTextEdit *list;
    QLabel *note;
    std::vector<std::int32_t> listKeys;
};
