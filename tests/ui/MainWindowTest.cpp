#include "MainWindowFixture.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include <cmath>

namespace {

using MainWindow = MainWindowTest;

TEST_F(MainWindow, StartsInItsStartingState)
{
    TForm1 &f = *form;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Кронолис"));
    EXPECT_EQ(f.centralWidget()->size(), QSize(851, 651));
    EXPECT_EQ(f.pos(), QPoint(245, 223));
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(f.minimumSize(), f.maximumSize());

    EXPECT_TRUE(f.Button1->isEnabled());
    EXPECT_TRUE(f.Button2->isEnabled());
    EXPECT_TRUE(f.CheckBox1->isEnabled());
    EXPECT_FALSE(f.CheckBox1->isChecked());
    EXPECT_TRUE(f.MainMenu1->isEnabled());

    EXPECT_FALSE(f.RadioGroup1->isEnabled());
    EXPECT_EQ(f.RadioGroup1->ItemIndex(), -1);
    EXPECT_FALSE(f.Edit1->isEnabled());
    EXPECT_EQ(f.Edit1->text(), QString());
    EXPECT_EQ(f.Edit1->maxLength(), 2);
    EXPECT_FALSE(f.Edit2->isEnabled());
    EXPECT_TRUE(f.Edit2->isReadOnly());
    EXPECT_EQ(f.Edit2->text(), QString());
    EXPECT_FALSE(f.Button3->isEnabled());
    EXPECT_FALSE(f.Button4->isEnabled());
    EXPECT_FALSE(f.Button5->isEnabled());
    EXPECT_EQ(f.Button5->text(), QStringLiteral("Авто"));
    EXPECT_FALSE(f.TrackBar1->isVisible());
    EXPECT_EQ(f.TrackBar1->value(), 100);
    EXPECT_EQ(f.TrackBar1->minimum(), 100);
    EXPECT_EQ(f.TrackBar1->maximum(), 1000);
    EXPECT_EQ(f.TrackBar1->tickInterval(), 20);
    EXPECT_EQ(f.Label1->text(), QString());
    EXPECT_EQ(f.Label2->text(), QString());
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_EQ(f.Timer1->interval(), 100);
    EXPECT_FALSE(f.Button7->isVisible());
    EXPECT_EQ(f.OpenDialog1.Filter, QStringLiteral("Файлы с примерами деревьев (*.btf)|*.btf"));

    EXPECT_EQ(f.Tree.Root, nullptr);
    EXPECT_EQ(f.History.StepCount(), 1);
    EXPECT_EQ(f.History.StepPos, 0);
    EXPECT_EQ(f.Action, 0);
    EXPECT_FALSE(f.Prepared);
    EXPECT_FALSE(f.AutoMode);
    EXPECT_EQ(f.Tree.ResultMessage, "");

    EXPECT_EQ(picture().size(), QSize(822, 449));
    EXPECT_EQ(shownSize(), QSize(822, 449));
    QImage white(822, 449, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(picture(), white);
    EXPECT_EQ(shown().convertToFormat(QImage::Format_RGB32), white);
    EXPECT_FALSE(f.ScrollBox1->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(f.ScrollBox1->verticalScrollBar()->isVisible());
}

TEST_F(MainWindow, MenuHoldsItsItems)
{
    TForm1 &f = *form;
    EXPECT_EQ(f.N1->title(), QStringLiteral("Файл"));
    EXPECT_EQ(f.N2->title(), QStringLiteral("Справка"));
    EXPECT_EQ(f.N1->actions(), (QList<QAction *>{f.N5, f.N6}));
    EXPECT_EQ(f.N2->actions(), (QList<QAction *>{f.N3, f.N4}));
    EXPECT_EQ(f.N5->text(), QStringLiteral("Загрузить"));
    EXPECT_EQ(f.N6->text(), QStringLiteral("Выход"));
    EXPECT_EQ(f.N3->text(), QStringLiteral("Помощь"));
    EXPECT_EQ(f.N4->text(), QStringLiteral("О программе"));
    for (QAction *item : {f.N3, f.N4, f.N5, f.N6})
        EXPECT_TRUE(item->shortcut().isEmpty());
}

struct Placement
{
    const char *name;
    QRect geometry;
};

TEST_F(MainWindow, ControlsStandWhereTheLayoutPutsThemAndTheirTextsFit)
{
    TForm1 &f = *form;
    const std::vector<std::pair<QWidget *, Placement>> table = {
        {f.GroupBox2, {"GroupBox2", {8, 8, 233, 121}}},
        {f.Button1, {"Button1", {136, 32, 75, 57}}},
        {f.Button2, {"Button2", {16, 32, 75, 57}}},
        {f.GroupBox3, {"GroupBox3", {248, 8, 593, 121}}},
        {f.Button3, {"Button3", {496, 16, 75, 25}}},
        {f.Button4, {"Button4", {288, 16, 75, 25}}},
        {f.Button5, {"Button5", {392, 16, 75, 25}}},
        {f.RadioGroup1, {"RadioGroup1", {8, 24, 129, 81}}},
        {f.Edit1, {"Edit1", {160, 64, 65, 21}}},
        {f.CheckBox1, {"CheckBox1", {320, 48, 225, 17}}},
        {f.TrackBar1, {"TrackBar1", {288, 72, 289, 33}}},
        {f.Button7, {"Button7", {824, -16, 19, 25}}},
        {f.ScrollBox1, {"ScrollBox1", {8, 136, 833, 457}}},
        {f.Edit2, {"Edit2", {8, 624, 833, 21}}},
    };
    for (const auto &[widget, place] : table)
        EXPECT_EQ(widget->geometry(), place.geometry) << place.name;
    EXPECT_EQ(f.PaintBox1->pos(), QPoint(0, 0));

    // Labels are sized to their text from their top-left corner.
    EXPECT_EQ(f.Label2->pos(), QPoint(504, 600));
    EXPECT_EQ(f.Label3->pos(), QPoint(8, 608));
    EXPECT_EQ(f.Label1->pos(), QPoint(384, 104));
    EXPECT_EQ(f.Label4->pos(), QPoint(144, 40));
    EXPECT_EQ(f.Label3->text(), QStringLiteral("Результат инфиксного обхода"));
    EXPECT_EQ(f.Label4->text(), QStringLiteral("Значение элемента"));

    // No text is wider than its control, whatever caption it may take.
    const QFontMetrics metrics(f.font());
    auto fits = [&](QWidget *control, const QString &text, int chrome) {
        EXPECT_LE(metrics.horizontalAdvance(text) + chrome, control->width()) << text.toStdString();
    };
    for (QAbstractButton *button : {f.Button1, f.Button2, f.Button3, f.Button4})
        fits(button, button->text(), 6);
    fits(f.Button5, QStringLiteral("По шагам"), 6);
    fits(f.CheckBox1, f.CheckBox1->text(), 20);
    for (int i = 0; i < f.RadioGroup1->count(); ++i)
        fits(f.RadioGroup1->item(i), f.RadioGroup1->item(i)->text(), 20);
    fits(f.RadioGroup1, f.RadioGroup1->title(), 10);
    fits(f.GroupBox2, f.GroupBox2->title(), 10);
    fits(f.GroupBox3, f.GroupBox3->title(), 10);
    fits(f.Edit1, QStringLiteral("-99"), 6);
    // The result message fits the window right of the status label's place.
    const int widest = metrics.horizontalAdvance(QString::fromUtf8(Messages::Duplicate));
    EXPECT_LE(f.Label2->x() + widest, TForm1::ClientWidth);
    EXPECT_LE(f.Label3->x() + f.Label3->width(), TForm1::ClientWidth);
    EXPECT_LE(f.Label1->x() + metrics.horizontalAdvance(QStringLiteral("Время между шагами")),
              f.GroupBox3->width());
}

TEST_F(MainWindow, TabOrderFollowsTheControls)
{
    TForm1 &f = *form;
    click(f.Button1);
    choose(Insert);
    f.Button1->setFocus();
    QWidget *expected[] = {f.Button2, f.Button3,  f.Button4, f.Button5, f.RadioGroup1->item(0),
                           f.Edit1,   f.CheckBox1};
    for (QWidget *w : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w) << w->objectName().toStdString();
    }
}

TEST_F(MainWindow, DisabledControlsIgnoreClicksAtStart)
{
    next();
    back();
    QTest::mouseClick(form->RadioGroup1->item(2), Qt::LeftButton);
    QTest::keyClicks(form->Edit1, QStringLiteral("5"));
    EXPECT_EQ(form->History.StepCount(), 1);
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), -1);
    EXPECT_EQ(form->Edit1->text(), QString());
    EXPECT_TRUE(errors.isEmpty());
}

