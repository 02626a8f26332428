/*
 * Turns clicks and keys on a picture into calls on the lesson, and only while practice is on. A
 * click is mapped from the widget's size to the picture's. A key is tried as a focus move, then as
 * Enter, then as a character of a typed node key.
 */
#include "PracticeInput.h"

#include "FocusKeys.h"
#include "Lesson.h"
#include "PaintBox.h"
#include "PictureTap.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <chrono>

PracticeInput::PracticeInput(Lesson &theLesson, const PaintBox *picture)
    : lesson(theLesson), PaintBox1(picture)
{}

void PracticeInput::PaintBox1MouseDown(QPoint at)
{
    if (!lesson.Practice().on)
        return;
    const PictureTap tap = TapOnPicture(at.x(), at.y(), PaintBox1->width(), PaintBox1->height(),
                                        lesson.Picture().size, Pointer::Mouse);
    lesson.AnswerAt(tap.point, tap.slack);
}

bool PracticeInput::PaintBox1KeyDown(QKeyEvent *event)
{
    // Shift and the keypad flag are let through; with Ctrl, Alt or Meta held the key is left to
    // others.
    if (!lesson.Practice().on || (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)))
        return false;
    const QString name = QKeySequence(event->key()).toString(QKeySequence::PortableText);
    if (const std::optional<FocusMove> move = FocusMoveOfKey(name.toStdString())) {
        lesson.MoveFocus(*move);
        return true;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        typedKey.Reset();
        lesson.AnswerFocused();
        return true;
    }
    const QString text = event->text();
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    if (text.size() != 1 || !typedKey.Type(text[0].unicode(), now.count()))
        return false;
    // A character can be taken without making a key yet; the focus then stays put.
    if (const std::optional<std::int32_t> key = typedKey.Key())
        lesson.FocusKey(*key);
    return true;
}
