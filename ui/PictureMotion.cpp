/*
 * Runs a clock from 0 to 1 and turns its values into frames between two pictures. Show makes the
 * last picture the starting one and sets the first frame before the clock starts; showAt then
 * renews the frame and calls OnFrame, and Finish closes the glide. The starting picture is a copy,
 * while the target is a pointer to the caller's.
 */
#include "PictureMotion.h"

#include <QVariantAnimation>

#include <utility>

namespace {

bool heldStill = false;

} // namespace

PictureMotion::PictureMotion(QObject *parent) : QObject(parent)
{
    // Linear: the frames ease in and out themselves (Transition::Eased).
    Clock = new QVariantAnimation(this);
    Clock->setObjectName(QStringLiteral("PictureMotion"));
    Clock->setStartValue(0.0);
    Clock->setEndValue(1.0);
    connect(Clock, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (moving && Clock->state() != QAbstractAnimation::Stopped)
            showAt(value.toDouble());
    });
    connect(Clock, &QVariantAnimation::finished, this, &PictureMotion::Finish);
}

void PictureMotion::HoldStill(bool still)
{
    heldStill = still;
}

void PictureMotion::SetOn(bool onNow)
{
    on = onNow;
    if (!on)
        Finish();
}

void PictureMotion::Show(const TreeLayout &drawn, int milliseconds)
{
    // The views show the new picture next, whether it glides in or not.
    moving = false;
    Clock->stop();
    before = std::move(last);
    last = drawn;
    if (!on || heldStill || milliseconds <= 0)
        return;
    after = &drawn;
    moving = true;
    reached = 0;
    frame = Transition::At(before, *after, 0);
    Clock->setDuration(milliseconds);
    Clock->start();
}

void PictureMotion::Finish()
{
    if (!moving)
        return;
    // Cleared before the clock stops, so that a finished signal from it cannot call OnFrame a
    // second time.
    moving = false;
    Clock->stop();
    frame = {};
    if (OnFrame)
        OnFrame();
}

void PictureMotion::showAt(double t)
{
    reached = Transition::Eased(t);
    frame = Transition::At(before, *after, t);
    if (OnFrame)
        OnFrame();
}
