#include "Raster.h"

#include <QFontMetrics>
#include <QHash>

#include <vector>

Raster::Raster(QRect area) : origin(area.topLeft()), img(area.size(), QImage::Format_RGB32)
{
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
        f.setPixelSize(11);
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

void Raster::LineTo(int X, int Y)
{
    const QPoint to(X, Y);
    // The line's box, with room for its pixels at both ends.
    const QRect box = QRect(penPos, to).normalized().adjusted(-1, -1, 1, 1);
    painter.setPen(QPen(PenColor, 0));
    if (area().contains(box)) {
        painter.drawLine(penPos, to);
    } else if (area().intersects(box)) {
        // The painter draws a line that the raster's edge cuts with other pixels than the whole
        // line has there. So the line is drawn whole on a scratch image of its own box, and
        // its pixels inside the raster are taken from there.
        QImage scratch(box.size(), QImage::Format_Grayscale8);
        scratch.fill(0);
        {
            QPainter whole(&scratch);
            whole.setPen(QPen(Qt::white, 0));
            whole.translate(-box.topLeft());
            whole.drawLine(penPos, to);
        }
        const QRect shared = box.intersected(area());
        std::vector<QPoint> points;
        for (int y = shared.top(); y <= shared.bottom(); ++y) {
            const uchar *row = scratch.constScanLine(y - box.top());
            for (int x = shared.left(); x <= shared.right(); ++x)
                if (row[x - box.left()] != 0)
                    points.emplace_back(x, y);
        }
        painter.drawPoints(points.data(), int(points.size()));
    }
    penPos = to;
}

void Raster::Ellipse(int X1, int Y1, int X2, int Y2)
{
    const QRect box(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1));
    if (box.isEmpty())
        return;
    painter.setPen(QPen(PenColor, 0));
    painter.setBrush(BrushColor);
    painter.drawEllipse(box.adjusted(0, 0, -1, -1));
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
