#include "HandoutPdf.h"

#include "Handout.h"
#include "Raster.h"
#include "StepLook.h"
#include "TreePicture.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

using namespace Geometry;

namespace {

constexpr int Resolution = 300; // dots per inch of the page's coordinates
constexpr double MarginMm = 15;
// The picture is never drawn larger than this many millimetres to one of its pixels (a little
// above a screen's 0.26), so that a small tree does not fill a page.
constexpr double LargestScaleMm = 0.3;
const QColor Frame(160, 160, 160);

double dots(double mm)
{
    return mm * Resolution / 25.4;
}

QFont textFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont codeFont()
{
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(10);
    return font;
}

// The height a text takes wrapped to the width.
double wrappedHeight(QPainter &painter, const QFont &font, double width, const QString &text)
{
    if (text.isEmpty())
        return 0;
    painter.setFont(font);
    return painter.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
}

// The picture in the box, as large as fits (up to LargestScaleMm), centred at the box's top.
void drawPicture(QPainter &painter, const TreeLayout &picture, const QRectF &box)
{
    const double scale = std::min({box.width() / picture.size.width,
                                   box.height() / picture.size.height, dots(LargestScaleMm)});
    const QSizeF size(picture.size.width * scale, picture.size.height * scale);
    const QRectF area(box.left() + (box.width() - size.width()) / 2, box.top(), size.width(),
                      size.height());
    painter.save();
    painter.setPen(QPen(Frame, dots(0.2)));
    painter.setBrush(Qt::white);
    painter.drawRect(area);
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    // Lines one pixel of the picture wide, as on the screen.
    const QPen line(Qt::black, 1);
    QFont keys = Raster::Font();
    painter.setFont(keys);
    for (const PlacedNode &node : picture.nodes) {
        const QPointF centre(node.centre.x, node.centre.y);
        painter.setPen(line);
        painter.drawLine(QPointF(node.parentCentre.x, node.parentCentre.y + NodeRadius), centre);
        const Rgb fill = StepLook::FillOf(node.kind);
        painter.setBrush(TreePicture::ColourOf(fill));
        painter.drawEllipse(centre, NodeRadius - 0.5, NodeRadius - 0.5);
        painter.drawText(QRectF(centre.x() - TextOffset, centre.y() - TextOffset, 40, 20),
                         Qt::AlignLeft | Qt::AlignTop, QString::number(node.key));
    }
    painter.restore();
}

void drawStep(QPainter &painter, const QRectF &page, const QString &title, const HandoutStep &step)
{
    const Explanation &e = step.explanation;
    const double gap = dots(4);
    double top = page.top();

    const QFont heading = textFont(13, true);
    painter.setFont(heading);
    painter.setPen(Qt::black);
    const double headingHeight = QFontMetricsF(heading, painter.device()).height();
    painter.drawText(QRectF(page.left(), top, page.width(), headingHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.drawText(QRectF(page.left(), top, page.width(), headingHeight),
                     Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(e.progress));
    top += headingHeight + gap;

    // The texts below the picture, measured first: the picture takes the room they leave.
    const QFont sentenceFont = textFont(12);
    const QFont resultFont = textFont(12, true);
    const QString sentence = QString::fromStdString(e.sentence);
    const QString result = QString::fromStdString(e.result);
    const double sentenceHeight = wrappedHeight(painter, sentenceFont, page.width(), sentence);
    const double resultHeight = wrappedHeight(painter, resultFont, page.width(), result);
    const QFont code = codeFont();
    const double lineHeight = QFontMetricsF(code, painter.device()).height() * 1.25;
    const double codeHeight = lineHeight * double(e.pseudocode.size());
    const double below = sentenceHeight + resultHeight + codeHeight + 3 * gap;

    const QRectF pictureBox(page.left(), top, page.width(),
                            std::max(0.0, page.bottom() - below - top));
    drawPicture(painter, step.picture, pictureBox);
    const double pictureHeight =
        std::min({pictureBox.width() / step.picture.size.width,
                  pictureBox.height() / step.picture.size.height, dots(LargestScaleMm)}) *
        step.picture.size.height;
    top += pictureHeight + gap;

    painter.setPen(Qt::black);
    painter.setFont(sentenceFont);
    painter.drawText(QRectF(page.left(), top, page.width(), sentenceHeight), Qt::TextWordWrap,
                     sentence);
    top += sentenceHeight;
    if (!result.isEmpty()) {
        top += gap / 2;
        painter.setFont(resultFont);
        painter.drawText(QRectF(page.left(), top, page.width(), resultHeight), Qt::TextWordWrap,
                         result);
        top += resultHeight;
    }
    top += gap;

    // The pseudocode, the line carried out on a band with a pointer before it.
    painter.setFont(code);
    for (std::size_t i = 0; i < e.pseudocode.size(); ++i) {
        const QRectF band(page.left(), top, page.width(), lineHeight);
        const bool current = int(i) == e.line;
        if (current)
            painter.fillRect(band, TreePicture::ColourOf(CurrentLineBand));
        painter.drawText(band.adjusted(dots(1), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(CodeLineShown(e.pseudocode[i], current)));
        top += lineHeight;
    }
}

} // namespace

QByteArray HandoutPdf(const Handout &handout, QPageLayout::Orientation orientation)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(Resolution);
    writer.setTitle(QString::fromStdString(handout.title));
    writer.setCreator(QStringLiteral("Kronolis"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                     QPageLayout::Millimeter));
    QPainter painter(&writer);
    const QRectF page(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
    const QString title = QString::fromStdString(handout.title);
    for (std::size_t n = 0; n < handout.steps.size(); ++n) {
        if (n > 0)
            writer.newPage();
        drawStep(painter, page, title, handout.steps[n]);
    }
    painter.end();
    return bytes;
}
