#include "PaintBox.h"
#include "TForm1.h"

#include <QAction>
#include <QCheckBox>

void TForm1::ShowPicture()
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

Marks TForm1::marks() const
{
    return N9->isChecked() ? Marks::ColourAndShape : Marks::Colour;
}

void TForm1::Button7Click()
{
    ShowPicture();
}

void TForm1::CheckBox1Click()
{
    ShowPicture();
}
