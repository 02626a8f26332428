/*
 * Keeps a picture widget inside a scroll area at the size the shrink box and the zoom call for,
 * and scrolls it to the node that matters. ShowPicture sizes the widget and draws the lesson's
 * picture, or the motion's frame during a glide. FollowFocus works from the widget's size, so it
 * belongs after ShowPicture. ZoomTo runs the whole chain: it notes a point, stores the new zoom,
 * shows the picture, puts the point back and calls FollowFocus.
 */
#include "PictureView.h"

#include "Lesson.h"
#include "PaintBox.h"
#include "PictureMotion.h"
#include "PlacedControl.h"
#include "StepLook.h"
#include "StoredSettings.h"
#include "TForm1.h"
#include "ViewScale.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace {

// The zoom as the user left it, 1 until it was set.
double keptZoom()
{
    // A missing value or one that is not a number gives 1; a number goes through Zoom::Kept, as it
    // does in ZoomTo.
    const QVariant kept = StoredSettings::Value(Setting::Zoom);
    bool isNumber = false;
    const double zoom = kept.toDouble(&isNumber);
    return isNumber ? Zoom::Kept(zoom) : 1;
}

QAction *zoomAction(QWidget *client, const char *name, QList<QKeySequence> keys)
{
    auto *action = new QAction(client);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    // A shortcut works only through a widget that holds its action, so without this the keys would
    // do nothing.
    client->addAction(action);
    return action;
}

} // namespace

