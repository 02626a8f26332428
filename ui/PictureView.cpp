#include "PaintBox.h"
#include "TForm1.h"

#include <QCheckBox>

#include <cmath>
#include <optional>

void TForm1::ShowPicture()
{
    const Raster &picture = Drawing.Picture;
    // A picture of one colour (at start, or of an empty tree) is shown by filling, without
    // asking the raster for pixels it has no need to hold.
    const std::optional<QColor> uniform = picture.UniformColour();
    if (!CheckBox1->isChecked()) {
        PaintBox1->SetSize(picture.Width(), picture.Height());
        if (uniform)
            PaintBox1->Fill(QRect(0, 0, picture.Width(), picture.Height()), *uniform);
        else
            PaintBox1->Draw(0, 0, picture.image());
        return;
    }
    PaintBox1->SetSize(TreePicture::ViewWidth, PaintBox1->height());
    const double shrink = double(picture.Width()) / TreePicture::ViewWidth;
    const int h = int(std::lrint(picture.Height() / shrink)); // halves to even
    PaintBox1->SetSize(PaintBox1->width(), h);
    const QRect target(0, 0, PaintBox1->width(), h);
    if (uniform)
        PaintBox1->Fill(target, *uniform);
    else
        PaintBox1->StretchDraw(target, picture.image());
}

void TForm1::Button7Click()
{
    ShowPicture();
}

void TForm1::CheckBox1Click()
{
    ShowPicture();
}
