#include "KeyField.h"

#include "KeyFieldValidator.h"
#include "KeyRule.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace {

QString clipboardText(QClipboard::Mode mode)
{
    return QGuiApplication::clipboard()->text(mode);
}

// The standard context menu's paste item, known by the shortcut its text names.
QAction *pasteItem(const QMenu *menu)
{
    const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction *action : menu->actions())
        if (!shortcut.isEmpty() && action->text().endsWith(u'\t' + shortcut))
            return action;
    return nullptr;
}

} // namespace

KeyField::KeyField(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new KeyFieldValidator(this));
}

void KeyField::insertWhole(const QString &text)
{
    if (text.size() <= 1) {
        insert(text); // typed: the maximum length in force applies
        return;
    }
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    const int replaced = int(selectedText().size());
    // Typing the characters one by one gives this text exactly when it keeps the rule: each
    // one after the first stands after a "-" typed before it, or within two characters.
    if (!KeyFieldValidator::keepsTheRule(QString(this->text()).replace(at, replaced, text)))
        return;
    // Setting the maximum length puts the cursor at the end: the place is set again after it.
    // The change handler then sets the maximum length from the new text.
    const int kept = maxLength();
    const int longest = KeyFieldMaxLength(true);
    setMaxLength(longest);
    setSelection(at, replaced);
    insert(text);
    if (maxLength() == longest && !this->text().startsWith(u'-'))
        setMaxLength(kept);
}

void KeyField::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Paste && !isReadOnly()) {
        insertWhole(clipboardText(QClipboard::Clipboard));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void KeyField::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction *paste = pasteItem(menu)) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this,
                [this] { insertWhole(clipboardText(QClipboard::Clipboard)); });
    }
    menu->popup(event->globalPos());
}

void KeyField::mouseReleaseEvent(QMouseEvent *event)
{
    // The selection of X11 is pasted with the middle button.
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        insertWhole(clipboardText(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void KeyField::dropEvent(QDropEvent *event)
{
    // A move within the field keeps its length, which the validator alone judges.
    if (event->source() == this || !event->mimeData()->hasText() || isReadOnly()) {
        QLineEdit::dropEvent(event);
        return;
    }
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    insertWhole(event->mimeData()->text());
    event->acceptProposedAction();
}

void KeyField::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->commitString().size() > 1 && event->preeditString().isEmpty() &&
        event->replacementLength() == 0) {
        insertWhole(event->commitString());
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}
