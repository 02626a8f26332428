#include "PaintBox.h"

#include <QImage>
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

void PaintBox::Draw(int x, int y, const QImage &picture)
{
    if (!painter) {
        update();
        return;
    }
    const QRect target = exposed.intersected(QRect(QPoint(x, y), picture.size()));
    painter->drawImage(target.topLeft(), picture, target.translated(-x, -y));
}

void PaintBox::StretchDraw(const QRect &target, const QImage &picture)
{
    if (!painter) {
        update();
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->setClipRect(exposed);
    painter->drawImage(target, picture);
    painter->setClipping(false);
}

void PaintBox::Fill(const QRect &target, const QColor &colour)
{
    if (!painter) {
        update();
        return;
    }
    painter->fillRect(exposed.intersected(target), colour);
}
