/*
 * Checks the main window from outside: its state when it opens, its menus and shortcuts, control
 * layout, tab order and picture sizes. Tests on the MainWindow fixture click and type through its
 * helpers, then read widget properties or the shown picture back, so each result passes through
 * the window's own handlers. Controls are looked up by object name, which makes those names part
 * of what is tested. The shortcut scheme and the error box texts are plain functions and are
 * tested without a window. Expected sizes are exact pixels, and the window's position is worked
 * out for a screen of 800 x 800.
 */
#include "MainWindowFixture.h"
#include "NodeColours.h"
#include "OperationShortcut.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>

#include <cmath>

namespace {

using MainWindow = MainWindowTest;

TEST_F(MainWindow, StartsInItsStartingState)
{
    TForm1 &f = *form;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Кронолис"));
    EXPECT_EQ(f.centralWidget()->size(), QSize(851, 651));
    // At (245, 223) where the screen allows; the offscreen platform's screen of 800 x 800 is
    // narrower than the window, which keeps to its left edge and moves up just enough (more
    // screens in ScreensTest).
    ASSERT_EQ(f.screen()->availableGeometry(), QRect(0, 0, 800, 800));
    // From y = 223 the 651 rows of content alone would end at 874, past the screen's 800, so the
    // top becomes 800 minus the frame's height. The 851 columns cannot fit into 800 at all, which
    // leaves x at 0.
    EXPECT_EQ(f.frameGeometry().topLeft(), QPoint(0, 800 - f.frameGeometry().height()));
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    // Equal minimum and maximum sizes are what keeps the user from resizing the window, in step
    // with the missing maximize button.
    EXPECT_EQ(f.minimumSize(), f.maximumSize());

    EXPECT_TRUE(button("Button1")->isEnabled());
    EXPECT_TRUE(button("Button2")->isEnabled());
    EXPECT_TRUE(shrinkBox()->isEnabled());
    EXPECT_FALSE(shrinkBox()->isChecked());
    EXPECT_TRUE(find<QMenuBar>("MainMenu1")->isEnabled());

    // From here on come the controls that wait for a tree or a chosen operation: they exist from
    // the start, but disabled or hidden. An ItemIndex of -1 means that no operation is chosen.
    EXPECT_FALSE(actions()->isEnabled());
    EXPECT_EQ(actions()->ItemIndex(), -1);
    EXPECT_FALSE(keyField()->isEnabled());
    EXPECT_EQ(keyField()->text(), QString());
    EXPECT_EQ(keyField()->maxLength(), 2);
    EXPECT_FALSE(inOrderLine()->isEnabled());
    EXPECT_TRUE(inOrderLine()->isReadOnly());
    EXPECT_EQ(inOrderLine()->text(), QString());
    EXPECT_FALSE(button("Button3")->isEnabled());
    EXPECT_FALSE(button("Button4")->isEnabled());
    EXPECT_FALSE(button("Button5")->isEnabled());
    EXPECT_EQ(button("Button5")->text(), QStringLiteral("Авто"));
    QSlider *slider = paceSlider();
    EXPECT_FALSE(slider->isVisible());
    EXPECT_EQ(slider->value(), 100);
    EXPECT_EQ(slider->minimum(), 100);
    EXPECT_EQ(slider->maximum(), 1000);
    EXPECT_EQ(slider->tickInterval(), 20);
    EXPECT_EQ(label("Label1")->text(), QString());
    EXPECT_EQ(label("Label2")->text(), QString());
    EXPECT_FALSE(timer()->isActive());
    EXPECT_EQ(timer()->interval(), 100);
    EXPECT_FALSE(button("Button7")->isVisible());

    // Nothing is drawn before a tree is: the picture is white, 822 x 449.
    EXPECT_EQ(shownSize(), QSize(822, 449));
    // QImage's comparison takes images of different formats as unequal, so the shown picture is
    // converted to the format of this one before the two are compared.
    QImage white(822, 449, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(shown().convertToFormat(QImage::Format_RGB32), white);
    EXPECT_FALSE(scrollBox()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scrollBox()->verticalScrollBar()->isVisible());

    // The file chooser offers the one filter of tree files; cancelled, it changes nothing.
    click(button("Button2"));
    // The fixture counts the chooser's calls and keeps the filter it was given, so a second call
    // from one click would fail here as well.
    EXPECT_EQ(chooserCalls, 1);
    EXPECT_EQ(chooserFilter, QStringLiteral("Файлы с примерами деревьев (*.btf)"));
    EXPECT_FALSE(actions()->isEnabled());
    EXPECT_EQ(shownSize(), QSize(822, 449));
}

TEST_F(MainWindow, MenuHoldsItsItems)
{
    QMenu *file = find<QMenu>("N1");
    QMenu *view = find<QMenu>("N7");
    QMenu *action = find<QMenu>("N21");
    QMenu *help = find<QMenu>("N2");
    EXPECT_EQ(file->title(), QStringLiteral("Файл"));
    EXPECT_EQ(view->title(), QStringLiteral("Вид"));
    EXPECT_EQ(action->title(), QStringLiteral("Действие"));
    EXPECT_EQ(help->title(), QStringLiteral("Справка"));
    QMenu *edit = find<QMenu>("N17");
    // Comparing the lists of menu actions checks both the set of menus and their order from left
    // to right; a menu added to the bar has to be added here too.
    EXPECT_EQ(find<QMenuBar>("MainMenu1")->actions(),
              (QList<QAction *>{file->menuAction(), edit->menuAction(), view->menuAction(),
                                action->menuAction(), find<QMenu>("N22")->menuAction(),
                                help->menuAction()}));
    // The items' names in order, "-" for a separator.
    const auto names = [](const QMenu *menu) {
        // An item without an object name would leave an empty word, seen as two spaces in a row,
        // so a forgotten name fails the comparison as well.
        QStringList items;
        for (const QAction *item : menu->actions())
            items << (item->isSeparator() ? QStringLiteral("-") : item->objectName());
        return items.join(u' ');
    };
    EXPECT_EQ(names(file), QStringLiteral("N12 N13 N5 N10 N11 - N14 N26 N27 N15 N16 N25 - N6"));
    EXPECT_EQ(names(edit), QStringLiteral("N18 N19"));
    EXPECT_EQ(names(view), QStringLiteral("N8 N9 N20 NSmoothTransitions - N28"));
    EXPECT_EQ(help->actions(), (QList<QAction *>{menuItem("N3"), menuItem("N4")}));
    EXPECT_EQ(menuItem("N5")->text(), QStringLiteral("Загрузить"));
    EXPECT_EQ(menuItem("N10")->text(), QStringLiteral("Сохранить дерево…"));
    EXPECT_EQ(menuItem("N11")->text(), QStringLiteral("Сохранить рисунок…"));
    EXPECT_EQ(menuItem("N6")->text(), QStringLiteral("Выход"));
    EXPECT_EQ(menuItem("N3")->text(), QStringLiteral("Помощь"));
    EXPECT_EQ(menuItem("N4")->text(), QStringLiteral("О программе"));
    EXPECT_EQ(menuItem("N20")->text(), QStringLiteral("Границы поддеревьев"));
    EXPECT_TRUE(menuItem("N20")->isCheckable());
    EXPECT_FALSE(menuItem("N20")->isChecked()) << "off until the user chooses it";
    EXPECT_EQ(menuItem("NSmoothTransitions")->text(), QStringLiteral("Плавные переходы"));
    EXPECT_TRUE(menuItem("NSmoothTransitions")->isCheckable());
    EXPECT_TRUE(menuItem("NSmoothTransitions")->isChecked()) << "on until the user turns it off";
    // The menu's usual shortcuts only; the window's controls have none.
    const std::pair<const char *, QKeySequence> shortcuts[] = {
        {"N5", QKeySequence::Open},         {"N10", QKeySequence::Save}, {"N11", QKeySequence()},
        {"N6", QKeySequence::Quit},         {"N8", QKeySequence()},      {"N9", QKeySequence()},
        {"N3", QKeySequence::HelpContents}, {"N4", QKeySequence()},      {"N20", QKeySequence()},
        {"N28", QKeySequence(Qt::Key_F5)},
    };
    // An empty QKeySequence in the table demands that the item has no shortcut. The standard keys
    // are resolved by Qt for the platform the test runs on, so both sides of the comparison follow
    // it.
    for (const auto &[name, shortcut] : shortcuts)
        EXPECT_EQ(menuItem(name)->shortcut(), shortcut) << name;

    // «Действие»: every operation in its group, each with a shortcut of its own, then the
    // replacement for Delete; nothing chosen yet. The eleven first operations as they stand;
    // any added since after them, by its row and the shortcut scheme.
    QStringList items;
    // Each item becomes its caption, a space and its shortcut. The space is there even when the
    // shortcut is empty, which is why the two replacement items are expected with a trailing
    // space.
    for (QAction *item : action->actions())
        items << (item->isSeparator() ? QStringLiteral("-")
                                      : item->text() + QLatin1Char(' ') +
                                            item->shortcut().toString(QKeySequence::PortableText));
    QStringList expected = {"Добавить Ctrl+Alt+1",
                            "Удалить Ctrl+Alt+2",
                            "Найти Ctrl+Alt+3",
                            "-",
                            "Инфиксный обход Ctrl+Alt+4",
                            "Прямой обход Ctrl+Alt+5",
                            "Обратный обход Ctrl+Alt+6",
                            "Обход в ширину Ctrl+Alt+7",
                            "-",
                            "Минимум Ctrl+Alt+8",
                            "Максимум Ctrl+Alt+9",
                            "Следующий ключ Ctrl+Alt+0",
                            "Предыдущий ключ Ctrl+Alt+-"};
    const std::span<const Operation> all = Operations();
    // Starts at index 11, just past the eleven operations written out above, and compares each
    // row's group with the row before it. The first comparison is of rows 11 and 10, so a new
    // operation that stays in the group of «Предыдущий ключ» gets no separator, and one that opens
    // a group does.
    for (std::size_t i = 11; i < all.size(); ++i) {
        if (Row(all[i]).menuGroup != Row(all[i - 1]).menuGroup)
            expected << QStringLiteral("-");
        expected << QString::fromUtf8(Row(all[i]).caption) + QLatin1Char(' ') +
                        QString::fromStdString(ShortcutAt(i));
    }
    expected << QStringLiteral("-") << QStringLiteral("Удалять с заменой на предшественника ")
             << QStringLiteral("Удалять с заменой на преемника ");
    EXPECT_EQ(items, expected);
    for (QAction *item : action->actions()) {
        EXPECT_TRUE(item->isSeparator() || item->isCheckable());
        // One item alone starts checked, the replacement by the predecessor; operations,
        // separators and the replacement by the successor must all be unchecked.
        EXPECT_EQ(item->isChecked(), item->objectName() == "NDeleteByPredecessor")
            << item->text().toStdString();
    }
    // Qt gives a button a shortcut by itself when its caption has an ampersand before a letter, so
    // this also catches a mnemonic slipped into a caption. Radio buttons and check boxes are
    // covered too, being QAbstractButtons.
    for (QAbstractButton *control : form->findChildren<QAbstractButton *>())
        EXPECT_TRUE(control->shortcut().isEmpty()) << control->objectName().toStdString();
}

// Every shortcut the operations can have reads as one key sequence, which writes it back the
// same: the menu shows the scheme's own text.
TEST(OperationShortcuts, EachIsOneKeySequence)
{
    // Places 0 to 23 must each give a usable key; 24 is the first place past them, and its text
    // must read as no shortcut at all.
    for (std::size_t place = 0; place < 24; ++place) {
        const QString text = QString::fromStdString(ShortcutAt(place));
        const QKeySequence shortcut(text, QKeySequence::PortableText);
        // A text with a comma, such as "Ctrl+K, 1", would read as two key presses in a row and
        // give a count of 2.
        EXPECT_EQ(shortcut.count(), 1) << text.toStdString();
        EXPECT_EQ(shortcut.toString(QKeySequence::PortableText), text);
    }
    EXPECT_TRUE(QKeySequence(QString::fromStdString(ShortcutAt(24))).isEmpty());
}

// Whichever menu an item is in, and whether its key is the platform's usual one or the table's,
// a shortcut chooses one item.
TEST_F(MainWindow, NoTwoMenuItemsShareAShortcut)
{
    QMap<QString, QString> owners; // by the shortcut, the item that has it
    // The search goes down the whole object tree under the menu bar, so actions of nested menus
    // are compared with each other too. Those without a shortcut are skipped, or they would all
    // clash on the empty text.
    for (const QAction *item : find<QMenuBar>("MainMenu1")->findChildren<QAction *>()) {
        if (item->shortcut().isEmpty())
            continue;
        const QString keys = item->shortcut().toString(QKeySequence::PortableText);
        EXPECT_FALSE(owners.contains(keys))
            << keys.toStdString() << ": " << owners.value(keys).toStdString() << " and "
            << item->objectName().toStdString();
        // On a clash the later item replaces the earlier one, so a third item with the same keys
        // is reported against the second.
        owners.insert(keys, item->objectName());
    }
    // Guards against an empty pass: had the search found no actions, the loop would have had
    // nothing to compare and the test would succeed.
    EXPECT_TRUE(owners.contains(QStringLiteral("Ctrl+T")) && owners.contains(QStringLiteral("F1")));
}

struct Placement
{
    const char *name;
    // Relative to the control's parent widget, as QWidget::geometry() gives it, not to the window;
    // hence values such as the -16 of Button7.
    QRect geometry;
};

TEST_F(MainWindow, ControlsStandWhereTheLayoutPutsThemAndTheirTextsFit)
{
    const Placement table[] = {
        {"GroupBox2", {8, 8, 233, 121}},    {"Button1", {136, 32, 75, 57}},
        {"Button2", {16, 32, 75, 57}},      {"GroupBox3", {248, 8, 593, 121}},
        {"Button3", {496, 16, 75, 25}},     {"Button4", {288, 16, 75, 25}},
        {"Button5", {392, 16, 75, 25}},     {"RadioGroup1", {8, 24, 129, 81}},
        {"Edit1", {160, 64, 65, 21}},       {"CheckBox1", {320, 48, 225, 17}},
        {"TrackBar1", {288, 72, 289, 33}},  {"Button7", {824, -16, 19, 25}},
        {"ScrollBox1", {8, 136, 833, 457}}, {"Edit2", {8, 624, 833, 21}},
    };
    for (const Placement &place : table)
        EXPECT_EQ(find(place.name)->geometry(), place.geometry) << place.name;
    EXPECT_EQ(paintBox()->pos(), QPoint(0, 0));

    // Labels are sized to their text from their top-left corner.
    EXPECT_EQ(label("Label2")->pos(), QPoint(504, 600));
    EXPECT_EQ(label("Label3")->pos(), QPoint(8, 608));
    EXPECT_EQ(label("Label1")->pos(), QPoint(384, 104));
    EXPECT_EQ(label("Label4")->pos(), QPoint(144, 40));
    EXPECT_EQ(label("Label3")->text(), QStringLiteral("Результат инфиксного обхода"));
    EXPECT_EQ(label("Label4")->text(), QStringLiteral("Значение элемента"));

    // No text is wider than its control, whatever caption it may take.
    const QFontMetrics metrics(form->font());
    // `chrome` is the width in pixels kept for what surrounds the text, such as a frame or a check
    // mark. Button1 is 75 wide with 6 kept, so its caption may take 69. The measure uses the
    // form's font and holds for controls that share it.
    auto fits = [&](QWidget *control, const QString &text, int chrome) {
        EXPECT_LE(metrics.horizontalAdvance(text) + chrome, control->width()) << text.toStdString();
    };
    for (const char *name : {"Button1", "Button2", "Button3", "Button4"})
        fits(button(name), button(name)->text(), 6);
    // The button shows the shorter «Авто» at the start, so its other caption is measured by its
    // text rather than read from the button.
    fits(button("Button5"), QStringLiteral("По шагам"), 6);
    fits(shrinkBox(), shrinkBox()->text(), 20);
    RadioGroup *choice = actions();
    for (int i = 0; i < choice->count(); ++i)
        fits(choice->item(i), choice->item(i)->text(), 20);
    fits(choice, choice->title(), 10);
    for (const char *name : {"GroupBox2", "GroupBox3"})
        fits(find<QGroupBox>(name), find<QGroupBox>(name)->title(), 10);
    fits(keyField(), QStringLiteral("-99"), 6);
    // The result message fits the window right of the status label's place.
    const int widest = metrics.horizontalAdvance(QString::fromUtf8(Messages::Duplicate));
    EXPECT_LE(label("Label2")->x() + widest, TForm1::ClientWidth);
    EXPECT_LE(label("Label3")->x() + label("Label3")->width(), TForm1::ClientWidth);
    // Label1 is held to the width of GroupBox3, not of the window: from x = 384 in a box 593 wide,
    // its text has 209 pixels.
    EXPECT_LE(label("Label1")->x() +
                  metrics.horizontalAdvance(QStringLiteral("Время между шагами")),
              find("GroupBox3")->width());
}

TEST_F(MainWindow, TabOrderFollowsTheControls)
{
    // Tab passes over disabled controls, so a tree is made and an operation chosen first; at the
    // start most of the expected stops would be skipped.
    click(button("Button1"));
    choose(Insert);
    button("Button1")->setFocus();
    QWidget *expected[] = {button("Button2"), button("Button3"),  button("Button4"),
                           button("Button5"), actions()->item(0), keyField(),
                           shrinkBox()};
    // Each Tab goes to whatever has the focus now, so the stops depend on one another: after one
    // wrong stop the later ones are likely to fail too, and the first failure is the one to read.
    // The radio group counts as a single stop.
    for (QWidget *w : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w) << w->objectName().toStdString();
    }
}

TEST_F(MainWindow, DisabledControlsIgnoreClicksAtStart)
{
    next();
    back();
    QTest::mouseClick(actions()->item(2), Qt::LeftButton);
    // The key events go straight to the field without a click for focus; a disabled widget drops
    // them, so the text must stay empty.
    QTest::keyClicks(keyField(), QStringLiteral("5"));
    EXPECT_EQ(actions()->ItemIndex(), -1);
    EXPECT_EQ(keyField()->text(), QString());
    EXPECT_EQ(label("Label2")->text(), QString());
    EXPECT_EQ(shownSize(), QSize(822, 449)) << "nothing was drawn";
    EXPECT_TRUE(errors.isEmpty());
}

struct ViewRow
{
    const char *name;
    std::vector<int> keys; // inserted through the window
    // The picture's size with the shrink box unchecked; `shrunk` is its size with the box checked.
    QSize natural;
    QSize shrunk;
    // Speaks of the natural size only: the shrunk view must never show a horizontal scroll bar,
    // whatever the row.
    bool scrollBars;
};

class PictureView : public MainWindowTest, public testing::WithParamInterface<ViewRow>
{};

TEST_P(PictureView, BothViewsHaveTheirSizes)
{
    const ViewRow &row = GetParam();
    // The row with no keys and the starting size of 822 x 449 is the window before any tree, so
    // nothing is built for it. An empty tree has no keys either, but its picture is 825 wide, and
    // that tells the two apart.
    if (!row.keys.empty() || row.natural != QSize(822, 449))
        buildTree(row.keys);
    EXPECT_EQ(shownSize(), row.natural);
    // Polled rather than read once, since the scroll box may bring its bars up to date only when
    // pending events are handled.
    QTRY_COMPARE(scrollBox()->horizontalScrollBar()->isVisible(), row.scrollBars);
    const QImage natural = shown();

    click(shrinkBox());
    EXPECT_EQ(shownSize(), row.shrunk);
    QTRY_VERIFY(!scrollBox()->horizontalScrollBar()->isVisible());

    click(shrinkBox());
    EXPECT_EQ(shownSize(), row.natural);
    // Switching the shrunk view on and off must bring back the same pixels, not merely the same
    // size.
    EXPECT_EQ(shown(), natural);
}

// Keys in rising order, 1 to n: in a search tree without balancing each goes to the right of the
// one before, so n keys make n levels, the deepest tree for their number. For n = 0 the list is
// empty.
std::vector<int> chain(int n)
{
    std::vector<int> keys;
    for (int k = 1; k <= n; ++k)
        keys.push_back(k);
    return keys;
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PictureView,
    testing::Values(ViewRow{"AtStart", {}, {822, 449}, {825, 451}, false},
                    ViewRow{"EmptyTree", {}, {825, 449}, {825, 449}, false},
                    ViewRow{"FourLevels", chain(4), {825, 449}, {825, 449}, false},
                    ViewRow{"FiveLevels", chain(5), {960, 449}, {825, 386}, true},
                    ViewRow{"SixLevels", chain(6), {1920, 450}, {825, 193}, true},
                    ViewRow{"SevenLevels", chain(7), {3840, 520}, {825, 112}, true}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(MainWindow, ShrunkViewCopiesEveryRowAndColumnFromThePicture)
{
    // The path 50, 70, 80, 90, 95 makes five levels, so the picture is 960 x 449 and its shrunk
    // view 825 x 386.
    buildTree({50, 30, 70, 20, 40, 60, 80, 90, 95});
    click(shrinkBox());
    const QImage view = shown();
    ASSERT_EQ(view.size(), QSize(825, 386));
    // The root of the 960-wide picture sits at (480, 30): shrunk to (412, 26).
    EXPECT_TRUE(HasColour(view, 480 * 825 / 960 - 8, 26, Silver));
    // Below the shrunk picture the scroll box's own background shows.
    const QImage box = scrollBox()->viewport()->grab().toImage();
    // The shrunk picture ends at row 385, so row 420 lies below it yet still within the scroll
    // box, which is 457 high.
    EXPECT_EQ(box.pixelColor(400, 420), form->palette().color(QPalette::Window));
}

// The last character alone decides, and it is not trimmed first: the text ending in a space stays
// as it is. Cyrillic letters count as letters, and an empty text stays empty instead of becoming a
// lone full stop.
TEST(ErrorBoxRules, TextGainsAFullStopOnlyAfterLettersAndDigits)
{
    EXPECT_EQ(ErrorBoxText(QStringLiteral("'7 ' is not a valid integer value")),
              QStringLiteral("'7 ' is not a valid integer value."));
    EXPECT_EQ(ErrorBoxText(QStringLiteral("I/O error 21")), QStringLiteral("I/O error 21."));
    EXPECT_EQ(ErrorBoxText(QStringLiteral("Done.")), QStringLiteral("Done."));
    EXPECT_EQ(ErrorBoxText(QStringLiteral("(see above)")), QStringLiteral("(see above)"));
    EXPECT_EQ(ErrorBoxText(QStringLiteral("'' ")), QStringLiteral("'' "));
    EXPECT_EQ(ErrorBoxText(QStringLiteral("ошибка")), QStringLiteral("ошибка."));
    EXPECT_EQ(ErrorBoxText(QString()), QString());
}

// The expected title follows the name of the test executable, so renaming that program means
// changing the text here.
TEST(ErrorBoxRules, TitleIsTheProgramFileNameWithOneCapital)
{
    // This test program is "ui_MainWindowTest": the first letter keeps its case.
    EXPECT_EQ(ErrorBoxTitle(), QStringLiteral("ui_mainwindowtest"));
}

// The exit is chosen while automatic stepping is under way, so a run in progress must not keep the
// window open.
TEST_F(MainWindow, ExitMenuClosesTheWindowAtOnce)
{
    buildTree({5});
    choose(Find);
    click(button("Button5")); // automatic stepping runs
    chooseMenuItem("N1", "N6");
    EXPECT_FALSE(form->isVisible());
}

} // namespace
