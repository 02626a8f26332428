#include "PaintBox.h"
#include "TForm1.h"

#include <QCheckBox>

#include <cmath>

void TForm1::ShowPicture()
{
    const QImage &picture = Drawing.Picture.image();
    if (!CheckBox1->isChecked()) {
        PaintBox1->SetSize(picture.width(), picture.height());
        PaintBox1->Draw(0, 0, picture);
        return;
    }
    PaintBox1->SetSize(TreePicture::ViewWidth, PaintBox1->height());
    const double shrink = double(picture.width()) / TreePicture::ViewWidth;
    const int h = int(std::lrint(picture.height() / shrink)); // halves to even
    PaintBox1->SetSize(PaintBox1->width(), h);
    PaintBox1->StretchDraw(QRect(0, 0, PaintBox1->width(), h), picture);
}

void TForm1::Button7Click()
{
    ShowPicture();
}

void TForm1::CheckBox1Click()
{
    ShowPicture();
}
