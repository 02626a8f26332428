#pragma once

#include "TypedKey.h"

#include <QPoint>

class Lesson;
class PaintBox;
class QKeyEvent;

// In practice, what the user does on the picture answers: a click with the place there, the
// keys moving the focus ring and answering with its place.
class PracticeInput
{
public:
    PracticeInput(Lesson &theLesson, const PaintBox *picture);

    void PaintBox1MouseDown(QPoint at);
    // True when the key was taken.
    bool PaintBox1KeyDown(QKeyEvent *event);

private:
    Lesson &lesson;
    const PaintBox *PaintBox1;
    TypedKey typedKey; // typed on the picture
};
