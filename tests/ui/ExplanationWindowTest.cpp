#include "MainWindowFixture.h"
#include "NodeColours.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// The main window with the window «Пояснения» opened from the menu «Вид».
class Explanations : public MainWindowTest
{
protected:
    QTemporaryDir folder;

    void SetUp() override
    {
        QSettings().clear();
        MainWindowTest::SetUp();
    }

    QWidget *window() const { return form->findChild<QWidget *>(QStringLiteral("Explanations")); }
    QString text(const char *name) const
    {
        auto *label = window()->findChild<QLabel *>(QLatin1String(name));
        return label && label->isVisibleTo(window()) ? label->text() : QString();
    }
    // The index of the highlighted line of pseudocode, -1 when there is none.
    int currentLine() const
    {
        for (int i = 0; i < 10; ++i) {
            auto *line = window()->findChild<QLabel *>(QStringLiteral("CodeLine%1").arg(i));
            if (line && line->isVisibleTo(window()) && line->property("current").toBool())
                return i;
        }
        return -1;
    }
    void open()
    {
        menuItem("N8")->trigger();
        ASSERT_NE(window(), nullptr);
        ASSERT_TRUE(window()->isVisible());
    }
    void load(const QByteArray &keys)
    {
        const QString path = folder.filePath(QStringLiteral("tree.btf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(keys);
        file.close();
        nextFile = path;
        click(button("Button2"));
    }
};

TEST_F(Explanations, OpensFromTheViewMenuBesideTheMainWindow)
{
    EXPECT_EQ(window(), nullptr) << "made only when first opened";
    QMenu *view = find<QMenu>("N7");
    const QList<QAction *> menus = find<QMenuBar>("MainMenu1")->actions();
    ASSERT_EQ(menus.size(), 6);
    EXPECT_EQ(menus[2], view->menuAction());
    EXPECT_EQ(view->title(), QStringLiteral("Вид"));
    EXPECT_EQ(menuItem("N8")->text(), QStringLiteral("Пояснения"));
    EXPECT_EQ(menuItem("N9")->text(), QStringLiteral("Метки не только цветом"));

    open();
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Пояснения"));
    EXPECT_FALSE(window()->isModal());
    EXPECT_TRUE(menuItem("N8")->isChecked());
    // The screen has no room beside the main window: in a corner of it, over no button.
    const QRect screen = form->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window()->frameGeometry()));
    for (QAbstractButton *button : form->centralWidget()->findChildren<QAbstractButton *>()) {
        const QRect placed(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_FALSE(button->isVisible() && placed.intersects(window()->frameGeometry()))
            << button->objectName().toStdString();
    }
    EXPECT_EQ(text("Hint"), QStringLiteral("Создайте пустое дерево или загрузите дерево из файла"));

    // Closed by its close box, it unticks the menu item.
    window()->close();
    EXPECT_FALSE(menuItem("N8")->isChecked());
    menuItem("N8")->trigger();
    EXPECT_TRUE(window()->isVisible());
    menuItem("N8")->trigger();
    EXPECT_FALSE(window()->isVisible());
}

// Stepping by hand forward and back, every step shows its sentence and line, and the window
// follows each reset: a new action, an edit of the key, «Создать», a tree loaded.
TEST_F(Explanations, FollowsEveryStepAndEveryReset)
{
    open();
    load("50 30 70 20 40 60 80");
    EXPECT_EQ(
        text("Hint"),
        QStringLiteral("Выберите действие: добавить, удалить или найти ключ, или обойти дерево"));
    choose(Find);
    EXPECT_EQ(text("Hint"),
              QStringLiteral("Введите ключ и нажмите «Далее»: операция начнётся с корня"));
    EXPECT_EQ(currentLine(), -1);
    EXPECT_EQ(window()->findChild<QLabel *>(QStringLiteral("CodeLine0"))->text(),
              QStringLiteral("  Найти(узел, ключ):"));

    typeKey(QStringLiteral("40"));
    const struct
    {
        int line;
        const char *sentence;
        const char *interval;
    } steps[] = {
        {3,
         "Ищем 40: 40 < 50, значит, 40 может быть только в левом поддереве узла 50; переходим в "
         "него",
         "Поддерево узла 50: ключи из интервала (−∞; +∞)"},
        {4,
         "Ищем 40: 40 > 30, значит, 40 может быть только в правом поддереве узла 30; переходим в "
         "него",
         "Поддерево узла 30: ключи из интервала (−∞; 50)"},
        {2, "Ищем 40: 40 = 40, ключ найден", "Поддерево узла 40: ключи из интервала (30; 50)"},
        {2, "Поиск окончен на узле 40: спускаться дальше не нужно",
         "Поддерево узла 40: ключи из интервала (30; 50)"},
    };
    for (int i = 0; i < 4; ++i) {
        next();
        EXPECT_EQ(text("Sentence"), QString::fromUtf8(steps[i].sentence)) << "step " << i + 1;
        EXPECT_EQ(text("Interval"), QString::fromUtf8(steps[i].interval)) << "step " << i + 1;
        EXPECT_EQ(currentLine(), steps[i].line) << "step " << i + 1;
        EXPECT_EQ(text("Progress"), QStringLiteral("Шаг %1 из 4").arg(i + 1));
    }
    EXPECT_EQ(text("Result"), QStringLiteral("Ключ 40 найден, сравнений: 3"));
    EXPECT_EQ(text("Comparisons"), QStringLiteral("Сравнений ключей: 3"));
    for (int i = 2; i >= 0; --i) {
        back();
        EXPECT_EQ(text("Sentence"), QString::fromUtf8(steps[i].sentence)) << "back to " << i + 1;
        EXPECT_EQ(currentLine(), steps[i].line);
        EXPECT_EQ(text("Result"), QString());
    }

    typeKey(QStringLiteral("4"));
    EXPECT_EQ(text("Hint"), QStringLiteral("Ключ изменён: операция начнётся заново с «Далее»"));
    choose(Walk);
    EXPECT_EQ(text("Hint"), QStringLiteral("Нажмите «Далее»: обход начнётся с корня и спустится "
                                           "по левым потомкам к узлу без левого поддерева"));
    next();
    EXPECT_EQ(text("Sentence"), QStringLiteral("У узла 20 нет левого поддерева: посещаем узел 20 "
                                               "и дописываем его ключ в строку обхода"));
    // A walk compares no keys and gives no intervals.
    EXPECT_EQ(text("Comparisons"), QString());
    EXPECT_FALSE(window()->findChild<QLabel *>(QStringLiteral("Interval"))->isVisibleTo(window()));
    click(button("Button1"));
    EXPECT_EQ(text("Sentence"), QString());
    EXPECT_EQ(
        text("Hint"),
        QStringLiteral("Выберите действие: добавить, удалить или найти ключ, или обойти дерево"));
}

TEST_F(Explanations, FollowsAutomaticStepping)
{
    open();
    load("50 30 70");
    choose(Insert);
    typeKey(QStringLiteral("60"));
    click(button("Button5"));
    QTRY_COMPARE_WITH_TIMEOUT(text("Result"), QStringLiteral("Ключ 60 добавлен в дерево"), 3000);
    EXPECT_EQ(text("Sentence"), QStringLiteral("Левое поддерево узла 70 пусто: новый узел 60 "
                                               "становится левым потомком узла 70"));
    EXPECT_EQ(currentLine(), 1);
}

// Open or not, and where: kept for the next run, as the marks' choice is.
TEST_F(Explanations, OpenStateAndPlaceAreRememberedBetweenRuns)
{
    open();
    window()->move(300, 200);
    menuItem("N9")->trigger();
    form.reset(); // the program ends
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->pos(), QPoint(300, 200));
    EXPECT_TRUE(menuItem("N8")->isChecked());
    EXPECT_TRUE(menuItem("N9")->isChecked());

