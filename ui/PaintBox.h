#pragma once

#include "TreePicture.h"

#include <QWidget>

#include <functional>

class QPainter;

// A plain area that the program paints itself: its paint handler runs on every repaint, and
// Draw or StretchDraw, called from that handler, paint a picture into the area to be painted.
// Called at any other time, they ask for a repaint.
class PaintBox : public QWidget
{
    Q_OBJECT

public:
    explicit PaintBox(QWidget *parent = nullptr);

    std::function<void()> OnPaint;

    // Sets the size; setting the size it already has does nothing.
    void SetSize(int width, int height);

    // Paints the picture unscaled, its top-left corner at the area's, pixel for pixel.
    void Draw(const TreeLayout &picture, Marks marks = Marks::Colour);
    // Paints the picture scaled into the rectangle.
    void StretchDraw(const QRect &target, const TreeLayout &picture, Marks marks = Marks::Colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Set while the paint handler runs: outside it, drawing asks for a repaint instead.
    QPainter *painter = nullptr;
    QRect exposed;
};
