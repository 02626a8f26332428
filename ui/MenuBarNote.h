#pragma once

#include <QLabel>
#include <QTimer>

class QMenuBar;

// A short confirmation (a link copied, a file saved) in the menu bar's free room at its right,
// where it covers no control, for a few seconds. A text longer than the room is shortened with
// "…" and shown whole in its tooltip.
class MenuBarNote : public QLabel
{
    Q_OBJECT

public:
    explicit MenuBarNote(QMenuBar *menuBar);

    void Show(const QString &text);

    static constexpr int ShownFor = 5000; // ms

private:
    QMenuBar *bar;
    QTimer hiding;
};
