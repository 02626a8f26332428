/*
 * Asks for the address on which links are built and checks it before closing. The constructor lays
 * out the field with its explanations, and both OK and Enter lead to accept(), which stores the
 * checked address or leaves the dialog open. Callers read address() only after an accepted exec(),
 * because an empty result then means that the address is to be cleared.
 */
#include "PageAddressDialog.h"

#include "ErrorBox.h"
#include "LessonLink.h"
#include "LessonPage.h"
#include "ProgramLook.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PageAddressDialog::PageAddressDialog(const QString &address, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PageAddressDialog"));
    setWindowTitle(tr("Адрес страницы для ссылок"));
    setFont(ProgramFont());
    UseButtonFaceBackground(this);

    auto *layout = new QVBoxLayout(this);
    auto *prompt = new QLabel(tr("Адрес, по которому ученики открывают опубликованную страницу "
                                 "Кронолиса (%1), например файл в курсе на сайте:")
                                  .arg(QLatin1String(LessonPage::FileName)),
                              this);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);
    field = new QLineEdit(address, this);
    field->setObjectName(QStringLiteral("PageAddress"));
    field->setPlaceholderText(
        QStringLiteral("https://…/%1").arg(QLatin1String(LessonPage::FileName)));
    // Ties the prompt to the field, so that a screen reader can name the field by it.
    prompt->setBuddy(field);
    layout->addWidget(field);
    auto *rule = new QLabel(tr("Ссылки на уроки строятся на этом адресе. Пустое поле — адреса "
                               "нет: «Ссылка на урок» предложит сохранить страницу для "
                               "публикации."),
                            this);
    rule->setWordWrap(true);
    layout->addWidget(rule);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Ok"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
    // accept is virtual, so connecting the base class's method still calls the override below with
    // its check.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(460, sizeHint().height());
    // The old address is selected whole, so typing or pasting replaces it.
    field->selectAll();
}

void PageAddressDialog::accept()
{
    // Spaces around a pasted address are dropped, and a field of spaces alone counts as empty.
    const QString typed = field->text().trimmed();
    RunHandler([&] {
        // The order matters: if PublishedPageAddress throws, both the assignment and the closing
        // call after it are skipped, so the dialog stays open and accepted keeps its value.
        accepted = typed.isEmpty()
                       ? QString()
                       : QString::fromStdString(PublishedPageAddress(typed.toStdString()));
        QDialog::accept();
    });
}
