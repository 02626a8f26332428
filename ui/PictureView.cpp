#include "PictureView.h"

#include "Lesson.h"
#include "PaintBox.h"
#include "PlacedControl.h"
#include "StepLook.h"
#include "TForm1.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

PictureView::PictureView(QWidget *client, const Lesson &theLesson, const QCheckBox *shrinkBox,
                         const QAction *shapeMarksItem)
    : lesson(theLesson), CheckBox1(shrinkBox), N9(shapeMarksItem)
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
}

void PictureView::ShowPicture()
{
    const TreeLayout &picture = lesson.Picture();
    const Marks marks = this->marks();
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
    const std::optional<Point> followed = StepLook::FollowedPoint(picture);
    if (CheckBox1->isChecked() || !followed)
        return;
    QScrollBar *across = ScrollBox1->horizontalScrollBar(), *down = ScrollBox1->verticalScrollBar();
    const QSize view = ScrollBox1->viewport()->size();
    const Point scroll = StepLook::ScrollToShow(*followed, {across->value(), down->value()},
                                                {view.width(), view.height()}, picture.size);
    across->setValue(scroll.x);
    down->setValue(scroll.y);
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
