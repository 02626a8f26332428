#include "Raster.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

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

Raster::Raster(int width, int height) : size(width, height), font(pictureFont()), metrics(font) {}

void Raster::takePixels() const
{
    if (store)
        return;
    // Only a picture of one colour has no store.
    store = std::make_shared<QImage>(size, QImage::Format_RGB32);
    store->fill(background);
    spare = background;
    viewStore(size.width(), size.height());
}

std::optional<QColor> Raster::UniformColour() const
{
    if (backgroundKnown && painted.empty())
        return background;
    return std::nullopt;
}

void Raster::viewStore(int width, int height) const
{
    // The view shares the store: a copy of the picture taken outside keeps the store alive.
    auto *owner = new std::shared_ptr<QImage>(store);
    img = QImage(
        store->bits(), width, height, store->bytesPerLine(), QImage::Format_RGB32,
        [](void *info) { delete static_cast<std::shared_ptr<QImage> *>(info); }, owner);
}

bool Raster::storeHolds(int width, int height) const
{
    if (!store)
        return false;
    // A copy of the picture that was painted on afterwards gave `img` pixels of its own.
    if (img.constBits() != store->constBits())
        return false;
    if (width > store->width() || height > store->height())
        return false;
    // A picture far smaller than the store lets the store's memory go.
    return qint64(width) * height * 4 >= qint64(store->width()) * store->height();
}

Raster::~Raster() = default;

QPainter &Raster::painter()
{
    if (!activePainter) {
        takePixels();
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
    takePixels();
    return img;
}

namespace {

// Past this many areas, whitening the whole picture once is cheaper than keeping the list:
// redrawing the same nodes over and over would otherwise grow it without end.
constexpr std::size_t MaxPaintedAreas = 16384;

} // namespace

void Raster::paintedArea(const QRect &area)
{
    ++changeCount;
    if (!backgroundKnown)
        return;
    if (painted.size() == MaxPaintedAreas) {
        backgroundKnown = false;
        painted.clear();
        return;
    }
    painted.push_back(area);
}

void Raster::SetSize(int width, int height)
{
    if (width == size.width() && height == size.height())
        return;
    endPainting();
    ++changeCount;
    const bool uniform = backgroundKnown && painted.empty();
    if (uniform && BrushColor == background && !storeHolds(width, height)) {
        // All one colour, and the added area takes it too: nothing to keep, so the old pixels
        // go now and new ones are taken only when needed; a large picture is never held twice.
        img = QImage();
        store.reset();
        size = QSize(width, height);
        return;
    }
    takePixels();
    const int keptWidth = std::min(width, size.width());
    const int keptHeight = std::min(height, size.height());
    size = QSize(width, height);
    if (storeHolds(width, height)) {
        const std::optional<QColor> added = spare; // the colour of the area added, if known
        const bool nothingOutside = store->size() == img.size();
        if (width < img.width() || height < img.height()) {
            // Pixels of the picture now fall outside it: they join what lies there.
            spare = uniform && (nothingOutside || spare == background)
                        ? std::optional<QColor>(background)
                        : std::nullopt;
        }
        viewStore(width, height);
        // The store holds older pixels outside the part kept: the added area is filled,
        // unless they have the fill colour already.
        if (added != BrushColor) {
            QPainter p(&img);
            p.fillRect(QRect(keptWidth, 0, width - keptWidth, height), BrushColor);
            p.fillRect(QRect(0, keptHeight, keptWidth, height - keptHeight), BrushColor);
        }
    } else {
        auto grown = std::make_shared<QImage>(width, height, QImage::Format_RGB32);
        grown->fill(BrushColor);
        {
            QPainter p(grown.get());
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, img, 0, 0, keptWidth, keptHeight);
        }
        img = QImage();
        store = std::move(grown);
        viewStore(width, height);
        spare = std::nullopt;
    }
    if (BrushColor != background) {
        backgroundKnown = false;
        painted.clear();
    }
}

void Raster::SetWidth(int width)
{
    SetSize(width, size.height());
}

void Raster::SetHeight(int height)
{
    SetSize(size.width(), height);
}

void Raster::Rectangle(int X1, int Y1, int X2, int Y2)
{
    const QRect box(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1));
    if (box.isEmpty())
        return;

    const bool whole = box.contains(QRect(QPoint(0, 0), size));
    if (whole && BrushColor == PenColor) {
        ++changeCount;
        if (!store) { // all one colour already, now another one
            background = BrushColor;
            return;
        }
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

std::vector<QRect> Raster::LineAreas(QPoint from, QPoint to)
{
    // A long slanting line in pieces: their boxes hold far fewer pixels than the line's box,
    // and whitening fills only them. Each box has a margin for the pixels' rounding.
    const QPoint delta = to - from;
    const int pieces = std::max(1, std::max(std::abs(delta.x()), std::abs(delta.y())) / 32);
    std::vector<QRect> areas;
    areas.reserve(std::size_t(pieces));
    QPoint start = from;
    for (int i = 1; i <= pieces; ++i) {
        const QPoint end = from + delta * i / pieces;
        areas.push_back(QRect(start, end).normalized().adjusted(-2, -2, 2, 2));
        start = end;
    }
    return areas;
}

void Raster::LineTo(int X, int Y)
{
    const QPoint to(X, Y);
    QPainter &p = painter();
    p.setPen(QPen(PenColor, 0));
    p.drawLine(penPos, to);
    for (const QRect &area : LineAreas(penPos, to))
        paintedArea(area);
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
    paintedArea(EllipseArea(X1, Y1, X2, Y2));
}

QRect Raster::EllipseArea(int X1, int Y1, int X2, int Y2)
{
    return QRect(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1)).adjusted(-2, -2, 2, 2);
}

QRect Raster::textBox(int X, int Y, const QString &text)
{
    auto width = textWidths.constFind(text);
    if (width == textWidths.constEnd())
        width = textWidths.insert(text, metrics.horizontalAdvance(text));
    return QRect(X, Y, *width, metrics.height());
}

QRect Raster::TextArea(int X, int Y, const QString &text)
{
    return textBox(X, Y, text).adjusted(-2, -2, 2, 2);
}

void Raster::TextOut(int X, int Y, const QString &text)
{
    const QRect box = textBox(X, Y, text);
    QPainter &p = painter();
    p.fillRect(box, BrushColor);
    p.setPen(FontColor);
    p.drawText(X, Y + metrics.ascent(), text);
    paintedArea(TextArea(X, Y, text));
}
