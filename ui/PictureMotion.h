#pragma once

#include "Transition.h"
#include "TreeLayout.h"

#include <QObject>

#include <functional>

class QVariantAnimation;

// The picture on its way from the step shown before to the step drawn now, for every view of
// it: the transition's frame at the time reached, moved on at the screen's refresh until its
// end, where the views show the step's own picture. «Вид → Плавные переходы» off, the views
// show each picture at once.
class PictureMotion : public QObject
{
    Q_OBJECT

public:
    explicit PictureMotion(QObject *parent = nullptr);

    // A picture was drawn (the lesson's, which outlives the motion): the views go over to it
    // from the one drawn before, over `milliseconds` (Transition::Length). A transition on its
    // way ends at once first.
    void Show(const TreeLayout &drawn, int milliseconds);
    // Ends a transition on its way: the views show the picture drawn.
    void Finish();
    bool Moving() const { return moving; }
    // The frame reached; only while moving.
    const Transition::Frame &Frame() const { return frame; }
    // The share of the way from the picture before done, eased as the frame's nodes go.
    double Reached() const { return reached; }

    void SetOn(bool on);
    bool IsOn() const { return on; }

    // Every transition ends at once in this program, whatever the setting: for programs that
    // read every picture at its end as soon as it is drawn (tests of the pictures, benchmarks of
    // a step).
    static void HoldStill(bool still);

    // Each frame, and once at the end.
    std::function<void()> OnFrame;

    QVariantAnimation *Clock;

private:
    void showAt(double t);

    bool on = true;
    bool moving = false;
    double reached = 0;
    TreeLayout before;
    TreeLayout last; // as drawn
    const TreeLayout *after = nullptr;
    Transition::Frame frame;
};
