#include "KeyTexts.h"
#include "MainWindowFixture.h"
#include "NodeColours.h"
#include "StepScenarios.h"
#include "StoredSettings.h"
#include "TreeShape.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>

#include <sstream>
#include <string>

namespace {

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
    QString status() const { return label("Label2")->text(); }
};

// The shown picture is the step written as in the lesson's tests: the tree's keys in pre-order,
// which fixes a search tree's shape, a visited key followed by "*", the target by "+".
testing::AssertionResult Shows(const QImage &view, const std::string &step)
{
    std::vector<int> keys, marked;
    int hit = 0;
    std::istringstream words(step);
    for (std::string word; words >> word;) {
        const char mark = word.back();
        if (mark == '*' || mark == '+') {
            word.pop_back();
            marked.push_back(std::stoi(word));
            hit = mark == '+' ? 1 : hit;
        }
        keys.push_back(std::stoi(word));
    }
    const LiveTree tree(keys);
    const int key1 = marked.empty() ? NoKey : marked.front();
    return SameAsFreshDraw(view, tree.tree.Root.get(), key1, marked.empty() ? NoKey : marked.back(),
                           hit);
}

TEST_F(StepController, FindsAKeyStepByStepForwardAndBack)
{
    buildTree(T);
    choose(Find);
    typeKey(QStringLiteral("40"));
    expectMarks({});

    next();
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
    expectMarks({{40, Green}});

    back();
    expectMarks({{40, Red}});
    back();
    expectMarks({{30, Red}});
    back();
    expectMarks({{50, Red}});
    back();
    expectMarks({});
    back();
    expectMarks({});
}

class Scenarios : public StepController, public testing::WithParamInterface<StepScenario>
{};

TEST_P(Scenarios, EndAsTheOperationSays)
{
    const StepScenario &s = GetParam();
    buildTree(s.tree);
    choose(s.item);
    if (*s.key)
        typeKey(QString::fromUtf8(s.key));
    for (const char *p = s.presses; *p; ++p) {
        if (*p == 'N')
            next();
        else if (*p == 'B')
            back();
        else
            choose(s.item);
    }
    EXPECT_EQ(status(), QString::fromUtf8(s.status));
    EXPECT_EQ(inOrderLine()->text(), QString::fromUtf8(s.inOrderLine));
    EXPECT_TRUE(Shows(shown(), s.drawn));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

    choose(s.item == Insert ? Find : Insert);
    EXPECT_TRUE(Shows(shown(), PreOrderOfShape(s.treeAfter)));
}

INSTANTIATE_TEST_SUITE_P(Ends, Scenarios, testing::ValuesIn(StepScenarios),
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
    EXPECT_TRUE(Shows(shown(), "40 30 20 70 60 80"));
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
    EXPECT_FALSE(keyField()->isEnabled());
    EXPECT_TRUE(inOrderLine()->isEnabled());
    EXPECT_EQ(keyField()->text(), QStringLiteral("45"));
    expectMarks({});
    // The next press runs the walk afresh: its first step is the smallest key.
    next();
    expectMarks({{20, Red}});
    EXPECT_EQ(inOrderLine()->text(), QStringLiteral("20  "));
    choose(Insert);
    EXPECT_TRUE(keyField()->isEnabled());
    EXPECT_FALSE(inOrderLine()->isEnabled());
    EXPECT_EQ(inOrderLine()->text(), QString());
}

