#pragma once

#include <QDialog>

class QLineEdit;

// «Адрес страницы для ссылок…»: where the web page is published (a course site's file, a
// school's server), the base of every link to a lesson the program copies. The dialog closes
// with OK only when the address is one (PublishedPageAddress); otherwise the error box says why
// and the dialog stays open with the text as typed. An empty field clears the address.
class PageAddressDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PageAddressDialog(const QString &address, QWidget *parent = nullptr);

    // The address as links are built on it, once the dialog is accepted; empty for none.
    const QString &address() const { return accepted; }

    void accept() override;

private:
    QLineEdit *field;
    QString accepted;
};
