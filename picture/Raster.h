#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

// An off-screen picture, or a part of one, and its drawing surface. Coordinates are the whole
// picture's: a raster of a part holds the pixels of `area()` and draws only those. Shapes are
// drawn without antialiasing, so every pixel of a shape has exactly the colour asked for. The
// fill, line and text colours stay as set from one call to the next.
//
// A raster may have more pixels than the picture's units: `pixelRatio` of them to a unit,
// as a dense screen has. Its lines and outlines are one of its own pixels wide then, and its
// texts drawn at its density. The area's corner must then fall on a whole pixel of the raster
// (see Aligned).
class Raster
{
public:
    explicit Raster(QRect area, qreal pixelRatio = 1); // white all over
    Raster(int width, int height) : Raster(QRect(0, 0, width, height)) {}
    Raster(const Raster &) = delete;
    Raster &operator=(const Raster &) = delete;

    QRect area() const { return QRect(origin, size); }
    qreal pixelRatio() const { return ratio; }

    // The area grown to the nearest units whose corners fall on whole pixels at the ratio.
    static QRect Aligned(QRect area, qreal pixelRatio);

    QColor BrushColor = Qt::white; // fill
    QColor PenColor = Qt::black;   // line
    QColor FontColor = Qt::black;  // text
    int PenDash = 0; // lines dashed: this many pixels drawn, as many left out; 0 for solid

    // Fills (X1, Y1)..(X2 - 1, Y2 - 1) with the fill colour, bordered in the line colour.
    void Rectangle(int X1, int Y1, int X2, int Y2);
    void MoveTo(int X, int Y);
    // A line in the line colour from the point last moved to, both ends included; (X, Y)
    // becomes that point. A raster of a part holds the pixels the whole picture has there.
    void LineTo(int X, int Y);
    // The ellipse inscribed in the box of Rectangle, filled and outlined.
    void Ellipse(int X1, int Y1, int X2, int Y2);
    // The text with the top-left corner of its box at (X, Y), on a box of the fill colour.
    void TextOut(int X, int Y, const QString &text);

    // The box TextOut fills for the text at (X, Y).
    static QRect TextBox(int X, int Y, const QString &text);
    // The key texts' font: a small sans-serif of StepLook::KeyFontPixels (8 points at 96 dots
    // per inch).
    static const QFont &Font();

    // Draws with the raster's painter directly, in the whole picture's coordinates, for what
    // the operations above do not cover.
    template <class Drawing> void Draw(Drawing drawing)
    {
        painter.save();
        drawing(painter);
        painter.restore();
    }

    // The pixels drawn; the raster takes no drawing after this.
    const QImage &image();

private:
    // Draws a shape that lies within the box with the pixels it has in the whole picture.
    template <class Drawing> void drawWhole(QRect box, Drawing drawing);

    QPoint origin;
    QSize size;
    qreal ratio;
    QImage img;
    QPainter painter;
    QPoint penPos;
};
