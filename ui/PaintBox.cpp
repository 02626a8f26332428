/*
 * A widget that leaves its drawing and input to callbacks and adds a focus frame and a description
 * for screen readers. A repaint runs OnPaint, which calls Draw, StretchDraw or DrawFrame while the
 * painter is set. Called at another time, these methods only request a repaint and do not keep
 * their arguments, so OnPaint must be able to draw the current picture by itself.
 */
#include "PaintBox.h"

#include "FramePicture.h"
#include "TreePicture.h"
#include "TreeText.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

// The area as a screen reader sees it: a picture, its value the text its owner gives.
class AccessiblePaintBox : public QAccessibleWidget
{
public:
    explicit AccessiblePaintBox(PaintBox *box) : QAccessibleWidget(box, QAccessible::Graphic) {}

    // The value is the described picture's text, one item to a line. Other kinds of text, and a
    // box with nothing described yet, get the base class's answer.
    QString text(QAccessible::Text kind) const override
    {
        const auto *box = static_cast<const PaintBox *>(widget());
        if (kind != QAccessible::Value || !box->Described())
            return QAccessibleWidget::text(kind);
        QStringList lines;
        for (const TreeTextItem &item : TreeText(*box->Described()))
            lines << QString::fromStdString(item.text);
        return lines.join(QLatin1Char('\n'));
    }
};

// Null leaves other objects to Qt's remaining factories. The class name checked here is what makes
// the static casts valid.
QAccessibleInterface *accessibleOf(const QString &className, QObject *object)
{
    if (className == QLatin1String("PaintBox") && object && object->isWidgetType())
        return new AccessiblePaintBox(static_cast<PaintBox *>(object));
    return nullptr;
}

} // namespace

PaintBox::PaintBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Рисунок дерева"));
    // The static initializer installs the factory once per process, with the first box made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleOf);
        return true;
    }();
    (void)factoryInstalled;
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
    // The painter lives only in this call, so the pointer is set just around OnPaint; the drawing
    // methods take null to mean that no paint is going on.
    painter = &p;
    exposed = event->rect();
    OnPaint();
    painter = nullptr;
    if (hasFocus()) {
        // The frame goes round the visible part, so it stays in view when the box is larger than
        // its scroll area. The pen is 2 wide and reaches 1 to each side of its line: for a visible
        // 100 by 50 the line runs from 1 to 99 and 1 to 49, and the stroke just fits.
        const QRect shown = visibleRegion().boundingRect();
        p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(shown).adjusted(1, 1, -1, -1));
    }
}

void PaintBox::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && OnMouseDown)
        OnMouseDown(event->position().toPoint());
}

void PaintBox::keyPressEvent(QKeyEvent *event)
{
    // True from the callback means the key was used; otherwise the base class ignores the event
    // and it goes on to the parent.
    if (OnKeyDown && OnKeyDown(event))
        return;
    QWidget::keyPressEvent(event);
}

// Keeps the picture's address, not a copy, so the picture must live until another is described.
// The accessible description is set only when its text differs.
void PaintBox::Describe(const TreeLayout &picture)
{
    described = &picture;
    const QString description = QString::fromStdString(PictureDescription(picture));
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

void PaintBox::wheelEvent(QWheelEvent *event)
{
    // A wheel turn not used here passes to the parent, so a surrounding scroll area can still
    // scroll.
    if (OnWheel && OnWheel(event))
        return;
    QWidget::wheelEvent(event);
}

// Repaints to show the focus frame; focusOutEvent does the same to remove it.
void PaintBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void PaintBox::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void PaintBox::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // Scrolling moves the box and with it the visible part, so the old frame has to go and a new
    // one be drawn at the new edges.
    if (hasFocus())
        update();
}

void PaintBox::Draw(const TreeLayout &picture, Marks marks)
{
    if (!painter) {
        update();
        return;
    }
    // The picture is drawn unscaled from the top left corner, and only where it needs repainting:
    // with 500 by 300 exposed at the corner and a picture of 200 by 100, the target is 200 by 100.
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
    // target is where the whole picture goes, exposed the part that needs repainting.
    TreePicture::PaintScaled(*painter, picture, target, exposed, marks);
}

void PaintBox::DrawFrame(const QRect &target, const Transition::Frame &frame, Marks marks)
{
    if (!painter) {
        update();
        return;
    }
    TreePicture::PaintFrame(*painter, frame, target, exposed, marks);
}