PictureView::PictureView(QWidget *client, const Lesson &theLesson, const PictureMotion &theMotion,
                         const QCheckBox *shrinkBox, const QAction *shapeMarksItem)
    : lesson(theLesson), motion(theMotion), CheckBox1(shrinkBox), N9(shapeMarksItem),
      zoom(keptZoom())
{
    Button7 =
        place("Button7", new QPushButton(TForm1::tr("Перерисовать"), client), 824, -16, 19, 25);
    Button7->hide();

    ScrollBox1 = place("ScrollBox1", new QScrollArea(client), 8, 136, 833, 457);
    ScrollBox1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ScrollBox1->setLineWidth(2);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->viewport()->setBackgroundRole(QPalette::Window);
    ScrollBox1->viewport()->setAutoFillBackground(true);
    PaintBox1 = new PaintBox;
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->resize(825, 449);
    ScrollBox1->setWidget(PaintBox1);

    // Ctrl+= where = and + share a key, Ctrl++ where the keypad's + is pressed.
    ZoomIn =
        zoomAction(client, "ZoomIn",
                   {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
    ZoomOut = zoomAction(client, "ZoomOut", {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    ZoomReset = zoomAction(client, "ZoomReset", {QKeySequence(Qt::CTRL | Qt::Key_0)});
    // PictureView is not a QObject, so each action is the context of its own connection. The
    // lambdas hold this, so the view has to live as long as the actions can fire.
    QObject::connect(ZoomIn, &QAction::triggered, ZoomIn, [this] { ZoomTo(Zoom::In(zoom)); });
    QObject::connect(ZoomOut, &QAction::triggered, ZoomOut, [this] { ZoomTo(Zoom::Out(zoom)); });
    QObject::connect(ZoomReset, &QAction::triggered, ZoomReset, [this] { ZoomTo(1); });
    PaintBox1->OnWheel = [this](QWheelEvent *event) {
        if (!(event->modifiers() & Qt::ControlModifier))
            return false;
        // One notch is 120 units, so 240 gives 2 and multiplies the zoom by Step twice, while -120
        // divides by it once. Less than a notch gives 0 and is still taken, so the area does not
        // scroll while Ctrl is held.
        const int notches = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
        if (notches == 0)
            return true;
        const QPointF at = PaintBox1->mapTo(ScrollBox1->viewport(), event->position());
        ZoomTo(zoom * std::pow(Zoom::Step, notches), at);
        return true;
    };
}

QSize PictureView::unzoomedSize(Size picture) const
{
    if (!CheckBox1->isChecked())
        return QSize(picture.width, picture.height);
    return QSize(Geometry::ViewWidth, ShrunkHeight(picture));
}

QSize PictureView::shownSize(Size picture) const
{
    const QSize size = unzoomedSize(picture);
    // Rounded to whole pixels, at least 1 each way: 825 at a zoom of 1.25 is 1031.25, shown as
    // 1031.
    return QSize(std::max(1, int(std::lround(size.width() * zoom))),
                 std::max(1, int(std::lround(size.height() * zoom))));
}

void PictureView::ShowPicture()
{
    const TreeLayout &picture = lesson.Picture();
    const Marks marks = this->marks();
    PaintBox1->Describe(picture);
    // The glide is checked first because its frame carries its own size, which the branches below
    // do not use.
    if (motion.Moving()) {
        const Transition::Frame &frame = motion.Frame();
        const QSize shown = shownSize(frame.size);
        PaintBox1->SetSize(shown.width(), shown.height());
        PaintBox1->DrawFrame(QRect(QPoint(0, 0), shown), frame, marks);
        return;
    }
    // shownSize already allows for the check box, so one branch serves both natural and shrunk
    // pictures.
    if (zoom != 1) {
        const QSize shown = shownSize(picture.size);
        PaintBox1->SetSize(shown.width(), shown.height());
        PaintBox1->StretchDraw(QRect(QPoint(0, 0), shown), picture, marks);
        return;
    }
    if (!CheckBox1->isChecked()) {
        PaintBox1->SetSize(picture.size.width, picture.size.height);
        PaintBox1->Draw(picture, marks);
        return;
    }
    PaintBox1->SetSize(Geometry::ViewWidth, PaintBox1->height());
    const int h = ShrunkHeight(picture.size);
    PaintBox1->SetSize(PaintBox1->width(), h);
    PaintBox1->StretchDraw(QRect(0, 0, PaintBox1->width(), h), picture, marks);
}

void PictureView::FollowFocus()
{
    const TreeLayout &picture = lesson.Picture();
    std::optional<PointF> followed;
    Size size = picture.size;
    if (motion.Moving()) {
        followed = motion.Frame().followed;
        size = motion.Frame().size;
    } else if (const std::optional<Point> point = StepLook::FollowedPoint(picture)) {
        followed = PointF{double(point->x), double(point->y)};
    }
    // The size check also guards the divisions below.
    if ((CheckBox1->isChecked() && zoom <= 1) || !followed || size.width <= 0 || size.height <= 0)
        return;
    // In the view's pixels, the picture as large as it is shown.
    const double sx = double(PaintBox1->width()) / size.width;
    const double sy = double(PaintBox1->height()) / size.height;
    // A picture 600 wide shown 900 wide has sx 1.5, so a node at x 200 is centred at 300.
    const Point centre{int(std::lround(followed->x * sx)), int(std::lround(followed->y * sy))};
    QScrollBar *across = ScrollBox1->horizontalScrollBar(), *down = ScrollBox1->verticalScrollBar();
    const QSize view = ScrollBox1->viewport()->size();
    const Point scroll = StepLook::ScrollToShow(centre, {across->value(), down->value()},
                                                {view.width(), view.height()},
                                                {PaintBox1->width(), PaintBox1->height()});
    across->setValue(scroll.x);
    down->setValue(scroll.y);
}

void PictureView::ZoomTo(double next, std::optional<QPointF> anchor)
{
    next = Zoom::Kept(next);
    if (next == zoom)
        return;
    QScrollBar *across = ScrollBox1->horizontalScrollBar(), *down = ScrollBox1->verticalScrollBar();
    const QSize before = PaintBox1->size();
    if (!anchor) {
        const std::optional<Point> followed = StepLook::FollowedPoint(lesson.Picture());
        const Size picture = lesson.Picture().size;
        anchor = followed ? QPointF(PaintBox1->pos()) +
                                QPointF(followed->x * before.width() / double(picture.width),
                                        followed->y * before.height() / double(picture.height))
                          : QRectF(ScrollBox1->viewport()->rect()).center();
    }
    // The anchor's place in the picture, as a share of its width and height.
    const QPointF onPicture = *anchor - QPointF(PaintBox1->pos());
    // The widget's position in the viewport is minus the scroll. With the anchor at 100 and the
    // widget at -300 and 800 wide, the share is 400 / 800 = 0.5. If the new width is 1000, the bar
    // goes to 500 - 100 = 400, and the same point is at 100 again.
    const double shareX = onPicture.x() / before.width(), shareY = onPicture.y() / before.height();

    zoom = next;
    StoredSettings::SetValue(Setting::Zoom, zoom);
    // The widget has to take its new size before the bars are set, since a bar limits its value to
    // the range that size gives.
    ShowPicture();
    const QSize after = PaintBox1->size();
    across->setValue(int(std::lround(shareX * after.width() - anchor->x())));
    down->setValue(int(std::lround(shareY * after.height() - anchor->y())));
    // Comes last, so a followed node out of view wins over the anchor.
    FollowFocus();
}

Marks PictureView::marks() const
{
    return N9->isChecked() ? Marks::ColourAndShape : Marks::Colour;
}

void PictureView::Button7Click()
{
    ShowPicture();
}

void PictureView::CheckBox1Click()
{
    ShowPicture();
}