    window()->close();
    form.reset();
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(window(), nullptr);
    EXPECT_FALSE(menuItem("N8")->isChecked());
}

// Quitting by «Выход» or by the main window's close box while the window is open closes it
// with the program, which is not the user closing it: it opens again at the next start.
// (Ctrl+Q, where the desktop has it, triggers «Выход».)
TEST_F(Explanations, StaysOpenAfterQuitting)
{
    for (const bool byMenu : {true, false}) {
        SCOPED_TRACE(byMenu ? "«Выход»" : "close box");
        if (!window())
            open();
        ASSERT_TRUE(window()->isVisible());
        // The program's event loop runs until the quit ends it, as in the program.
        QTimer::singleShot(0, form.get(), [this, byMenu] {
            if (byMenu)
                chooseMenuItem("N1", "N6");
            else
                form->close();
        });
        QTimer stuck;
        stuck.callOnTimeout(qApp, [] { QCoreApplication::exit(1); });
        stuck.start(10000);
        ASSERT_EQ(QApplication::exec(), 0) << "the program did not quit";
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_NE(window(), nullptr);
        EXPECT_TRUE(window()->isVisible());
        EXPECT_TRUE(menuItem("N8")->isChecked());
    }
}

// Long sentences wrap within the window; no text is cut.
TEST_F(Explanations, TextsFitTheWindow)
{
    open();
    load("50 30 70 20 40 35");
    choose(Delete);
    typeKey(QStringLiteral("50"));
    for (int i = 0; i < 3; ++i)
        next();
    ASSERT_GT(text("Sentence").size(), 60) << "a sentence long enough to wrap";
    const auto expectTextsThatFit = [this] {
        window()->layout()->activate();
        for (QLabel *label : window()->findChildren<QLabel *>()) {
            if (!label->isVisibleTo(window()) || label->text().isEmpty())
                continue;
            SCOPED_TRACE(label->objectName().toStdString());
            EXPECT_LE(label->mapTo(window(), label->rect().bottomRight()).x(), window()->width());
            const QRect room = label->contentsRect();
            const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
            const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
            EXPECT_LE(needed.width(), room.width());
            EXPECT_LE(needed.height(), room.height());
        }
    };
    expectTextsThatFit();

    // Every operation's pseudocode, sentences and queue, some steps into a run.
    for (QAction *item : find<QMenu>("N21")->actions()) {
        if (!item->objectName().startsWith(QLatin1String("NOperation")))
            continue;
        SCOPED_TRACE(item->text().toStdString());
        item->trigger();
        if (keyField()->isEnabled())
            typeKey(QStringLiteral("40"));
        for (int i = 0; i < 3; ++i)
            next();
        expectTextsThatFit();
    }
}

