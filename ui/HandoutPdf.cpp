/*
 * Turns pages that are already laid out into the bytes of a PDF, built in memory. Positions and
 * line widths come in millimetres and become dots only at the moment of drawing, while font sizes
 * stay in points. One painter runs through all the pages, and on each it draws pictures, frames,
 * lines and texts in that order, so the later kinds lie on top.
 */
#include "HandoutPdf.h"

#include "PictureStrokes.h"
#include "TreePicture.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr int Resolution = 300; // dots per inch of the page's coordinates

// An inch is 25.4 mm, so the 210 mm width of an A4 page becomes 210 * 300 / 25.4, about 2480 dots.
double dots(double mm)
{
    return mm * Resolution / 25.4;
}

QRectF dotsOf(const PaperBox &box)
{
    return {dots(box.left), dots(box.top), dots(box.width), dots(box.height)};
}

} // namespace

QFont HandoutFont(PaperFont font)
{
    const PaperFontLook look = LookOf(font);
    QFont qfont(look.monospace ? QStringLiteral("Liberation Mono")
                               : QStringLiteral("Liberation Sans"));
    // Where the named family is not installed, the hint steers Qt to another of the same sort.
    qfont.setStyleHint(look.monospace ? QFont::Monospace : QFont::SansSerif);
    qfont.setPointSizeF(look.points);
    qfont.setBold(look.bold);
    return qfont;
}

namespace {

void drawPage(QPainter &painter, const PaperPage &page)
{
    for (const PaperPicture &picture : page.pictures)
        TreePicture::PaintOnPaper(
            painter, picture.layout, dotsOf(picture.box),
            QRectF(picture.part.left, picture.part.top, picture.part.width, picture.part.height));
    // Without this, drawRect would fill the frames with whatever brush is set and cover the
    // pictures beneath.
    painter.setBrush(Qt::NoBrush);
    for (const PaperFrame &frame : page.frames) {
        painter.setPen(QPen(TreePicture::ColourOf(frame.ink), dots(frame.width)));
        painter.drawRect(dotsOf(frame.box));
    }
    for (const PaperLine &line : page.lines) {
        painter.setPen(QPen(TreePicture::ColourOf(line.ink), dots(line.width)));
        painter.drawLine(QPointF(dots(line.x1), dots(line.y1)),
                         QPointF(dots(line.x2), dots(line.y2)));
    }
    // Text is drawn in the pen's colour, so the pen left by the last line or frame has to be
    // replaced.
    painter.setPen(TreePicture::ColourOf(StepLook::Ink));
    for (const PaperText &text : page.texts) {
        painter.setFont(HandoutFont(text.font));
        painter.drawText(dotsOf(text.box),
                         static_cast<int>(TreePicture::AlignmentOf(text.align) | Qt::AlignTop) |
                             Qt::TextWordWrap,
                         QString::fromStdString(text.text));
    }
}

} // namespace

QByteArray HandoutPdf(const PrintedHandout &printed)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(Resolution);
    writer.setTitle(QString::fromStdString(printed.title));
    writer.setCreator(QStringLiteral("Kronolis"));
    // The pages place everything themselves, margins included.
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4),
                    printed.width > printed.height ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(), QPageLayout::Millimeter));
    QPainter painter(&writer);
    for (std::size_t n = 0; n < printed.pages.size(); ++n) {
        // The painter starts on a first page of its own; asking for a new one there too would
        // leave a blank page in front.
        if (n > 0)
            writer.newPage();
        drawPage(painter, printed.pages[n]);
    }
    // Ending the painter makes the writer finish the document in the buffer, so the bytes are
    // complete only after this.
    painter.end();
    return bytes;
}
