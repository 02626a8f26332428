#include "MainWindowFixture.h"
#include "NodeColours.h"
#include "PresentationWindow.h"
#include "StoredSettings.h"
#include "TreeShape.h"

#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QWheelEvent>

#include <algorithm>

using Geometry::NodeRadius;

namespace {

const std::vector<int> Seven = {50, 30, 70, 20, 40, 60, 80};
// A tree that fits a screen of 1920 pixels with its keys 3% of 1080 high.
const std::vector<int> Three = {50, 30, 40};

// Where the node of the key is drawn at natural size: the picture places nodes by the tree's
// shape alone.
QPoint centreOf(const std::vector<int> &keys, int key)
{
    const LiveTree live(keys);
    for (const PlacedNode &node : LayOutTree(live.tree.Root.get(), NoKey, NoKey, 0).nodes)
        if (node.key == key)
            return QPoint(node.centre.x, node.centre.y);
    ADD_FAILURE() << "no node " << key;
    return {};
}

bool isInk(QRgb pixel)
{
    return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 110;
}

// The height in pixels of the ink inside a node's circle of `radius` pixels at `centre`: that
// of its key's digits, the outline left out.
int keyHeight(const QImage &image, QPoint centre, int radius)
{
    const int across = radius * 55 / 100, down = radius * 70 / 100;
    int top = -1, bottom = -1;
    for (int y = centre.y() - down; y <= centre.y() + down; ++y)
        for (int x = centre.x() - across; x <= centre.x() + across; ++x)
            if (isInk(image.pixel(x, y))) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

// The width in pixels of the node's circle along the row through its centre: its fill and
// outline, up to the paper on either side.
int circleWidth(const QImage &image, QPoint centre)
{
    const QRgb paper = QColor(White).rgb();
    int left = centre.x(), right = centre.x();
    while (left > 0 && image.pixel(left - 1, centre.y()) != paper)
        --left;
    while (right + 1 < image.width() && image.pixel(right + 1, centre.y()) != paper)
        ++right;
    return right - left + 1;
}

// The presentation view on a projector's screen of 1920 x 1080, and the main window's zoom and
// its picture as a screen reader reads it.
class Presentation : public MainWindowTest
{
protected:
    void SetUp() override
    {
        QSettings().clear();
        MainWindowTest::SetUp();
    }

    PresentationWindow *presentation() const
    {
        return form->findChild<PresentationWindow *>(QStringLiteral("Presentation"));
    }
    // F5 on the main window, as the user presses it.
    PresentationWindow *present()
    {
        QTest::keyClick(form.get(), Qt::Key_F5);
        PresentationWindow *shown = presentation();
        if (shown) {
            // A window of the main window's counts as active while that one is: wait for its own.
            EXPECT_TRUE(QTest::qWaitFor([shown] { return shown->isActiveWindow(); }));
        }
        return shown;
    }
    QString caption(const char *name) const
    {
        auto *label = presentation()->findChild<QLabel *>(QLatin1String(name));
        return label && label->isVisibleTo(presentation()) ? label->text() : QString();
    }
    // Where the node of the key is on the presentation window.
    QPoint shownCentre(const std::vector<int> &keys, int key) const
    {
        const PresentationWindow *view = presentation();
        const QPointF at = QPointF(centreOf(keys, key)) * view->Scale();
        return view->Picture->mapTo(view, at.toPoint());
    }
    void findKey(int key)
    {
        choose(Find);
        typeKey(QString::number(key));
    }
};

TEST_F(Presentation, F5ShowsTheTreeFullScreenWithKeysAtLeastThreePercentOfTheScreen)
{
    ASSERT_EQ(form->screen()->geometry(), QRect(0, 0, 1920, 1080));
    buildTree(Three);
    EXPECT_EQ(menuItem("N28")->text(), QStringLiteral("Показ на весь экран"));
    PresentationWindow *view = present();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isFullScreen());
    EXPECT_EQ(view->geometry(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(form->centralWidget()->size(), QSize(851, 651)) << "the window stays as it is";

    const QImage shot = view->grab().toImage();
    KeepPictureOnFailure(shot, QStringLiteral("-presentation"));
    // Every node whole on the screen, above the caption.
    const int radius = int(NodeRadius * view->Scale());
    const QRect above(0, 0, 1920, view->Sentence->parentWidget()->y());
    for (int key : Three) {
        const QPoint centre = shownCentre(Three, key);
        EXPECT_TRUE(above.contains(QRect(centre - QPoint(radius, radius), QSize(2, 2) * radius)))
            << key;
        // A key's digits at least 3% of the screen's height: 32 pixels of 1080.
        EXPECT_GE(keyHeight(shot, centre, radius), 32) << key;
    }
    EXPECT_FALSE(caption("PresentationSentence").isEmpty());
    EXPECT_GE(view->Sentence->font().pixelSize(), 32) << "the caption is in large type too";
    EXPECT_GE(above.height(), 1080 * 3 / 4) << "the picture has most of the screen";
}

// A tree too wide for the screen at that size: the view follows the step's node.
TEST_F(Presentation, ALargerTreeIsFollowedAtTheSameSize)
{
    buildTree(Seven);
    findKey(80);
    PresentationWindow *view = present();
    ASSERT_NE(view, nullptr);
    const double scale = view->Scale();
    const QRect screen(0, 0, 1920, view->Sentence->parentWidget()->y());
    for (int key : {50, 70, 80}) {
        QTest::keyClick(view->Picture, Qt::Key_Space);
        EXPECT_EQ(view->Scale(), scale);
        EXPECT_TRUE(screen.contains(shownCentre(Seven, key))) << key;
        const QImage shot = view->grab().toImage();
        EXPECT_GE(keyHeight(shot, shownCentre(Seven, key), int(NodeRadius * scale)), 32) << key;
    }
}

TEST_F(Presentation, SpaceAndArrowsStepAndTheMainWindowFollowsEscLeaves)
{
    buildTree(Seven);
    findKey(40);
    PresentationWindow *view = present();
    ASSERT_NE(view, nullptr);
    QWidget *keys = QApplication::focusWidget();
    ASSERT_EQ(keys, view->Picture) << "the keys go to the presentation's picture, not "
                                   << (keys ? keys->objectName().toStdString() : "none");

    // The colour the main window shows the node of the key in.
    const auto there = [this](int key) {
        return shown().pixelColor(centreOf(Seven, key) + QPoint(0, -NodeRadius / 2));
    };
    QTest::keyClick(keys, Qt::Key_Space);
    EXPECT_EQ(caption("PresentationProgress"), QStringLiteral("Шаг 1 из 4"));
    EXPECT_FALSE(caption("PresentationSentence").isEmpty());
    EXPECT_FALSE(caption("PresentationCodeLine").isEmpty());
    EXPECT_EQ(there(50), Red) << "the main window follows";
    QTest::keyClick(keys, Qt::Key_Right);
    EXPECT_EQ(caption("PresentationProgress"), QStringLiteral("Шаг 2 из 4"));
    EXPECT_EQ(there(30), Red);
    EXPECT_EQ(there(50), Silver);
    const QImage shownHere = view->grab().toImage();
    const QPoint above(0, -int(NodeRadius / 2 * view->Scale()));
    EXPECT_EQ(shownHere.pixelColor(shownCentre(Seven, 30) + above), Red);
    EXPECT_EQ(shownHere.pixelColor(shownCentre(Seven, 50) + above), Silver);
    QTest::keyClick(keys, Qt::Key_Left);
    EXPECT_EQ(caption("PresentationProgress"), QStringLiteral("Шаг 1 из 4"));
    EXPECT_EQ(there(30), Silver);
    EXPECT_EQ(there(50), Red);

    // A starts the automatic steps and stops them, as «Авто» does.
    QTest::keyClick(keys, Qt::Key_A);
    EXPECT_TRUE(timer()->isActive());
    QTest::keyClick(keys, Qt::Key_A);
    EXPECT_FALSE(timer()->isActive());

    QTest::keyClick(keys, Qt::Key_Escape);
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Presentation, PracticeAsksAndAnswersInLargeType)
{
    buildTree(Seven);
    findKey(60);
    chooseMenuItem("N22", "N23");
    PresentationWindow *view = present();
    ASSERT_NE(view, nullptr);
    QTest::keyClick(view->Picture, Qt::Key_Space);
    const QString question = caption("PresentationSentence");
    EXPECT_FALSE(question.isEmpty());
    EXPECT_TRUE(caption("PresentationVerdict").isEmpty());
    // The root first: a click on it, on the presentation's picture, answers.
    QTest::mouseClick(view->Picture, Qt::LeftButton, {},
                      view->Picture->mapFrom(view, shownCentre(Seven, 50)));
    EXPECT_TRUE(caption("PresentationVerdict").startsWith(QStringLiteral("Верно")))
        << caption("PresentationVerdict").toStdString();
    EXPECT_GE(view->Verdict->font().pixelSize(), 32);
}

TEST_F(Presentation, CtrlEqualsZoomsTheKeysCrispAndCtrl0GivesBackTheSamePicture)
{
    buildTree(Seven);
    const QImage natural = shown();
    const QPoint root = centreOf(Seven, 50);
    const int width = circleWidth(natural, root);
    EXPECT_EQ(width, 2 * NodeRadius);

    QTest::keyClick(form.get(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(StoredSettings::Value(Setting::Zoom).toDouble(), 1.25);
    const QImage zoomed = shown();
    EXPECT_EQ(zoomed.size(),
              QSize(qRound(natural.width() * 1.25), qRound(natural.height() * 1.25)));
    // Its outline a pixel of the screen wide, smoothed: within that of 1.25 times the width.
    EXPECT_NEAR(circleWidth(zoomed, root * 1.25), width * 1.25, 3);
    // The keys are drawn at the scale, not stretched: a digit's ink stays solid black.
    bool black = false;
    for (int y = -6; y <= 6 && !black; ++y)
        for (int x = -8; x <= 8; ++x)
            black = black || zoomed.pixelColor(root * 1.25 + QPoint(x, y)) == Black;
    EXPECT_TRUE(black);

    QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_LT(circleWidth(shown(), root * 0.8), width);

    QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(shown(), natural) << "today's picture, pixel for pixel";
}

TEST_F(Presentation, CtrlWheelOverThePictureZooms)
{
    buildTree(Seven);
    const QSize natural = shownSize();
    QWheelEvent wheel(QPointF(100, 100), paintBox()->mapToGlobal(QPointF(100, 100)), QPoint(),
                      QPoint(0, QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(paintBox(), &wheel);
    EXPECT_EQ(shownSize(), QSize(qRound(natural.width() * 1.25), qRound(natural.height() * 1.25)));
}

TEST_F(Presentation, TheZoomIsKeptForTheNextRun)
{
    const QSize start = shownSize(); // the white picture before any tree
    buildTree(Seven);
    QTest::keyClick(form.get(), Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_Equal, Qt::ControlModifier);
    form.reset();
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(shownSize(), QSize(qRound(start.width() * 1.5625), qRound(start.height() * 1.5625)));
    QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(shownSize(), start);
}

TEST_F(Presentation, ThePictureTellsAScreenReaderItsStepAndItsTree)
{
    buildTree(Seven);
    findKey(40);
    QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(paintBox());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->text(QAccessible::Name), QStringLiteral("Рисунок дерева"));
    EXPECT_TRUE(picture->text(QAccessible::Value).startsWith(QStringLiteral("50, корень")))
        << picture->text(QAccessible::Value).toStdString();
    const QString before = picture->text(QAccessible::Description);
    next();
    const QString first = picture->text(QAccessible::Description);
    EXPECT_NE(first, before);
    EXPECT_TRUE(first.contains(QStringLiteral("50"))) << first.toStdString();
    next();
    const QString second = picture->text(QAccessible::Description);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second.contains(QStringLiteral("30"))) << second.toStdString();
}

} // namespace