// In a deep tree the view scrolls to the node each step looks at, by the least that shows it
// whole with a margin, and not at all while it is in view.
TEST_F(Explanations, ViewFollowsTheNodeTheStepLooksAt)
{
    load("-90 -80 -70 -60 -50 -40 -30 -20 -10 0 10 20"); // a chain of 12 levels
    choose(Find);
    typeKey(QStringLiteral("20"));
    QScrollBar *vertical = scrollBox()->verticalScrollBar();
    QScrollBar *horizontal = scrollBox()->horizontalScrollBar();
    const int viewportHeight = scrollBox()->viewport()->height();
    constexpr int margin = 15 + 35;
    int expected = 0;
    for (int depth = 0; depth < 12; ++depth) {
        next();
        const int y = 30 + 70 * depth;
        // Wholly in view: no scrolling. Otherwise the least that shows it with the margin.
        if (y + 15 > expected + viewportHeight || y - 15 < expected)
            expected = std::min(y + margin - viewportHeight, vertical->maximum());
        EXPECT_EQ(vertical->value(), expected) << "step at depth " << depth;
        EXPECT_EQ(horizontal->value(), 0);
        // The node looked at is red and in view.
        const QPoint centre = paintBox()->mapTo(scrollBox()->viewport(), QPoint(0, y));
        EXPECT_GE(centre.y() - 15, 0);
        EXPECT_LE(centre.y() + 15, viewportHeight);
    }
    next(); // the target, the same node: nothing scrolls
    EXPECT_EQ(vertical->value(), expected);
    back(); // the same node again, visited
    EXPECT_EQ(vertical->value(), expected);

    // Back up the chain: the view follows upwards by the least that shows each node.
    for (int depth = 10; depth >= 0; --depth) {
        back();
        const int y = 30 + 70 * depth;
        if (y - 15 < expected)
            expected = std::max(y - margin, 0);
        EXPECT_EQ(vertical->value(), expected) << "back at depth " << depth;
    }
}

