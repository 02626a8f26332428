#include "ExplanationWindow.h"
#include "MainWindowFixture.h"
#include "StoredSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <optional>

// Where the main window and «Пояснения» go on screens of several sizes. Each suite runs in a
// program of its own on Qt's offscreen platform with the screens of its name
// (tests/ui/screens/<suite>.json); tests/CMakeLists.txt registers one run per suite.

namespace {

QList<QRect> screenAreas()
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

std::string described(const QRect &r)
{
    return QStringLiteral("(%1, %2) %3 x %4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

class OnScreens : public MainWindowTest
{
protected:
    explicit OnScreens(QList<QRect> arrangement) : screens(std::move(arrangement)) {}

    void SetUp() override
    {
        ASSERT_EQ(screenAreas(), screens) << "the test runs on other screens than its own";
        QSettings().clear();
        MainWindowTest::SetUp();
    }

    // The program ends and starts again; the explanations window's place in the settings is
    // `saved` then, as a run on other screens could have left it.
    void restart(std::optional<QPoint> saved = std::nullopt)
    {
        form.reset();
        if (saved)
            QSettings().setValue(StoredSettings::Key(Setting::ExplanationsPosition), *saved);
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    QWidget *explanations() const
    {
        return form->findChild<QWidget *>(QStringLiteral("Explanations"));
    }

    void openExplanations()
    {
        menuItem("N8")->trigger();
        ASSERT_NE(explanations(), nullptr);
        ASSERT_TRUE(explanations()->isVisible());
    }

    // The explanations window lies wholly on one screen and, with `overNoButton`, covers none
    // of the main window's buttons.
    void expectOnScreen(bool overNoButton) const
    {
        const QRect frame = explanations()->frameGeometry();
        EXPECT_TRUE(std::any_of(screens.begin(), screens.end(), [&](const QRect &screen) {
            return screen.contains(frame);
        })) << described(frame);
        if (!overNoButton)
            return;
        for (QAbstractButton *button : form->centralWidget()->findChildren<QAbstractButton *>()) {
            const QRect placed(button->mapToGlobal(QPoint(0, 0)), button->size());
            EXPECT_FALSE(button->isVisible() && placed.intersects(frame))
                << button->text().toStdString() << " under " << described(frame);
        }
    }

    // For each saved place, the place the explanations window opens at after a restart: the
    // saved place where kept, else `otherwise`.
    struct SavedPlace
    {
        QPoint saved;
        bool kept;
    };
    void expectSavedPlaces(std::initializer_list<SavedPlace> rows, QPoint otherwise)
    {
        for (const SavedPlace &row : rows) {
            SCOPED_TRACE(described(QRect(row.saved, QSize())));
            restart(row.saved);
            ASSERT_NE(explanations(), nullptr);
            EXPECT_TRUE(explanations()->isVisible());
            EXPECT_EQ(explanations()->pos(), row.kept ? row.saved : otherwise);
            expectOnScreen(!row.kept);
        }
    }

    const QList<QRect> screens;
};

// A laptop's screen, 1366 x 768.
class Laptop : public OnScreens
{
protected:
    Laptop() : OnScreens({QRect(0, 0, 1366, 768)}) {}
};

// A small screen, 800 x 600, smaller than the main window.
class Small : public OnScreens
{
protected:
    Small() : OnScreens({QRect(0, 0, 800, 600)}) {}
};

// A large screen, 1920 x 1080, with a laptop's to its right.
class TwoScreens : public OnScreens
{
protected:
    TwoScreens() : OnScreens({QRect(0, 0, 1920, 1080), QRect(1920, 0, 1366, 768)}) {}
};

// The main window's place would put its bottom below the screen: it moves up just enough,
// its size and its left side kept, so that the picture's bottom and the walk line show.
TEST_F(Laptop, MainWindowMovesUpJustEnough)
{
    EXPECT_EQ(form->frameGeometry().bottom(), 767) << described(form->frameGeometry());
    EXPECT_EQ(form->pos().x(), 245);
    EXPECT_EQ(form->centralWidget()->size(), QSize(851, 651));
    const QLineEdit *line = inOrderLine();
    EXPECT_LE(line->mapToGlobal(QPoint(0, line->height())).y(), 768);
}

// The screen is wide enough for both windows side by side, though not where the main window
// stands: «Пояснения» opens at the screen's right edge, and the main window moves left, level
// as it was, just enough to stand beside it. Both lie wholly on the screen, neither over the
// other, and so again at the next start, the place having been the program's.
TEST_F(Laptop, ExplanationsBesideTheMainWindow)
{
    const QRect before = form->frameGeometry();
    const auto expectBeside = [&] {
        ASSERT_NE(explanations(), nullptr);
        ASSERT_TRUE(explanations()->isVisible());
        const QRect main = form->frameGeometry();
        const QRect frame = explanations()->frameGeometry();
        expectOnScreen(true);
        EXPECT_FALSE(frame.intersects(main)) << described(frame) << " over " << described(main);
        EXPECT_EQ(frame.left(), main.right() + 1 + 8);
        EXPECT_EQ(frame.right(), 1365);
        EXPECT_EQ(main.top(), before.top());
        EXPECT_EQ(main.size(), before.size());
        EXPECT_TRUE(screens.front().contains(main)) << described(main);
    };
    openExplanations();
    expectBeside();
    restart(); // the explanations open with the main window, as they were open
    expectBeside();
    EXPECT_FALSE(ExplanationWindow::SavedPosition());
}

// A place the user moved the window to is where it opens at the next start.
TEST_F(Laptop, ThePlaceTheUserChoseIsKept)
{
    openExplanations();
    explanations()->move(300, 200);
    restart();
    ASSERT_NE(explanations(), nullptr);
    EXPECT_EQ(explanations()->pos(), QPoint(300, 200));
}

// A place left by a run on other screens is used only where the window lies wholly on this
// one; else the window opens where it would at first.
TEST_F(Laptop, SavedPlaceOnlyWhereTheWindowFits)
{
    openExplanations();
    const QPoint first = explanations()->pos();
    expectSavedPlaces({{{300, 200}, true},
                       {{0, 0}, true},
                       {{5000, 0}, false},
                       {{-3000, 100}, false},
                       {{1500, 900}, false}, // on the right of a 1920 x 1080 screen
                       {{1000, 600}, false}},
                      first);
}

// The main window is larger than the screen: it keeps to the screen's top left corner, so
// that its title and menu can be reached.
TEST_F(Small, MainWindowKeepsToTheTopLeftCorner)
{
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(form->centralWidget()->size(), QSize(851, 651));
}

TEST_F(Small, ExplanationsCoverNoButton)
{
    openExplanations();
    expectOnScreen(true);
    const QPoint first = explanations()->pos();
    expectSavedPlaces({{{1500, 900}, false}, {{400, 300}, false}, {{200, 100}, true}}, first);
}

// Where it fits, the main window stays at its place.
TEST_F(TwoScreens, MainWindowStaysWhereItFits)
{
    EXPECT_EQ(form->pos(), QPoint(245, 223));
}

// «Пояснения» opens beside the main window where there is room, and at a place saved on the
// other screen when it lies wholly on it; not across the two.
TEST_F(TwoScreens, ExplanationsBesideTheMainWindowOrOnEitherScreen)
{
    openExplanations();
    const QRect main = form->frameGeometry();
    EXPECT_EQ(explanations()->pos(), QPoint(main.right() + 1 + 8, main.top()));
    expectOnScreen(true);
    const QPoint beside = explanations()->pos();
    expectSavedPlaces({{{2500, 100}, true},
                       {{1700, 100}, false}, // across the two screens
                       {{3000, 600}, false}, // below the laptop's screen
                       {{5000, 0}, false}},
                      beside);
}

} // namespace
