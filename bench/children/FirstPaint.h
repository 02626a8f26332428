#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <functional>

// Runs an action once, after the first paint of a widget has been handled.
class FirstPaint : public QObject
{
public:
    FirstPaint(QObject *widget, std::function<void()> action) : then(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so the rest of this paint (the window's other widgets) finishes first.
            QTimer::singleShot(0, this, then);
        }
        return false;
    }

private:
    std::function<void()> then;
};