struct ViewRow
{
    const char *name;
    std::vector<int> keys; // inserted through the window
    QSize natural;
    QSize shrunk;
    bool scrollBars;
};

class PictureView : public MainWindowTest, public testing::WithParamInterface<ViewRow>
{};

TEST_P(PictureView, BothViewsHaveTheirSizes)
{
    const ViewRow &row = GetParam();
    if (!row.keys.empty() || row.natural != QSize(822, 449))
        buildTree(row.keys);
    EXPECT_EQ(shownSize(), row.natural);
    QTRY_COMPARE(form->ScrollBox1->horizontalScrollBar()->isVisible(), row.scrollBars);
    const QImage natural = shown();

    click(form->CheckBox1);
    EXPECT_EQ(shownSize(), row.shrunk);
    QTRY_VERIFY(!form->ScrollBox1->horizontalScrollBar()->isVisible());

    click(form->CheckBox1);
    EXPECT_EQ(shownSize(), row.natural);
    EXPECT_EQ(shown(), natural);
}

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
    buildTree({50, 30, 70, 20, 40, 60, 80, 90, 95});
    click(form->CheckBox1);
    const QImage view = shown();
    ASSERT_EQ(view.size(), QSize(825, 386));
    // The root of the 960-wide picture sits at (480, 30): shrunk to (412, 26).
    EXPECT_TRUE(HasColour(view, 480 * 825 / 960 - 8, 26, QColor(192, 192, 192)));
    // Below the shrunk picture the scroll box's own background shows.
    const QImage box = form->ScrollBox1->viewport()->grab().toImage();
    EXPECT_EQ(box.pixelColor(400, 420), form->palette().color(QPalette::Window));
}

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

TEST(ErrorBoxRules, TitleIsTheProgramFileNameWithOneCapital)
{
    // This test program is "ui_MainWindowTest": the first letter keeps its case.
    EXPECT_EQ(ErrorBoxTitle(), QStringLiteral("ui_mainwindowtest"));
}

TEST_F(MainWindow, ExitMenuClosesTheWindowAtOnce)
{
    buildTree({5});
    choose(Find);
    click(form->Button5); // automatic stepping runs
    form->N6->trigger();
    EXPECT_FALSE(form->isVisible());
}

} // namespace
