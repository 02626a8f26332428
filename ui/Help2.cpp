/*
 * Builds the about window from a button and four labels at fixed pixel positions, without a
 * layout. The texts are translated once, in the constructor, so the language has to be installed
 * before the window is made.
 */
#include "Help2.h"

#include "ProgramLook.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

TForm2::TForm2(QWidget *parent) : QDialog(parent)
{
    SetUpDialogWindow(this, tr("О программе"), QSize(343, 133), QPoint(402, 568));

    // The button comes first, so it is first in the tab order; the texts take no focus.
    Button1 = new QPushButton(tr("ОК"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(136, 96, 65, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

    auto staticText = [this](const char *name, const QString &text, QRect box) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        // The label doesn't grow with its text, so a translation has to fit the width given here.
        label->setGeometry(box);
        label->setFocusPolicy(Qt::NoFocus);
        return label;
    };
    StaticText1 = staticText("StaticText1", tr("Кронолис "), {8, 8, 327, 17});
    // Starting from the dialog's own font changes only the weight of the title.
    QFont bold = font();
    bold.setBold(true);
    StaticText1->setFont(bold);
    StaticText2 = staticText("StaticText2", tr("Авторы: команда Кронолиса"), {8, 32, 147, 17});
    StaticText4 =
        staticText("StaticText4", tr("(учебная программа о деревьях поиска)"), {40, 48, 223, 17});
    StaticText3 = staticText("StaticText3", tr("© 2026, команда Кронолиса"), {40, 72, 206, 17});
}

void TForm2::Button1Click()
{
    close();
}
