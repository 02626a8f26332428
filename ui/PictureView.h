#pragma once

#include "TreePicture.h"

class Lesson;
class PaintBox;
class QAction;
class QCheckBox;
class QPushButton;
class QScrollArea;
class QWidget;

// The picture of the step in its scrolling area, at natural size or shrunk to the area's width
// (CheckBox1), with marks by colour alone or by shape too (N9).
class PictureView
{
public:
    PictureView(QWidget *client, const Lesson &theLesson, const QCheckBox *shrinkBox,
                const QAction *shapeMarksItem);

    void ShowPicture();
    // At natural size, scrolls the least that shows the node the step looks at (in practice,
    // the focus ring), when it is not wholly in view.
    void FollowFocus();
    Marks marks() const;

    void Button7Click();
    void CheckBox1Click();

    QPushButton *Button7;
    QScrollArea *ScrollBox1;
    PaintBox *PaintBox1;

private:
    const Lesson &lesson;
    const QCheckBox *CheckBox1;
    const QAction *N9;
};
