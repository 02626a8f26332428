#include "MainWindowFixture.h"
#include "TreeShape.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>

namespace {

const QColor Silver(192, 192, 192), Red(255, 0, 0), Green(25, 177, 0);
const std::vector<int> T = {50, 30, 70, 20, 40, 60, 80};

// Centres of the nodes of T in the picture.
const std::map<int, QPoint> centreOf = {{50, {412, 30}},  {30, {206, 100}}, {70, {618, 100}},
                                        {20, {103, 170}}, {40, {309, 170}}, {60, {515, 170}},
                                        {80, {721, 170}}};

class StepController : public MainWindowTest
{
protected:
    // Every node of T in the shown picture: the listed ones in their colours, others silver.
    void expectMarks(const std::map<int, QColor> &marked)
    {
        const QImage view = shown();
        for (const auto &[key, c] : centreOf) {
            const auto it = marked.find(key);
            EXPECT_TRUE(
                HasColour(view, c.x() - 10, c.y(), it == marked.end() ? Silver : it->second))
                << "node " << key;
        }
    }
    QString status() const { return form->Label2->text(); }
};

TEST_F(StepController, FindsAKeyStepByStepForwardAndBack)
{
    buildTree(T);
    choose(Find);
    typeKey(QStringLiteral("40"));
    EXPECT_EQ(form->History.StepPos, 0);

    next();
    EXPECT_EQ(form->History.StepCount(), 6);
    EXPECT_EQ(shownSize(), QSize(825, 449));
    expectMarks({{50, Red}});
    next();
    expectMarks({{30, Red}});
    next();
    expectMarks({{40, Red}});
    next();
    expectMarks({{40, Green}});
    EXPECT_EQ(status(), QString());
    next();
    EXPECT_EQ(status(), QString());
    EXPECT_EQ(form->History.StepPos, 5);

    back();
    expectMarks({{40, Red}});
    back();
    expectMarks({{30, Red}});
    back();
    expectMarks({{50, Red}});
    back();
    expectMarks({});
    EXPECT_EQ(form->History.StepPos, 1);
    back();
    EXPECT_EQ(form->History.StepPos, 1);
    expectMarks({});
}

struct Scenario
{
    const char *name;
    std::vector<int> tree;
    int action;
    const char *key;
    const char *presses; // N: "Далее", B: "Назад", R: the chosen action's item again
    int stepPos;
    const char *status;
    const char *inOrderLine;
    const char *treeAfter;
};

class Scenarios : public StepController, public testing::WithParamInterface<Scenario>
{};

TEST_P(Scenarios, EndAsTheOperationSays)
{
    const Scenario &s = GetParam();
    buildTree(s.tree);
    choose(s.action);
    if (*s.key)
        typeKey(QString::fromUtf8(s.key));
    for (const char *p = s.presses; *p; ++p) {
        if (*p == 'N')
            next();
        else if (*p == 'B')
            back();
        else
            choose(s.action);
    }
    EXPECT_EQ(form->History.StepPos, s.stepPos);
    EXPECT_EQ(status(), QString::fromUtf8(s.status));
    EXPECT_EQ(form->Edit2->text(), QString::fromUtf8(s.inOrderLine));
    EXPECT_EQ(Shape(form->Tree.Root.get()), s.treeAfter);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Ends, Scenarios,
    testing::Values(
        Scenario{"InsertIntoEmptyTree", {}, 0, "5", "N", 2, "", "", "5"},
        Scenario{"InsertIntoEmptyTreeThenMessage", {}, 0, "5", "NN", 2, "", "", "5"},
        Scenario{"InsertDuplicateShowsItsMessageAfterTheLastStep",
                 {5, 3},
                 0,
                 "3",
                 "NNN",
                 3,
                 "Элемент с данным ключом уже содержится в дереве",
                 "",
                 "5(3,.)"},
        Scenario{"DuplicateMessageOnlyAfterTheLastStep", {5, 3}, 0, "3", "NN", 3, "", "", "5(3,.)"},
        Scenario{"DeleteFromEmptyTreeAtOnce",
                 {},
                 1,
                 "7",
                 "N",
                 1,
                 "Удаляемый элемент в дереве не содержится",
                 "",
                 ""},
        Scenario{"FindMissingThenBackEmptiesStatus", {5}, 2, "9", "NNNB", 2, "", "", "5"},
        Scenario{"WalkListsKeys", {5, 3, 8}, 3, "", "NN", 3, "", "3  5  ", "5(3,8)"},
        Scenario{"WalkToTheEnd", {5, -3, 8}, 3, "", "NNNN", 4, "", "-3  5  8  ", "5(-3,8)"},
        Scenario{"WalkBackUnlists", {5, 3, 8}, 3, "", "NNNBB", 2, "", "3  ", "5(3,8)"},
        Scenario{"WalkBackToTheStart", {5, 3, 8}, 3, "", "NNNBBB", 1, "", "", "5(3,8)"},
        Scenario{"WalkOfEmptyTree", {}, 3, "", "NNN", 1, "", "", ""},
        Scenario{"BackRightAfterChoosing", {5}, 2, "5", "B", 0, "", "", "5"},
        Scenario{
            "ChosenActionAgainDoesNothing", {5, 3, 8}, 3, "", "NNR", 3, "", "3  5  ", "5(3,8)"},
        Scenario{"DeleteWithTwoChildren",
                 {50, 30, 70, 20, 40},
                 1,
                 "50",
                 "NNNNN",
                 5,
                 "",
                 "",
                 "40(30(20,.),70)"}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(StepController, PredecessorWalkShowsTwoRedNodes)
{
    buildTree(T);
    choose(Delete);
    typeKey(QStringLiteral("50"));
    next();
    expectMarks({{50, Green}});
    next();
    expectMarks({{50, Red}, {30, Red}});
    next();
    expectMarks({{50, Red}, {40, Red}});
    next();
    // The final step: 40 has moved into the root.
    EXPECT_TRUE(HasColour(shown(), 412 - 10, 30, Silver));
    EXPECT_EQ(Shape(form->History.Steps(form->History.StepPos).Snapshot.get()),
              "40(30(20,.),70(60,80))");
}

TEST_F(StepController, ChoosingAnActionDrawsTheLiveTreeAndResetsTheRun)
{
    buildTree(T);
    choose(Find);
    typeKey(QStringLiteral("45"));
    next();
    next();
    next();
    next();
    next();
    EXPECT_EQ(status(), QStringLiteral("Искомый элемент не найден"));
    choose(Walk);
    EXPECT_EQ(status(), QString());
    EXPECT_EQ(form->History.StepPos, 0);
    EXPECT_EQ(form->History.StepCount(), 2);
    EXPECT_FALSE(form->Prepared);
    EXPECT_FALSE(form->Edit1->isEnabled());
    EXPECT_TRUE(form->Edit2->isEnabled());
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("45"));
    expectMarks({});
    choose(Insert);
    EXPECT_TRUE(form->Edit1->isEnabled());
    EXPECT_FALSE(form->Edit2->isEnabled());
}

TEST_F(StepController, CreateKeepsTheStatusUntilAnActionIsChosen)
{
    buildTree({5});
    choose(Delete);
    typeKey(QStringLiteral("9"));
    next();
    next();
    const QString message = QStringLiteral("Удаляемый элемент в дереве не содержится");
    EXPECT_EQ(status(), message);
    click(form->Button1);
    EXPECT_EQ(status(), message);
    EXPECT_EQ(form->Tree.Root, nullptr);
    EXPECT_EQ(form->History.StepCount(), 2);
    EXPECT_EQ(form->History.Steps(1).Snapshot, nullptr);
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), -1);
    EXPECT_TRUE(form->RadioGroup1->isEnabled());
    EXPECT_FALSE(form->Edit1->isEnabled());
    EXPECT_EQ(form->Edit1->text(), QString());
    EXPECT_FALSE(form->Button3->isEnabled());
    EXPECT_FALSE(form->Button5->isEnabled());
    choose(Find);
    EXPECT_EQ(status(), QString());
}