// A wide tree: the nodes a find looks at, off to the right, come into view.
TEST_F(Explanations, ViewFollowsSideways)
{
    QFile example(QStringLiteral(KRONOLIS_SOURCE_DIR "/data/examples/random-40.btf"));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    load(example.readAll());
    choose(Find);
    typeKey(QStringLiteral("40")); // 19, 50, 36, 37: then the empty right subtree of 37
    QScrollBar *horizontal = scrollBox()->horizontalScrollBar();
    ASSERT_GT(horizontal->maximum(), 0);
    for (int press = 0; press < 4; ++press) {
        next();
        const QImage seen = visiblePicture();
        int red = 0;
        for (int y = 0; y < seen.height(); y += 2)
            for (int x = 0; x < seen.width(); x += 2)
                red += seen.pixelColor(x, y) == Red;
        EXPECT_GT(red, 40) << "press " << press << ": the node looked at is in view";
    }
    EXPECT_GT(horizontal->value(), 0);
}

// The marks that do not rely on colour: off at first, so the picture is as always; on, a
// visited node has a thick outline and the target a second ring.
TEST_F(Explanations, MarksThatDoNotRelyOnColour)
{
    load("50 30 70");
    choose(Find);
    typeKey(QStringLiteral("30"));
    next();
    const QImage plain = shown();
    EXPECT_TRUE(HasColour(plain, 412 - 14, 30, Red)) << "the fill reaches next to the outline";
    EXPECT_FALSE(menuItem("N9")->isChecked());

    menuItem("N9")->trigger();
    const QImage visited = shown();
    EXPECT_TRUE(HasColour(visited, 412 - 14, 30, Black)) << "a thick outline";
    EXPECT_TRUE(HasColour(visited, 412, 30 + 8, Red)) << "the fill inside stays";
    EXPECT_TRUE(HasColour(visited, 206 - 13, 100, Silver)) << "plain nodes are as before";

    next();
    next(); // the target 30
    const QImage target = shown();
    EXPECT_TRUE(HasColour(target, 206, 100 + 8, Green));
    int ring = 0; // black pixels of the ring, just outside the circle's outline
    for (int x = 206 - 22; x <= 206 + 22; ++x)
        for (int y = 100 - 22; y <= 100 + 22; ++y) {
            const int dx = x - 206, dy = y - 100;
            const int d2 = dx * dx + dy * dy;
            if (d2 >= 18 * 18 && d2 <= 20 * 20)
                ring += target.pixelColor(x, y) == Black;
        }
    EXPECT_GT(ring, 40);

    menuItem("N9")->trigger();
    EXPECT_TRUE(HasColour(shown(), 206 - 14, 100, Green)) << "off again: colour alone";
}

// «Границы поддеревьев»: off at first; chosen from the menu, the interval of each place on the
// step's way stands beside it in the picture, and the choice is kept for the next run.
TEST_F(Explanations, SubtreeBoundsStandBesideTheNodesOnTheWay)
{
    // Pixels of the intervals' ink beside 40 at (309, 170), a right child: on its right.
    const auto inkBesideForty = [this] {
        const QImage picture = shown(QRect(331, 165, 56, 14));
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                n += picture.pixelColor(x, y).blue() - picture.pixelColor(x, y).red() > 60;
        return n;
    };
    const auto findThirtyFiveUpToForty = [this] {
        load("50 30 70 20 40");
        choose(Find);
        typeKey(QStringLiteral("35"));
        next();
        next();
        next();
    };
    findThirtyFiveUpToForty();
    EXPECT_FALSE(menuItem("N20")->isChecked());
    EXPECT_EQ(inkBesideForty(), 0);
    const QImage before = shown();

    chooseMenuItem("N7", "N20");
    EXPECT_TRUE(menuItem("N20")->isChecked());
    EXPECT_GT(inkBesideForty(), 20);
    EXPECT_EQ(shown().copy(294, 155, 30, 30), before.copy(294, 155, 30, 30)) << "40 itself";

    form.reset(); // the program ends
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_TRUE(menuItem("N20")->isChecked());
    findThirtyFiveUpToForty();
    EXPECT_GT(inkBesideForty(), 20);

    chooseMenuItem("N7", "N20");
    EXPECT_FALSE(menuItem("N20")->isChecked());
    EXPECT_EQ(inkBesideForty(), 0);
}

} // namespace
