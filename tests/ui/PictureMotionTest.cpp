#include "PictureMotion.h"

#include "Lesson.h"
#include "MainWindowFixture.h"
#include "PictureProbe.h"
#include "StoredSettings.h"

#include <QSettings>
#include <QVariantAnimation>

#include <gtest/gtest.h>

// The picture glides from one step to the next on the real window: the frames of the way are
// neither step's picture, the last one is the step's own, a press during the way ends it at
// once and starts the next, and with «Плавные переходы» off a step shows at once.

namespace {

class PictureMotionTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        QSettings().clear();
        MainWindowTest::SetUp();
        // The delete of 50 by its predecessor, one step before its last, which moves the key
        // 40 up into the root and 35 into 40's place, a level less.
        const std::vector<int> keys{50, 30, 20, 40, 35, 38, 70, 60};
        buildTree(keys);
        choose(Delete);
        typeKey(QStringLiteral("50"));
        for (int press = 0; press < stepsOfTheRun(keys); ++press)
            next();
        back();
        lastButOne = shown();
        next();
        last = shown();
        back();
        PictureMotion::HoldStill(false);
    }

    void TearDown() override
    {
        PictureMotion::HoldStill(true);
        MainWindowTest::TearDown();
    }

    // The steps the delete of 50 records, from the tree before it to its last.
    static int stepsOfTheRun(const std::vector<int> &keys)
    {
        Lesson lesson;
        lesson.CreateFromKeys(keys);
        lesson.ChooseAction(Operation::Delete);
        lesson.EditKey("50");
        lesson.Next();
        return lesson.History().StepCount();
    }

    QVariantAnimation *clock() const
    {
        auto *found = form->findChild<QVariantAnimation *>(QStringLiteral("PictureMotion"));
        EXPECT_NE(found, nullptr);
        return found;
    }

    // The way ends within its length, give or take a busy machine.
    bool settled()
    {
        return QTest::qWaitFor([this] { return clock()->state() == QAbstractAnimation::Stopped; },
                               5000);
    }

    // The frame at `share` of the way on, the clock held there.
    QImage frameAt(double share)
    {
        QVariantAnimation *motion = clock();
        motion->pause();
        motion->setCurrentTime(int(motion->duration() * share));
        return shown();
    }

    QImage lastButOne, last;
};

TEST_F(PictureMotionTest, GoesThroughFramesToTheStepsOwnPicture)
{
    for (const bool shrunk : {false, true}) {
        SCOPED_TRACE(shrunk ? "shrunk" : "at its own size");
        if (shrunk) {
            PictureMotion::HoldStill(true);
            click(shrinkBox());
            lastButOne = shown();
            next();
            last = shown();
            back();
            PictureMotion::HoldStill(false);
        }
        next();
        ASSERT_EQ(clock()->state(), QAbstractAnimation::Running);
        EXPECT_EQ(clock()->duration(), 250);
        const QImage middle = frameAt(0.5);
        EXPECT_FALSE(SameImage(middle, lastButOne));
        EXPECT_FALSE(SameImage(middle, last));
        KeepPictureOnFailure(middle, QStringLiteral("-middle"));
        // Its size on the way from the one to the other: the picture loses a level.
        if (!shrunk) {
            EXPECT_GT(middle.width(), last.width());
        }
        // At the end the clock stops and the step's own picture shows, pixel for pixel.
        clock()->setCurrentTime(clock()->duration());
        EXPECT_EQ(clock()->state(), QAbstractAnimation::Stopped);
        EXPECT_TRUE(SameImage(shown(), last));

        // Back plays the way in reverse, to the picture before.
        back();
        ASSERT_EQ(clock()->state(), QAbstractAnimation::Running);
        EXPECT_FALSE(SameImage(frameAt(0.5), lastButOne));
        clock()->resume();
        EXPECT_TRUE(settled());
        EXPECT_TRUE(SameImage(shown(), lastButOne));
    }
}

// A press during the way ends it at once: the next way starts from the step it was going to,
// and the picture ends on the step pressed to.
TEST_F(PictureMotionTest, APressDuringTheWayEndsItAndStartsTheNext)
{
    next();
    back();
    ASSERT_EQ(clock()->state(), QAbstractAnimation::Running);
    EXPECT_TRUE(settled());
    EXPECT_TRUE(SameImage(shown(), lastButOne));

    back();
    next();
    next();
    EXPECT_TRUE(settled());
    EXPECT_TRUE(SameImage(shown(), last));
}

TEST_F(PictureMotionTest, OffShowsEachStepAtOnce)
{
    QAction *item = menuItem("NSmoothTransitions");
    ASSERT_TRUE(item->isChecked());
    chooseMenuItem("N7", "NSmoothTransitions");
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(StoredSettings::IsOn(Setting::SmoothTransitions));
    next();
    EXPECT_EQ(clock()->state(), QAbstractAnimation::Stopped);
    EXPECT_TRUE(SameImage(shown(), last));
    back();
    EXPECT_TRUE(SameImage(shown(), lastButOne));

    // On again, it glides once more.
    chooseMenuItem("N7", "NSmoothTransitions");
    EXPECT_TRUE(StoredSettings::IsOn(Setting::SmoothTransitions));
    next();
    EXPECT_EQ(clock()->state(), QAbstractAnimation::Running);
}

// Automatic steps at the fastest pace glide for less than the pace, so that each step's picture
// stands whole before the next.
TEST_F(PictureMotionTest, AutomaticStepsGlideWithinTheirPace)
{
    for (int press = 0; press < 20 && button("Button4")->isEnabled(); ++press)
        back();
    click(button("Button5"));
    QSlider *pace = paceSlider();
    pace->setFocus();
    QTest::keyClick(pace, Qt::Key_Home);
    ASSERT_EQ(pace->value(), 100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock()->duration() == 60; }, 5000));
    // The run's last step reached, its picture shows whole between the ticks.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return clock()->state() == QAbstractAnimation::Stopped && SameImage(shown(), last); },
        5000));
}

} // namespace
