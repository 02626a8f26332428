#pragma once

#include "TreePicture.h"

#include <QPointF>
#include <QSize>

#include <optional>

class Lesson;
class PaintBox;
class PictureMotion;
class QAction;
class QCheckBox;
class QPushButton;
class QScrollArea;
class QWidget;

// The picture of the step in its scrolling area, at natural size or shrunk to the area's width
// (CheckBox1), with marks by colour alone or by shape too (N9), times the user's zoom (kept
// between runs): Ctrl+= and Ctrl+− a step in or out (ViewScale.h's Zoom), Ctrl+0 back to 1,
// Ctrl+wheel over the picture. At any zoom but 1 the picture is drawn at its scale, so the keys
// stay crisp. Its accessible description tells the node the step is about and the focus ring's
// place; its accessible value is the tree's text. While the picture glides from one step to the
// next (PictureMotion), it shows the frames of the way, following the marked node as it goes.
class PictureView
{
public:
    PictureView(QWidget *client, const Lesson &theLesson, const PictureMotion &theMotion,
                const QCheckBox *shrinkBox, const QAction *shapeMarksItem);

    void ShowPicture();
    // Scrolls the least that shows the node the step looks at (in practice, the focus ring),
    // when it is not wholly in view; a shrunk picture not zoomed in is all in view.
    void FollowFocus();
    Marks marks() const;

    double Zoom() const { return zoom; }
    // Zooms keeping the point of the picture shown at `anchor` (the view's own pixels) there;
    // without one, the node the step looks at, else the view's middle. Kept as the setting.
    void ZoomTo(double next, std::optional<QPointF> anchor = std::nullopt);

    void Button7Click();
    void CheckBox1Click();

    QPushButton *Button7;
    QScrollArea *ScrollBox1;
    PaintBox *PaintBox1;
    QAction *ZoomIn;
    QAction *ZoomOut;
    QAction *ZoomReset;

private:
    // The size as shown of a picture of this size, before and after the zoom.
    QSize unzoomedSize(Size picture) const;
    QSize shownSize(Size picture) const;

    const Lesson &lesson;
    const PictureMotion &motion;
    const QCheckBox *CheckBox1;
    const QAction *N9;
    double zoom = 1;
};
