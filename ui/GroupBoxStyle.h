#pragma once

#include <QProxyStyle>

// Group boxes with their caption standing on the frame's top line, as in the classic dialogs
// the controls' positions were laid out for: a one-pixel frame in the palette's mid colour with
// slightly rounded corners, 6 pixels below the box's top, broken by the caption 7 pixels from
// the box's left edge with 2 pixels of room on either side. Everything else is the base style's.
class GroupBoxStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl subControl, const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
};
