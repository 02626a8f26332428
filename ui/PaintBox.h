#pragma once

#include "Transition.h"
#include "TreePicture.h"

#include <QWidget>

#include <functional>

class QKeyEvent;
class QPainter;
class QWheelEvent;

// A plain area that the program paints itself: its paint handler runs on every repaint, and
// Draw or StretchDraw, called from that handler, paint a picture into the area to be painted.
// Called at any other time, they ask for a repaint. It takes the keyboard's focus by a click
// or Tab, and shows that it has it by a frame around the part of it in view. To a screen reader
// it is a picture named «Рисунок дерева», with its description and, as its value, its text.
class PaintBox : public QWidget
{
    Q_OBJECT

public:
    explicit PaintBox(QWidget *parent = nullptr);

    std::function<void()> OnPaint;
    // A press of the left mouse button at this point of the area.
    std::function<void(QPoint)> OnMouseDown;
    // A key pressed while the area has the focus; false leaves it to the area's parents (a
    // scroll area scrolls by the arrows).
    std::function<bool(QKeyEvent *)> OnKeyDown;
    // The wheel turned over the area; false leaves it to the area's parents (a scroll area
    // scrolls).
    std::function<bool(QWheelEvent *)> OnWheel;
    // Tells a screen reader what the picture shows: the node its step is about and the focus
    // ring's place as its description, the tree's text as its value. The picture is the
    // lesson's, which outlives the area.
    void Describe(const TreeLayout &picture);
    const TreeLayout *Described() const { return described; }

    // Sets the size; setting the size it already has does nothing.
    void SetSize(int width, int height);

    // Paints the picture unscaled, its top-left corner at the area's, pixel for pixel.
    void Draw(const TreeLayout &picture, Marks marks = Marks::Colour);
    // Paints the picture scaled into the rectangle.
    void StretchDraw(const QRect &target, const TreeLayout &picture, Marks marks = Marks::Colour);
    // Paints a transition's frame scaled into the rectangle (at its own size when they match).
    void DrawFrame(const QRect &target, const Transition::Frame &frame,
                   Marks marks = Marks::Colour);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Scrolling moves the area: the focus frame goes to the part now in view.
    void moveEvent(QMoveEvent *event) override;

private:
    // Set while the paint handler runs: outside it, drawing asks for a repaint instead.
    QPainter *painter = nullptr;
    QRect exposed;
    const TreeLayout *described = nullptr;
};
