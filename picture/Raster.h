#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

// An off-screen picture and its drawing surface. Shapes are drawn without antialiasing, so
// every pixel of a shape has exactly the colour asked for. The fill, line and text colours
// stay as set from one call to the next.
class Raster
{
public:
    Raster(int width, int height); // white all over
    ~Raster();
    Raster(const Raster &) = delete;
    Raster &operator=(const Raster &) = delete;

    int Width() const { return size.width(); }
    int Height() const { return size.height(); }
    // Pixels that stay inside keep their colour; the added area takes the fill colour.
    void SetWidth(int width);
    void SetHeight(int height);
    // SetHeight then SetWidth in one step, without an image of the size in between.
    void SetSize(int width, int height);

    QColor BrushColor = Qt::white; // fill
    QColor PenColor = Qt::black;   // line
    QColor FontColor = Qt::black;  // text

    // Fills (X1, Y1)..(X2 - 1, Y2 - 1) with the fill colour, bordered in the line colour.
    void Rectangle(int X1, int Y1, int X2, int Y2);
    void MoveTo(int X, int Y);
    // A line in the line colour from the point last moved to; (X, Y) becomes that point.
    void LineTo(int X, int Y);
    // The ellipse inscribed in the box of Rectangle, filled and outlined.
    void Ellipse(int X1, int Y1, int X2, int Y2);
    // The text with the top-left corner of its box at (X, Y), on a box of the fill colour.
    void TextOut(int X, int Y, const QString &text);

    // The areas that LineTo, Ellipse and TextOut with these arguments paint within: every
    // pixel such a call changes lies in one of them.
    static std::vector<QRect> LineAreas(QPoint from, QPoint to);
    static QRect EllipseArea(int X1, int Y1, int X2, int Y2);
    QRect TextArea(int X, int Y, const QString &text);

    const QFont &Font() const { return font; }
    const QImage &image() const;

    // The colour of every pixel, while the picture is known to be all one colour.
    std::optional<QColor> UniformColour() const;

    // Counts the calls that may have changed pixels or the size: while it stays the same,
    // the picture is unchanged.
    std::uint64_t changes() const { return changeCount; }

private:
    QPainter &painter();
    void endPainting() const;
    void paintedArea(const QRect &area);
    bool storeHolds(int width, int height) const;
    QRect textBox(int X, int Y, const QString &text);
    void viewStore(int width, int height) const;
    void takePixels() const;

    // The pixels live in `store`, which may be larger than the picture: `img` is its top-left
    // part. A picture that shrinks, or grows back within the store, keeps its memory instead
    // of taking new memory, which the system must first map in, page by page. A picture of
    // one colour has no store until it is drawn on or its pixels are asked for.
    QSize size;
    mutable std::shared_ptr<QImage> store;
    mutable std::optional<QColor> spare; // the colour of every pixel of the store outside `img`
    mutable QImage img;
    mutable std::unique_ptr<QPainter> activePainter;
    QHash<QString, int> textWidths;
    QFont font;
    QFontMetrics metrics;
    QPoint penPos;

    // Every pixel outside `painted` has the colour `background` while `backgroundKnown` holds,
    // so whitening the picture need only fill what was painted since the last whitening.
    QColor background = Qt::white;
    bool backgroundKnown = true;
    std::vector<QRect> painted;
    std::uint64_t changeCount = 0;
};