// The menu «Действие» and the radio buttons choose the same operations: an item of the four
// checks its radio button, a new one leaves them unchecked and names itself in the group's
// caption and the explanations' title; the walk line is named after the walk chosen, and the
// key field takes a key only for an operation that has one. Shortcuts reach past the key field.
TEST_F(StepController, ActionMenuAndRadioButtonsChooseTheSameOperations)
{
    buildTree(T);
    RadioGroup *group = actions();
    QLabel *walkCaption = label("Label3");
    auto chosenInMenu = [this] {
        QStringList checked;
        for (QAction *item : find<QMenu>("N21")->actions())
            if (item->isChecked() && item->objectName().startsWith("NOperation"))
                checked << item->objectName();
        return checked;
    };

    chooseMenuItem("N21", "NOperation6");
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_EQ(group->title(), QStringLiteral("Обход в ширину"));
    EXPECT_EQ(chosenInMenu(), QStringList{"NOperation6"});
    EXPECT_EQ(walkCaption->text(), QStringLiteral("Результат обхода в ширину"));
    EXPECT_GE(walkCaption->width(), walkCaption->sizeHint().width()) << "the caption fits";
    EXPECT_FALSE(keyField()->isEnabled());
    for (int press = 0; press < 3; ++press)
        next();
    EXPECT_EQ(inOrderLine()->text(), QStringLiteral("50  30  70  "));
    back();
    EXPECT_EQ(inOrderLine()->text(), QStringLiteral("50  30  "));

    choose(Walk);
    EXPECT_EQ(group->title(), QStringLiteral("Действие"));
    EXPECT_EQ(chosenInMenu(), QStringList{"NOperation3"});
    EXPECT_EQ(walkCaption->text(), QStringLiteral("Результат инфиксного обхода"));
    EXPECT_EQ(inOrderLine()->text(), QString());

    chooseMenuItem("N21", "NOperation1");
    EXPECT_EQ(group->ItemIndex(), Delete);
    EXPECT_EQ(group->title(), QStringLiteral("Действие"));
    EXPECT_TRUE(keyField()->isEnabled());

    // Ctrl+Alt+5, the pre-order walk, typed in the key field.
    keyField()->setFocus();
    QTest::keyClick(keyField(), Qt::Key_5, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(keyField()->text(), QStringLiteral("80")) << "the last key inserted, kept";
    EXPECT_EQ(chosenInMenu(), QStringList{"NOperation4"});
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_EQ(walkCaption->text(), QStringLiteral("Результат прямого обхода"));
    next();
    next();
    EXPECT_EQ(inOrderLine()->text(), QStringLiteral("50  30  "));

    // Ctrl+Alt+0, the successor of a key: the key field takes it, the walk line is put away.
    QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(chosenInMenu(), QStringList{"NOperation9"});
    EXPECT_EQ(group->title(), QStringLiteral("Следующий ключ"));
    EXPECT_TRUE(keyField()->isEnabled());
    EXPECT_FALSE(inOrderLine()->isEnabled());
    EXPECT_EQ(walkCaption->text(), QStringLiteral("Результат инфиксного обхода"));
    typeKey(QStringLiteral("45"));
    for (int press = 0; press < 4; ++press)
        next();
    expectMarks({{50, Green}});
    // Open, unless an earlier run left it open to open at the start.
    if (!menuItem("N8")->isChecked())
        chooseMenuItem("N7", "N8");
    EXPECT_EQ(find<QWidget>("Explanations")->windowTitle(),
              QStringLiteral("Пояснения — Следующий ключ"));

    // A new tree: nothing chosen, in the menu either, and its items are still there to choose.
    click(button("Button1"));
    EXPECT_EQ(chosenInMenu(), QStringList());
    EXPECT_EQ(group->title(), QStringLiteral("Действие"));
    EXPECT_EQ(find<QWidget>("Explanations")->windowTitle(), QStringLiteral("Пояснения"));
}

// «Удалять с заменой на преемника» is kept for the next run; with it, a node with two children
// takes the smallest key of its right subtree.
TEST_F(StepController, DeletionBySuccessorIsRemembered)
{
    QSettings().remove(StoredSettings::Key(Setting::DeleteBySuccessor));
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_TRUE(menuItem("NDeleteByPredecessor")->isChecked()) << "the predecessor at first";
    chooseMenuItem("N21", "NDeleteBySuccessor");
    EXPECT_TRUE(menuItem("NDeleteBySuccessor")->isChecked());
    EXPECT_FALSE(menuItem("NDeleteByPredecessor")->isChecked());

    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_TRUE(menuItem("NDeleteBySuccessor")->isChecked());
    buildTree({50, 30, 20, 40, 35, 38, 70, 60});
    choose(Delete);
    typeKey(QStringLiteral("50"));
    for (int press = 0; press < 5; ++press)
        next();
    EXPECT_TRUE(Shows(shown(), "60 30 20 40 35 38 70"));

    chooseMenuItem("N21", "NDeleteByPredecessor");
    EXPECT_FALSE(QSettings().value(StoredSettings::Key(Setting::DeleteBySuccessor)).toBool());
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
    click(button("Button1"));
    EXPECT_EQ(status(), message);
    EXPECT_EQ(shownSize(), QSize(825, 449));
    EXPECT_TRUE(Shows(shown(), "")) << "the empty tree";
    EXPECT_EQ(actions()->ItemIndex(), -1);
    EXPECT_TRUE(actions()->isEnabled());
    EXPECT_FALSE(keyField()->isEnabled());
    EXPECT_EQ(keyField()->text(), QString());
    EXPECT_FALSE(button("Button3")->isEnabled());
    EXPECT_FALSE(button("Button5")->isEnabled());
    // No item is chosen now, so the action chosen before can be chosen again.
    choose(Delete);
    EXPECT_EQ(status(), QString());
    EXPECT_TRUE(button("Button3")->isEnabled());
}

class KeyField : public StepController, public testing::WithParamInterface<Conversion>
{};

TEST_P(KeyField, ConvertsOrReportsTheWholeText)
{
    const Conversion &c = GetParam();
    buildTree({});
    choose(Insert);
    typeKey(QString::fromUtf8(c.typed));
    ASSERT_EQ(keyField()->text(), QString::fromUtf8(c.typed));
    const QImage before = shown();
    next();
    if (*c.error) {
        EXPECT_EQ(errors, QStringList{QString::fromUtf8(c.error) + u'.'});
        EXPECT_EQ(shownSize(), QSize(825, 449));
        EXPECT_EQ(shown(), before);
        // Nothing was inserted: the next press tries the same text again.
        next();
        EXPECT_EQ(errors.size(), 2);
        EXPECT_EQ(shown(), before);
    } else {
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_TRUE(Shows(shown(), std::to_string(c.key) + "+"));
    }
    if (!errors.isEmpty()) {
        EXPECT_EQ(errorTitles.front(), QStringLiteral("ui_stepcontrollertest"));
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, KeyField, testing::ValuesIn(KeyTexts),
                         [](const auto &row) { return std::string(row.param.name); });

TEST_F(StepController, FailedKeyLeavesTheRunUnpreparedAndTheNextPressTriesAgain)
{
    buildTree({5});
    choose(Insert);
    typeKey(QStringLiteral("-"));
    const QImage before = shown();
    next();
    EXPECT_EQ(errors.size(), 1);
    back();
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(status(), QString());
    QTest::keyClicks(keyField(), QStringLiteral("3"));
    next();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(Shows(shown(), "5*"));
    next();
    EXPECT_TRUE(Shows(shown(), "5 -3+"));
}

TEST_F(StepController, KeyFieldLengthRule)
{
    buildTree({});
    choose(Insert);
    QLineEdit *edit = keyField();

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
    QLineEdit *edit = keyField();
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
    next();
    EXPECT_TRUE(Shows(shown(), "5 -98+"));
}

// The paste of the field's context menu and a pasted selection replacing the text: an edit
// of the key, so the next press runs the insertion afresh with the pasted key.
TEST_F(StepController, PasteFromTheContextMenuReplacesTheSelection)
{
    buildTree({5});
    choose(Insert);
    QLineEdit *edit = keyField();
    typeKey(QStringLiteral("12"));
    next(); // inserts 12
    edit->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("-45"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            edit->mapToGlobal(QPoint(5, 5)));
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
    next();
    EXPECT_TRUE(Shows(shown(), "5* 12"));
    next();
    EXPECT_TRUE(Shows(shown(), "5 -45+ 12"));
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
    EXPECT_EQ(shown(), before);
    EXPECT_TRUE(button("Button3")->isEnabled());
    EXPECT_TRUE(button("Button4")->isEnabled());
    back(); // through the earlier run, whose steps do not show 45 yet
    EXPECT_TRUE(Shows(shown(), "50* 30 20 40 70 60 80"));
    next(); // runs inserting 46 on the tree that holds 45
    EXPECT_TRUE(Shows(shown(), "50* 30 20 40 45 70 60 80"));
    for (int press = 0; press < 4; ++press)
        next();
    EXPECT_TRUE(Shows(shown(), "50 30 20 40 45 46+ 70 60 80"));
}

class AutomaticStepping : public StepController
{
protected:
    void startFind(const char *key)
    {
        buildTree(T);
        choose(Find);
        typeKey(QString::fromUtf8(key));
        click(button("Button5"));
    }
    void expectAutomatic(bool on)
    {
        EXPECT_EQ(timer()->isActive(), on);
        EXPECT_EQ(paceSlider()->isVisible(), on);
        EXPECT_EQ(label("Label1")->text(), on ? QStringLiteral("Время между шагами") : QString());
        EXPECT_EQ(button("Button5")->text(),
                  on ? QStringLiteral("По шагам") : QStringLiteral("Авто"));
    }
    bool nodeIs(int key, QColor colour)
    {
        const QPoint c = centreOf.at(key);
        return HasColour(shown(), c.x() - 10, c.y(), colour);
    }
    bool anyMarked()
    {
        const QImage view = shown();
        for (const auto &[key, c] : centreOf)
            if (!HasColour(view, c.x() - 10, c.y(), Silver))
                return true;
        return false;
    }
};

TEST_F(AutomaticStepping, TicksRunTheOperationThenStepToTheEnd)
{
    startFind("40");
    expectAutomatic(true);
    EXPECT_FALSE(button("Button3")->isEnabled());
    EXPECT_FALSE(button("Button4")->isEnabled());
    expectMarks({}); // the first tick comes one interval later
    QSignalSpy ticks(timer(), &QTimer::timeout);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 1, 2000);
    EXPECT_TRUE(anyMarked()) << "the first tick runs the find and draws a step of it";
    QTRY_VERIFY_WITH_TIMEOUT(nodeIs(40, Green), 3000);
    ticks.clear();
    QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 2, 2000);
    expectMarks({{40, Green}});
    EXPECT_EQ(status(), QString());
    expectAutomatic(true);

    click(button("Button5"));
    expectAutomatic(false);
    EXPECT_TRUE(button("Button3")->isEnabled());
    next(); // the run stays prepared: this press is past its end
    expectMarks({{40, Green}});
    back();
    expectMarks({{40, Red}});
}

