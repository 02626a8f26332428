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
#include <QShortcut>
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
    auto *rule = new QLabel(tr("Как в файле дерева: числа вне %1…%2 и повторы в дерево не входят. "
                               "Ctrl+Enter — «Создать».")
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
    // Enter starts a new line of the list; Ctrl+Enter creates the tree.
    for (const QKeySequence &keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QDialog::accept);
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
