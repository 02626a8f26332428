#include "PaintBox.h"

#include "TreePicture.h"

#include <QPaintEvent>
#include <QPainter>

PaintBox::PaintBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::NoFocus);
}

void PaintBox::SetSize(int width, int height)
{
    if (size() != QSize(width, height))
        resize(width, height);
}

void PaintBox::paintEvent(QPaintEvent *event)
{
    if (!OnPaint)
        return;
    QPainter p(this);
    painter = &p;
    exposed = event->rect();
    OnPaint();
    painter = nullptr;
}

void PaintBox::Draw(const TreeLayout &picture, Marks marks)
{
    if (!painter) {
        update();
        return;
    }
    const QRect target = exposed.intersected(QRect(0, 0, picture.size.width, picture.size.height));
    if (!target.isEmpty())
        TreePicture::PaintPart(*painter, picture, target, marks);
}

void PaintBox::StretchDraw(const QRect &target, const TreeLayout &picture, Marks marks)
{
    if (!painter) {
        update();
        return;
    }
    TreePicture::PaintScaled(*painter, picture, target, exposed, marks);
}
