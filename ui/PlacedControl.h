#pragma once

#include <QLabel>
#include <QString>

// The main window's controls are laid out in pixels, as designed, each named as the window
// names it.

template <class Control>
Control *place(const char *name, Control *control, int left, int top, int width, int height)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(left, top, width, height);
    return control;
}

inline QLabel *autoSizedLabel(const char *name, const QString &text, QWidget *parent, int left,
                              int top)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}
