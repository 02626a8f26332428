#include "Raster.h"

#include "StepLook.h"

#include <QFontMetrics>
#include <QHash>

#include <cmath>
#include <vector>

namespace {

// The fewest units, at most 8, that make a whole number of pixels at the ratio; 1 when none do.
int alignment(qreal ratio)
{
    for (int units = 1; units <= 8; ++units) {
        const qreal pixels = units * ratio;
        if (std::abs(pixels - std::round(pixels)) < 1e-6)
            return units;
    }
    return 1;
}

QSize pixelSize(QSize size, qreal ratio)
{
    return QSize(int(std::ceil(size.width() * ratio - 1e-6)),
                 int(std::ceil(size.height() * ratio - 1e-6)));
}

} // namespace

QRect Raster::Aligned(QRect area, qreal pixelRatio)
{
    const int units = alignment(pixelRatio);
    const auto down = [units](int v) {
        return v >= 0 ? v / units * units : -((-v + units - 1) / units * units);
    };
    const auto up = [&](int v) { return -down(-v); };
    return QRect(QPoint(down(area.left()), down(area.top())),
                 QPoint(up(area.right() + 1) - 1, up(area.bottom() + 1) - 1));
}

Raster::Raster(QRect area, qreal pixelRatio)
    : origin(area.topLeft()), size(area.size()), ratio(pixelRatio),
      img(pixelSize(area.size(), pixelRatio), QImage::Format_RGB32)
{
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::white);
    painter.begin(&img);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(Font());
    painter.translate(-origin);
}

const QFont &Raster::Font()
{
    static const QFont font = [] {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(StepLook::KeyFontPixels);
        return f;
    }();
    return font;
}

const QImage &Raster::image()
{
    if (painter.isActive())
        painter.end();
    return img;
}

void Raster::Rectangle(int X1, int Y1, int X2, int Y2)
{
    const QRect box(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1));
    if (box.isEmpty())
        return;
    // The border is filled as four bands of one pixel: the painter's outlines, like its
    // lines, may move a pixel where a raster of a part clips them.
    painter.fillRect(box, BrushColor);
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), PenColor);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), PenColor);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), PenColor);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), PenColor);
}

void Raster::MoveTo(int X, int Y)
{
    penPos = QPoint(X, Y);
}

template <class Drawing> void Raster::drawWhole(QRect box, Drawing drawing)
{
    box = Aligned(box, ratio);
    if (area().contains(box)) {
        drawing(painter);
    } else if (area().intersects(box)) {
        // The painter draws a line or an outline that the raster's edge cuts with other pixels
        // than the whole shape has there. So the shape is drawn whole on a scratch image of its
        // own box, and laid over the raster: without antialiasing, each of its pixels is
        // either drawn whole or not at all.
        QImage scratch(pixelSize(box.size(), ratio), QImage::Format_ARGB32_Premultiplied);
        scratch.setDevicePixelRatio(ratio);
        scratch.fill(Qt::transparent);
        {
            QPainter whole(&scratch);
            whole.setRenderHint(QPainter::Antialiasing, false);
            whole.translate(-box.topLeft());
            drawing(whole);
        }
        painter.save();
        painter.resetTransform();
        painter.scale(1 / ratio, 1 / ratio); // in the raster's own pixels
        scratch.setDevicePixelRatio(1);
        painter.drawImage((QPointF(box.topLeft() - origin) * ratio).toPoint(), scratch);
        painter.restore();
    }
}

void Raster::LineTo(int X, int Y)
{
    const QPoint from = penPos, to(X, Y);
    // The line's box, with room for its pixels at both ends.
    drawWhole(QRect(from, to).normalized().adjusted(-1, -1, 1, 1), [&](QPainter &p) {
        QPen pen(PenColor, 0);
        if (PenDash > 0)
            pen.setDashPattern({qreal(PenDash), qreal(PenDash)});
        p.setPen(pen);
        p.drawLine(from, to);
    });
    penPos = to;
}

void Raster::Ellipse(int X1, int Y1, int X2, int Y2)
{
    const QRect box(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1));
    if (box.isEmpty())
        return;
    drawWhole(box.adjusted(-1, -1, 1, 1), [&](QPainter &p) {
        p.setPen(QPen(PenColor, 0));
        p.setBrush(BrushColor);
        if (ratio == 1) {
            p.drawEllipse(box.adjusted(0, 0, -1, -1));
        } else {
            // The same box in the raster's finer pixels: its outline one of those pixels wide.
            const qreal pixel = 1 / ratio;
            p.drawEllipse(QRectF(box).adjusted(0, 0, -pixel, -pixel));
        }
    });
}

QRect Raster::TextBox(int X, int Y, const QString &text)
{
    // Every repaint asks for the box of every key of the tree; measuring a text shapes it
    // anew each time, so each text's width is kept once measured.
    static const QFontMetrics metrics(Font());
    static QHash<QString, int> widths;
    auto width = widths.constFind(text);
    if (width == widths.cend())
        width = widths.insert(text, metrics.horizontalAdvance(text));
    return QRect(X, Y, *width, metrics.height());
}

void Raster::TextOut(int X, int Y, const QString &text)
{
    static const int ascent = QFontMetrics(Font()).ascent();
    painter.fillRect(TextBox(X, Y, text), BrushColor);
    painter.setPen(FontColor);
    painter.drawText(X, Y + ascent, text);
}