struct Conversion
{
    const char *name;
    const char *typed;
    const char *error; // empty when the key converts
    int key;
};

class KeyField : public StepController, public testing::WithParamInterface<Conversion>
{};

TEST_P(KeyField, ConvertsOrReportsTheWholeText)
{
    const Conversion &c = GetParam();
    buildTree({});
    choose(Insert);
    typeKey(QString::fromUtf8(c.typed));
    ASSERT_EQ(form->Edit1->text(), QString::fromUtf8(c.typed));
    next();
    if (*c.error) {
        EXPECT_EQ(errors, QStringList{QString::fromUtf8(c.error)});
        EXPECT_EQ(form->Tree.Root, nullptr);
        EXPECT_FALSE(form->Prepared);
        EXPECT_EQ(form->History.StepCount(), 2);
        EXPECT_EQ(form->History.StepPos, 1);
        EXPECT_EQ(shownSize(), QSize(825, 449));
    } else {
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        ASSERT_NE(form->Tree.Root, nullptr);
        EXPECT_EQ(form->Tree.Root->Key, c.key);
    }
    if (errors.size() == 1) {
        EXPECT_EQ(errorTitles.front(), QStringLiteral("ui_stepcontrollertest"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, KeyField,
    testing::Values(Conversion{"Plain", "7", "", 7}, Conversion{"LeadingSpace", " 7", "", 7},
                    Conversion{"Plus", "+7", "", 7}, Conversion{"Hex", "$F", "", 15},
                    Conversion{"HexX", "x9", "", 9}, Conversion{"NegativeHex", "-$A", "", -10},
                    Conversion{"LeadingZero", "07", "", 7}, Conversion{"Lowest", "-99", "", -99},
                    Conversion{"Highest", "99", "", 99},
                    Conversion{"MinusAlone", "-", "'-' is not a valid integer value.", 0},
                    Conversion{"Empty", "", "'' is not a valid integer value.", 0},
                    Conversion{"TrailingSpace", "7 ", "'7 ' is not a valid integer value.", 0},
                    Conversion{"Comma", "1,", "'1,' is not a valid integer value.", 0},
                    Conversion{"TwoMinus", "--5", "'--5' is not a valid integer value.", 0},
                    Conversion{"DollarAlone", "$", "'$' is not a valid integer value.", 0},
                    Conversion{"PrefixAlone", "0x", "'0x' is not a valid integer value.", 0},
                    Conversion{"Letter", "z", "'z' is not a valid integer value.", 0}),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(StepController, FailedKeyLeavesTheRunUnpreparedAndTheNextPressTriesAgain)
{
    buildTree({5});
    choose(Insert);
    typeKey(QStringLiteral("-"));
    next();
    EXPECT_EQ(errors.size(), 1);
    back();
    EXPECT_EQ(form->History.StepPos, 1);
    QTest::keyClicks(form->Edit1, QStringLiteral("3"));
    next();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(Shape(form->Tree.Root.get()), "5(-3,.)");
}

TEST_F(StepController, KeyFieldLengthRule)
{
    buildTree({});
    choose(Insert);
    QLineEdit *edit = form->Edit1;

    typeKey(QStringLiteral("123"));
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    EXPECT_EQ(edit->maxLength(), 2);
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Minus);
    EXPECT_EQ(edit->text(), QStringLiteral("12"));

    typeKey(QStringLiteral("-"));
    EXPECT_EQ(edit->maxLength(), 3);
    QTest::keyClicks(edit, QStringLiteral("12"));
    EXPECT_EQ(edit->text(), QStringLiteral("-12"));
    QTest::keyClick(edit, Qt::Key_3);
    EXPECT_EQ(edit->text(), QStringLiteral("-12"));

    // Replacing the minus by a digit would leave three digits.
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_5);
    EXPECT_EQ(edit->text(), QStringLiteral("-12"));

    // Deleting the minus brings the limit back to two.
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    EXPECT_EQ(edit->maxLength(), 2);
}

// A paste is taken whole when the text it gives keeps the length rule, and not at all otherwise.
TEST_F(StepController, PasteIsTakenWholeOrNotAtAll)
{
    const struct
    {
        const char *pasted;
        const char *intoEmpty;
        const char *intoFive;
    } rows[] = {
        {"-98", "-98", "5"}, {"98", "98", "5"}, {"123", "", "5"},
        {"-123", "", "5"},   {"7", "7", "57"},  {"12345678901", "", "5"},
    };
    buildTree({5});
    choose(Find);
    QLineEdit *edit = form->Edit1;
    for (const auto &row : rows) {
        for (const char *before : {"", "5"}) {
            const QString expected = QString::fromUtf8(*before ? row.intoFive : row.intoEmpty);
            SCOPED_TRACE(std::string("pasting ") + row.pasted + " into '" + before + "'");
            typeKey(QString::fromUtf8(before));
            QGuiApplication::clipboard()->setText(QString::fromUtf8(row.pasted));
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(edit->text(), expected);
            EXPECT_EQ(edit->maxLength(), expected.startsWith(u'-') ? 3 : 2);
        }
    }

    // Pasted before the text, at the cursor.
    typeKey(QStringLiteral("5"));
    QTest::keyClick(edit, Qt::Key_Home);
    QGuiApplication::clipboard()->setText(QStringLiteral("-1"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("-15"));

    // What was pasted is the key the run takes.
    choose(Insert);
    typeKey(QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("-98"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    next();
    EXPECT_EQ(Shape(form->Tree.Root.get()), "5(-98,.)");
}

// The paste of the field's context menu and a pasted selection replacing the text.
TEST_F(StepController, PasteFromTheContextMenuReplacesTheSelection)
{
    buildTree({5});
    choose(Insert);
    QLineEdit *edit = form->Edit1;
    typeKey(QStringLiteral("12"));
    edit->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("-45"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(edit, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction *paste = nullptr;
    for (QAction *action : menu->actions())
        if (action->text().endsWith(shortcut))
            paste = action;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    EXPECT_EQ(edit->text(), QStringLiteral("-45"));
    EXPECT_EQ(edit->maxLength(), 3);
    EXPECT_FALSE(form->Prepared);
}

TEST_F(StepController, EditingTheKeyWhileSteppingKeepsThePictureAndRunsAfreshOnTheLiveTree)
{
    buildTree(T);
    choose(Insert);
    typeKey(QStringLiteral("45"));
    next();
    next(); // the run has already inserted 45
    const QImage before = shown();
    typeKey(QStringLiteral("46"));
    EXPECT_FALSE(form->Prepared);
    EXPECT_EQ(form->History.StepPos, 3);
    EXPECT_EQ(shown(), before);
    back();
    EXPECT_EQ(form->History.StepPos, 2);
    next(); // runs inserting 46 on the tree that holds 45
    EXPECT_EQ(form->History.StepPos, 2);
    EXPECT_EQ(Shape(form->Tree.Root.get()), "50(30(20,40(.,45(.,46))),70(60,80))");
}

class AutomaticStepping : public StepController
{
protected:
    void startFind(const char *key)
    {
        buildTree(T);
        choose(Find);
        typeKey(QString::fromUtf8(key));
        click(form->Button5);
    }
    void expectAutomatic(bool on)
    {
        EXPECT_EQ(form->AutoMode, on);
        EXPECT_EQ(form->Timer1->isActive(), on);
        EXPECT_EQ(form->TrackBar1->isVisible(), on);
        EXPECT_EQ(form->Label1->text(), on ? QStringLiteral("Время между шагами") : QString());
        EXPECT_EQ(form->Button5->text(), on ? QStringLiteral("По шагам") : QStringLiteral("Авто"));
    }
};

TEST_F(AutomaticStepping, TicksRunTheOperationThenStepToTheEnd)
{
    startFind("40");
    expectAutomatic(true);
    EXPECT_FALSE(form->Button3->isEnabled());
    EXPECT_FALSE(form->Button4->isEnabled());
    EXPECT_FALSE(form->Prepared);
    QTRY_VERIFY_WITH_TIMEOUT(form->Prepared, 2000);
    EXPECT_GE(form->History.StepPos, 2);
    QTRY_COMPARE_WITH_TIMEOUT(form->History.StepPos, 5, 3000);
    QSignalSpy ticks(form->Timer1, &QTimer::timeout);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 2, 2000);
    EXPECT_EQ(form->History.StepPos, 5);
    expectAutomatic(true);

    click(form->Button5);
    expectAutomatic(false);
    EXPECT_TRUE(form->Button3->isEnabled());
    EXPECT_TRUE(form->Prepared);
    back();
    EXPECT_EQ(form->History.StepPos, 4);
}

TEST_F(AutomaticStepping, EndsOnEditCreateAndChoosingAnAction)
{
    startFind("40");
    typeKey(QStringLiteral("30"));
    expectAutomatic(false);
    EXPECT_TRUE(form->Button3->isEnabled());

    click(form->Button5);
    choose(Insert);
    expectAutomatic(false);

    click(form->Button5);
    click(form->Button1);
    expectAutomatic(false);
    EXPECT_FALSE(form->Button5->isEnabled());
}

TEST_F(AutomaticStepping, SliderSetsThePace)
{
    startFind("40");
    form->TrackBar1->setFocus();
    QTest::keyClick(form->TrackBar1, Qt::Key_Right);
    EXPECT_EQ(form->TrackBar1->value(), 101);
    EXPECT_EQ(form->Timer1->interval(), 101);
    QTest::keyClick(form->TrackBar1, Qt::Key_PageUp);
    EXPECT_EQ(form->Timer1->interval(), 103);
    EXPECT_TRUE(form->Timer1->isActive());
    click(form->Button5);
    click(form->Button5);
    EXPECT_EQ(form->Timer1->interval(), 103); // the pace chosen last holds
}

TEST_F(AutomaticStepping, BadKeyEndsItWithOneError)
{
    startFind("-");
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 2000);
    expectAutomatic(false);
    EXPECT_TRUE(form->Button3->isEnabled());
    QTest::qWait(350);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.front(), QStringLiteral("'-' is not a valid integer value."));
}

} // namespace
