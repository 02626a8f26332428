#include "TreeFromListDialog.h"

#include "ErrorBox.h"
#include "InputError.h"
#include "KeyList.h"
#include "ProgramLook.h"
#include "TreeFile.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TreeFromListDialog::TreeFromListDialog(const QString &text, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TreeFromList"));
    setWindowTitle(tr("Создать из списка"));
    setFont(ProgramFont());
    UseButtonFaceBackground(this);

    auto *layout = new QVBoxLayout(this);
    auto *prompt = new QLabel(tr("Ключи в порядке вставки, через пробел, запятую или с новой "
                                 "строки:"),
                              this);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);
    list = new QPlainTextEdit(text, this);
    list->setObjectName(QStringLiteral("KeyList"));
    list->setTabChangesFocus(true);
    prompt->setBuddy(list);
    layout->addWidget(list);
    auto *rule = new QLabel(tr("Как в файле дерева: числа вне %1…%2 и повторы в дерево не входят.")
                                .arg(LeastFileKey)
                                .arg(GreatestFileKey),
                            this);
    rule->setWordWrap(true);
    layout->addWidget(rule);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *create = buttons->addButton(tr("Создать"), QDialogButtonBox::AcceptRole);
    create->setObjectName(QStringLiteral("Create"));
    create->setDefault(true);
    buttons->addButton(tr("Отмена"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(380, 240);
    list->selectAll();
}

QString TreeFromListDialog::text() const
{
    return list->toPlainText();
}

void TreeFromListDialog::accept()
{
    try {
        listKeys = ReadKeyList(text().toStdString());
    } catch (const InputError &error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
        list->setFocus();
        return;
    }
    QDialog::accept();
}
