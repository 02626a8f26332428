#include "GroupBoxStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

namespace {

constexpr int FrameTop = 6;
constexpr int CaptionLeft = 7;
constexpr int CaptionRoom = 2;
constexpr qreal CornerRadius = 2;

// The caption's text box: as wide as the text with a space after it, the text centred in it.
QRect captionTextRect(const QStyleOptionGroupBox &box)
{
    const QFontMetrics &metrics = box.fontMetrics;
    const int width = metrics.size(Qt::TextShowMnemonic, box.text + u' ').width();
    return {box.rect.left() + CaptionLeft + CaptionRoom, box.rect.top(), width, metrics.height()};
}

// An eighth of a circle: one half of the cubic Bézier curve that stands for the quarter of the
// circle around the centre from one point to the other.
QPainterPath eighthOfCircle(QPointF centre, QPointF from, QPointF to, bool firstHalf)
{
    constexpr qreal Kappa = 0.5522847498; // puts the quarter curve's middle on the circle
    const QPointF p0 = from, p1 = from + Kappa * (to - centre);
    const QPointF p2 = to + Kappa * (from - centre), p3 = to;
    const QPointF p01 = (p0 + p1) / 2, p12 = (p1 + p2) / 2, p23 = (p2 + p3) / 2;
    const QPointF p012 = (p01 + p12) / 2, p123 = (p12 + p23) / 2;
    const QPointF middle = (p012 + p123) / 2;
    QPainterPath path;
    if (firstHalf) {
        path.moveTo(p0);
        path.cubicTo(p01, p012, middle);
    } else {
        path.moveTo(middle);
        path.cubicTo(p123, p23, p3);
    }
    return path;
}

// A one-pixel frame around the rectangle, its corners rounded with a radius of 2 pixels: the
// straight sides run between the corners; each corner is two eighths of a circle, one drawn
// with each side it joins, so the pixel on the diagonal is drawn twice and stands out a little.
void drawFrame(QPainter *painter, const QRect &frame, const QColor &colour)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // The sides' pixels and the centre lines of the corners' one-pixel strokes.
    const qreal left = frame.left(), top = frame.top();
    const qreal right = frame.right() + 1, bottom = frame.bottom() + 1;
    const qreal r = CornerRadius, middle = r - 0.5;
    const QPointF topLeft(left + r, top + r), topRight(right - r, top + r);
    const QPointF bottomLeft(left + r, bottom - r), bottomRight(right - r, bottom - r);
    const QPointF up(0, -middle), down(0, middle), leftwards(-middle, 0), rightwards(middle, 0);

    painter->setPen(QPen(colour, 1, Qt::SolidLine, Qt::SquareCap));
    painter->setBrush(Qt::NoBrush);
    auto side = [&](QRectF line) { painter->fillRect(line, colour); };
    auto eighth = [&](QPointF centre, QPointF from, QPointF to, bool firstHalf) {
        painter->drawPath(eighthOfCircle(centre, centre + from, centre + to, firstHalf));
    };
    // Bottom, right, left, then top, each with the halves of its corners.
    side({left + r, bottom - 1, right - left - 2 * r, 1});
    eighth(bottomLeft, down, leftwards, true);
    eighth(bottomRight, down, rightwards, true);
    side({right - 1, top + r, 1, bottom - top - 2 * r});
    eighth(topRight, up, rightwards, false);
    eighth(bottomRight, down, rightwards, false);
    side({left, top + r, 1, bottom - top - 2 * r});
    eighth(topLeft, up, leftwards, false);
    eighth(bottomLeft, leftwards, down, true);
    side({left + r, top, right - left - 2 * r, 1});
    eighth(topLeft, leftwards, up, false);
    eighth(topRight, rightwards, up, false);
}

} // namespace

QRect GroupBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                    SubControl subControl, const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    switch (subControl) {
    case SC_GroupBoxFrame:
        return box->rect.adjusted(0, FrameTop, 0, 0);
    case SC_GroupBoxContents:
        return box->rect.adjusted(1, FrameTop + 1, -1, -1);
    case SC_GroupBoxLabel:
        return captionTextRect(*box);
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

void GroupBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                       QPainter *painter, const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect text = captionTextRect(*box);
    const bool captioned = !box->text.isEmpty();

    painter->save();
    if (captioned) // the frame's line is broken where the caption stands
        painter->setClipRegion(QRegion(box->rect) - text.adjusted(-CaptionRoom, 0, CaptionRoom, 0));
    drawFrame(painter, subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget),
              box->palette.color(QPalette::Mid));
    painter->restore();

    if (captioned) {
        QPalette palette = box->palette;
        if (box->textColor.isValid())
            palette.setColor(QPalette::WindowText, box->textColor);
        int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!proxy()->styleHint(SH_UnderlineShortcut, box, widget))
            flags |= Qt::TextHideMnemonic;
        proxy()->drawItemText(painter, text, flags, palette, box->state & State_Enabled, box->text,
                              QPalette::WindowText);
    }
}
