/*
 * Lets the user enter a list of keys and turns it into numbers when the dialog is accepted. Typed
 * text and short pastes stay as they are until accept() parses them; a longer paste is diverted by
 * the field to pasteLong(), which parses it at once and puts the resulting keys back as text. Both
 * ways end in accept(), which fills listKeys before the dialog closes, so the keys have a meaning
 * only after that.
 */
#include "TreeFromListDialog.h"

#include "ErrorBox.h"
#include "InputError.h"
#include "ListOfKeys.h"
#include "ProgramLook.h"
#include "TreeFile.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace {

// The list's field: a paste (or a drop) longer than LongestPaste goes to `onLongPaste` instead of
// into the text.
class KeyListEdit : public QPlainTextEdit
{
public:
    KeyListEdit(const QString &text, std::function<void(const QString &)> longPaste,
                QWidget *parent)
        : QPlainTextEdit(text, parent), onLongPaste(std::move(longPaste))
    {}

protected:
    void insertFromMimeData(const QMimeData *source) override
    {
        // The length is counted in UTF-16 units; a text of exactly LongestPaste units still goes
        // in the ordinary way.
        if (source->hasText() && std::size_t(source->text().size()) > LongestPaste)
            onLongPaste(source->text());
        else
            QPlainTextEdit::insertFromMimeData(source);
    }

private:
    std::function<void(const QString &)> onLongPaste;
};

} // namespace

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
    list = new KeyListEdit(
        text, [this](const QString &pasted) { RunHandler([&] { pasteLong(pasted); }); }, this);
    list->setObjectName(QStringLiteral("KeyList"));
    // Tab moves on to the buttons instead of putting a tab character into the list.
    list->setTabChangesFocus(true);
    prompt->setBuddy(list);
    layout->addWidget(list);
    auto *rule = new QLabel(tr("Как в файле дерева: числа вне %1…%2 и повторы в дерево не входят. "
                               "Ctrl+Enter — «Создать».")
                                .arg(LeastFileKey)
                                .arg(GreatestFileKey),
                            this);
    rule->setWordWrap(true);
    layout->addWidget(rule);
    note = new QLabel(this);
    note->setObjectName(QStringLiteral("ListNote"));
    note->setWordWrap(true);
    note->hide();
    layout->addWidget(note);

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
    // With the whole text selected, typing or pasting replaces the list the dialog was opened
    // with.
    list->selectAll();
}

void TreeFromListDialog::pasteLong(const QString &pasted)
{
    // The field's text as the paste would leave it, read whole; its keys give the same tree.
    QTextCursor cursor = list->textCursor();
    const QString whole = list->toPlainText();
    // Splices the paste over the selection: in "1 2 3" with the 2 selected (positions 2 to 3),
    // pasting 7 gives "1 7 3". Without a selection both ends are the cursor's position and nothing
    // is cut.
    const QByteArray text =
        (whole.left(cursor.selectionStart()) + pasted + whole.mid(cursor.selectionEnd())).toUtf8();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    KeyListReader reader;
    // The false says that no further part follows, so a key that ends with the text is complete.
    reader.Read(std::string_view(text.constData(), std::size_t(text.size())), false);
    QApplication::restoreOverrideCursor();
    // Comes before the field and the note are changed: if it throws, both stay as they were.
    const std::vector<std::int32_t> keys = KeysOfList(reader, ListRefusal::PasteDropped);
    list->setPlainText(QString::fromStdString(TreeFileText(keys)));
    list->moveCursor(QTextCursor::End);
    note->setText(QString::fromStdString(ShortenedListNote(reader)));
    note->show();
}

QString TreeFromListDialog::text() const
{
    return list->toPlainText();
}

void TreeFromListDialog::accept()
{
    try {
        // When the read throws, the assignment does not happen, and the return below skips
        // QDialog::accept(), which would close the dialog.
        listKeys = ReadKeyList(text().toStdString());
    } catch (const InputError &error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
        list->setFocus();
        return;
    }
    QDialog::accept();
}
