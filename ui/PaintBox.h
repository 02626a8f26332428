#pragma once

#include <QWidget>

#include <functional>

class QColor;
class QImage;
class QPainter;

// A plain area that the program paints itself: its paint handler runs on every repaint,
// and Draw or StretchDraw, called from that handler, copy a picture into it.
class PaintBox : public QWidget
{
    Q_OBJECT

public:
    explicit PaintBox(QWidget *parent = nullptr);

    std::function<void()> OnPaint;

    // Sets the size; setting the size it already has does nothing.
    void SetSize(int width, int height);

    // Copies the whole picture unscaled, its top-left corner at (x, y).
    void Draw(int x, int y, const QImage &picture);
    // Copies the whole picture scaled into the rectangle, each target pixel taking the
    // colour of one source pixel.
    void StretchDraw(const QRect &target, const QImage &picture);
    // Fills the rectangle with one colour: what Draw and StretchDraw do with a picture of
    // that one colour.
    void Fill(const QRect &target, const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Set while the paint handler runs: outside it, drawing asks for a repaint instead.
    QPainter *painter = nullptr;
    QRect exposed;
};