TEST_F(AutomaticStepping, EndsOnEditCreateAndChoosingAnAction)
{
    startFind("40");
    typeKey(QStringLiteral("30"));
    expectAutomatic(false);
    EXPECT_TRUE(button("Button3")->isEnabled());

    click(button("Button5"));
    choose(Insert);
    expectAutomatic(false);

    click(button("Button5"));
    click(button("Button1"));
    expectAutomatic(false);
    EXPECT_FALSE(button("Button5")->isEnabled());
}

TEST_F(AutomaticStepping, SliderSetsThePace)
{
    startFind("40");
    QSlider *slider = paceSlider();
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(slider->value(), 101);
    EXPECT_EQ(timer()->interval(), 101);
    QTest::keyClick(slider, Qt::Key_PageUp);
    EXPECT_EQ(timer()->interval(), 103);
    EXPECT_TRUE(timer()->isActive());
    click(button("Button5"));
    click(button("Button5"));
    EXPECT_EQ(timer()->interval(), 103); // the pace chosen last holds
}

TEST_F(AutomaticStepping, BadKeyEndsItWithOneError)
{
    startFind("-");
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, 2000);
    expectAutomatic(false);
    EXPECT_TRUE(button("Button3")->isEnabled());
    QTest::qWait(350);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.front(), QStringLiteral("'-' is not a valid integer value."));
}

} // namespace
