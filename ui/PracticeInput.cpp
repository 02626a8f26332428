#include "ExplanationWindow.h"
#include "PaintBox.h"
#include "PictureTap.h"
#include "RandomTreeDialog.h"
#include "SeriesDialog.h"
#include "TForm1.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>

#include <chrono>

void TForm1::N23Click()
{
    lesson.Practise(N23->isChecked());
    if (lesson.Practice().on)
        showQuestions();
}

void TForm1::N24Click()
{
    SeriesDialog dialog(RandomTreeDialog::FreshSeed(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    lesson.StartSeries(dialog.Seed());
    showQuestions();
}

void TForm1::showQuestions()
{
    if (!Explanations || !Explanations->isVisible())
        openExplanations();
}

void TForm1::PaintBox1MouseDown(QPoint at)
{
    if (!lesson.Practice().on)
        return;
    const PictureTap tap = TapOnPicture(at.x(), at.y(), PaintBox1->width(), PaintBox1->height(),
                                        lesson.Picture().size, Pointer::Mouse);
    lesson.AnswerAt(tap.point, tap.slack);
}

bool TForm1::PaintBox1KeyDown(QKeyEvent *event)
{
    if (!lesson.Practice().on || (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)))
        return false;
    switch (event->key()) {
    case Qt::Key_Left:
        lesson.MoveFocus(FocusMove::Left);
        return true;
    case Qt::Key_Right:
        lesson.MoveFocus(FocusMove::Right);
        return true;
    case Qt::Key_Up:
        lesson.MoveFocus(FocusMove::Up);
        return true;
    case Qt::Key_Down:
        lesson.MoveFocus(FocusMove::Down);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        typedKey.Reset();
        lesson.AnswerFocused();
        return true;
    default:
        break;
    }
    const QString text = event->text();
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    if (text.size() != 1 || !typedKey.Type(text[0].unicode(), now.count()))
        return false;
    if (const std::optional<std::int32_t> key = typedKey.Key())
        lesson.FocusKey(*key);
    return true;
}
