#include "Raster.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// The key texts' font: a small sans-serif of 8 points (11 pixels at 96 dots per inch).
QFont pictureFont()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    return f;
}

} // namespace

Raster::Raster(int width, int height)
    : img(width, height, QImage::Format_RGB32), font(pictureFont())
{
    img.fill(Qt::white);
}

Raster::~Raster() = default;

QPainter &Raster::painter()
{
    if (!activePainter) {
        activePainter = std::make_unique<QPainter>(&img);
        activePainter->setRenderHint(QPainter::Antialiasing, false);
        activePainter->setFont(font);
    }
    return *activePainter;
}

void Raster::endPainting() const
{
    activePainter.reset();
}

const QImage &Raster::image() const
{
    endPainting();
    return img;
}

void Raster::paintedArea(const QRect &area)
{
    if (backgroundKnown)
        painted.push_back(area);
}

void Raster::resize(int width, int height)
{
    if (width == img.width() && height == img.height())
        return;
    endPainting();
    QImage grown(width, height, QImage::Format_RGB32);
    grown.fill(BrushColor);
    {
        QPainter p(&grown);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, img, 0, 0, std::min(width, img.width()), std::min(height, img.height()));
    }
    img = std::move(grown);
    if (BrushColor != background) {
        backgroundKnown = false;
        painted.clear();
    }
}

void Raster::SetWidth(int width)
{
    resize(width, img.height());
}

void Raster::SetHeight(int height)
{
    resize(img.width(), height);
}

void Raster::Rectangle(int X1, int Y1, int X2, int Y2)
{
    const QRect box(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1));
    if (box.isEmpty())
        return;

    const bool whole = box.contains(img.rect());
    if (whole && BrushColor == PenColor) {
        // The whole picture in one colour: where the rest is known to hold it already,
        // only what was painted since needs filling.
        QPainter &p = painter();
        if (backgroundKnown && background == BrushColor) {
            for (const QRect &r : painted)
                p.fillRect(r, BrushColor);
        } else {
            p.fillRect(img.rect(), BrushColor);
        }
        background = BrushColor;
        backgroundKnown = true;
        painted.clear();
        return;
    }

    QPainter &p = painter();
    p.fillRect(box, BrushColor);
    p.setPen(PenColor);
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.adjusted(0, 0, -1, -1));
    paintedArea(box);
}

void Raster::MoveTo(int X, int Y)
{
    penPos = QPoint(X, Y);
}

void Raster::LineTo(int X, int Y)
{
    const QPoint to(X, Y);
    QPainter &p = painter();
    p.setPen(QPen(PenColor, 0));
    p.drawLine(penPos, to);
    paintedArea(QRect(penPos, to).normalized().adjusted(-1, -1, 1, 1));
    penPos = to;
}

void Raster::Ellipse(int X1, int Y1, int X2, int Y2)
{
    const QRect box(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1));
    if (box.isEmpty())
        return;
    QPainter &p = painter();
    p.setPen(QPen(PenColor, 0));
    p.setBrush(BrushColor);
    p.drawEllipse(box.adjusted(0, 0, -1, -1));
    paintedArea(box.adjusted(-2, -2, 2, 2));
}

void Raster::TextOut(int X, int Y, const QString &text)
{
    const QFontMetrics metrics(font);
    const QRect box(X, Y, metrics.horizontalAdvance(text), metrics.height());
    QPainter &p = painter();
    p.fillRect(box, BrushColor);
    p.setPen(FontColor);
    p.drawText(X, Y + metrics.ascent(), text);
    paintedArea(box.adjusted(-2, -2, 2, 2));
}
