#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

// The controls of the help and about windows, found by their names as a user finds them by
// sight: the windows keep them private.

template <class Control> Control *Named(const QWidget &window, const char *name)
{
    return window.findChild<Control *>(QLatin1String(name));
}

inline QPushButton *Button1(const QWidget &window)
{
    return Named<QPushButton>(window, "Button1");
}

inline QPlainTextEdit *Memo1(const QWidget &window)
{
    return Named<QPlainTextEdit>(window, "Memo1");
}

inline QLabel *StaticText1(const QWidget &window)
{
    return Named<QLabel>(window, "StaticText1");
}

inline QLabel *StaticText2(const QWidget &window)
{
    return Named<QLabel>(window, "StaticText2");
}

inline QLabel *StaticText3(const QWidget &window)
{
    return Named<QLabel>(window, "StaticText3");
}

inline QLabel *StaticText4(const QWidget &window)
{
    return Named<QLabel>(window, "StaticText4");
}
