#include "Lesson.h"

#include "Explanation.h"
#include "InputError.h"
#include "KeyTexts.h"
#include "LessonText.h"
#include "StepScenarios.h"
#include "Texts.h"
#include "TreeShape.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::vector<int> T = {50, 30, 70, 20, 40, 60, 80};
const std::string TShape = "50(30(20,40),70(60,80))";

// The controls in one line, so that a failure shows every difference at once.
std::string Describe(const LessonControls &c)
{
    const auto on = [](bool enabled) { return enabled ? "on" : "off"; };
    return std::string("choice ") + on(c.actionChoiceEnabled) + ", item " +
           std::to_string(c.chosenItem) + "; key " + on(c.keyFieldEnabled) + " '" + c.keyText +
           "' max " + std::to_string(c.keyMaxLength) + "; line " + on(c.inOrderLineEnabled) + " '" +
           c.inOrderLine + "'; next " + on(c.nextEnabled) + "; back " + on(c.backEnabled) +
           "; auto " + on(c.autoEnabled) + "; result '" + c.resultCaption + "'";
}

std::string LiveShape(const Lesson &lesson)
{
    return Shape(lesson.Tree().Root.get());
}

// Every valid entry of the history: its snapshot's shape and the keys it marks.
std::vector<std::string> HistoryText(const Lesson &lesson)
{
    std::vector<std::string> entries;
    const StepHistory &history = lesson.History();
    for (int n = 1; n < history.StepCount(); ++n) {
        const TStep &step = history.Steps(n);
        entries.push_back(Shape(step.Snapshot.get()) + " (" + std::to_string(step.Key1) + ", " +
                          std::to_string(step.Key2) + ", " + std::to_string(step.Hit) + ")");
    }
    return entries;
}

// "Создать", then each key inserted with "Добавить" and pressed through to its end, as a
// user builds a tree by hand: an insertion into a tree of n nodes records at most n + 1 steps.
void BuildByHand(Lesson &lesson, const std::vector<int> &keys)
{
    lesson.CreateEmptyTree();
    if (keys.empty())
        return;
    lesson.ChooseAction(Operation::Insert);
    for (std::size_t n = 0; n < keys.size(); ++n) {
        lesson.EditKey(std::to_string(keys[n]));
        for (std::size_t press = 0; press <= n + 1; ++press)
            lesson.Next();
    }
}

// A tree file with these keys chosen and read.
void Load(Lesson &lesson, const std::vector<std::int32_t> &keys)
{
    lesson.LoadTreeFile([&] { return keys; });
}

// A tree file chosen that could not be read.
void FailToLoad(Lesson &lesson)
{
    EXPECT_THROW(lesson.LoadTreeFile(
                     []() -> std::vector<std::int32_t> { throw InputError("File not found"); }),
                 InputError);
}

// Presses: N "Далее", B "Назад", R the chosen item of the action choice again, which tells
// the lesson nothing.
void Press(Lesson &lesson, const char *presses)
{
    for (const char *p = presses; *p; ++p) {
        if (*p == 'N')
            lesson.Next();
        else if (*p == 'B')
            lesson.Back();
        else if (*p != 'R')
            FAIL() << "unknown press " << *p;
    }
}

TEST(Lesson, StartsWithNoTreeAndNothingChosen)
{
    const Lesson lesson;
    EXPECT_EQ(Describe(lesson.Controls()), "choice off, item -1; key off '' max 2; line off ''; "
                                           "next off; back off; auto off; result ''");
    EXPECT_EQ(lesson.Action(), Operation::Insert);
    EXPECT_FALSE(lesson.Prepared());
    EXPECT_FALSE(lesson.AutoMode());
    EXPECT_EQ(lesson.Pace(), 100);
    EXPECT_EQ(lesson.StepPos(), 0);
    EXPECT_EQ(lesson.Tree().Root, nullptr);
    EXPECT_EQ(lesson.Tree().ResultMessage, "");
    EXPECT_EQ(lesson.History().StepCount(), 1);
    EXPECT_EQ(lesson.Picture().size, (Size{822, 449}));
    EXPECT_TRUE(lesson.Picture().nodes.empty());
    EXPECT_EQ(lesson.Draws(), 0u);
}

// What each thing the user does changes, from one state: the tree 50 30 70 20 40 60 80,
// "Удалить" with the key 45 stepped past its last step, so that the result message shows and
// the picture marks 40.
const char *const DeleteNotFound = "Удаляемый элемент в дереве не содержится";

void DeletedNothing(Lesson &lesson)
{
    BuildByHand(lesson, T);
    lesson.ChooseAction(Operation::Delete);
    lesson.EditKey("45");
    Press(lesson, "NNNN");
}

struct State
{
    std::string controls;
    bool autoMode;
    Operation action;
    bool prepared;
    int stepPos;
    int stepCount;
    std::string tree;
    std::string drawn;
    int draws; // the draws the operation made
    int pace;
};

const State Before = {"choice on, item 1; key on '45' max 2; line off ''; next on; back on; "
                      "auto on; result 'Удаляемый элемент в дереве не содержится'",
                      false,
                      Operation::Delete,
                      true,
                      4,
                      5,
                      TShape,
                      "50 30 20 40* 70 60 80",
                      0,
                      100};

struct Doing
{
    const char *name;
    std::function<void(Lesson &)> act;
    std::function<void(State &)> changes; // what differs from Before
};

void PrintTo(const Doing &doing, std::ostream *out)
{
    *out << doing.name;
}

class Doings : public testing::TestWithParam<Doing>
{};

TEST_P(Doings, ChangeWhatTheRulesSay)
{
    Lesson lesson;
    DeletedNothing(lesson);
    State expected = Before;
    ASSERT_EQ(Describe(lesson.Controls()), expected.controls) << "before";
    ASSERT_EQ(DrawnText(lesson), expected.drawn) << "before";
    const std::uint64_t draws = lesson.Draws();

    GetParam().act(lesson);
    GetParam().changes(expected);
    EXPECT_EQ(Describe(lesson.Controls()), expected.controls);
    EXPECT_EQ(lesson.AutoMode(), expected.autoMode);
    EXPECT_EQ(lesson.Action(), expected.action);
    EXPECT_EQ(lesson.Prepared(), expected.prepared);
    EXPECT_EQ(lesson.StepPos(), expected.stepPos);
    EXPECT_EQ(lesson.History().StepCount(), expected.stepCount);
    EXPECT_EQ(LiveShape(lesson), expected.tree);
    EXPECT_EQ(DrawnText(lesson), expected.drawn);
    EXPECT_EQ(lesson.Draws() - draws, std::uint64_t(expected.draws));
    EXPECT_EQ(lesson.Pace(), expected.pace);
}

// The controls of a new tree: only the action choice leads on.
const char *const NewTreeControls = "choice on, item -1; key off '' max 2; line off ''; "
                                    "next off; back off; auto off; result '"
                                    "Удаляемый элемент в дереве не содержится'";

void FailingNext(Lesson &lesson)
{
    EXPECT_THROW(lesson.Next(), InputError);
}

INSTANTIATE_TEST_SUITE_P(
    FromAShownResult, Doings,
    testing::Values(
        Doing{"NextPastTheEndShowsTheMessageAgain", [](Lesson &l) { l.Next(); }, [](State &) {}},
        Doing{"BackEmptiesTheResult", [](Lesson &l) { l.Back(); },
              [](State &s) {
                  s.controls = "choice on, item 1; key on '45' max 2; line off ''; next on; "
                               "back on; auto on; result ''";
                  s.stepPos = 3;
                  s.drawn = "50 30* 20 40 70 60 80";
                  s.draws = 1;
              }},
        Doing{"BackStopsAtTheStartStep", [](Lesson &l) { Press(l, "BBBB"); },
              [](State &s) {
                  s.controls = "choice on, item 1; key on '45' max 2; line off ''; next on; "
                               "back on; auto on; result ''";
                  s.stepPos = 1;
                  s.drawn = "50 30 20 40 70 60 80";
                  s.draws = 3;
              }},
        Doing{"SwitchAutomaticOn", [](Lesson &l) { l.SwitchAutomatic(); },
              [](State &s) {
                  s.controls = "choice on, item 1; key on '45' max 2; line off ''; next off; "
                               "back off; auto on; result '"
                               "Удаляемый элемент в дереве не содержится'";
                  s.autoMode = true;
              }},
        Doing{"SwitchAutomaticOff",
              [](Lesson &l) {
                  l.SwitchAutomatic();
                  l.SwitchAutomatic();
              },
              [](State &) {}},
        Doing{"TickAtTheEnd",
              [](Lesson &l) {
                  l.SwitchAutomatic();
                  l.Next();
                  l.Next();
              },
              [](State &s) {
                  s.controls = "choice on, item 1; key on '45' max 2; line off ''; next off; "
                               "back off; auto on; result '"
                               "Удаляемый элемент в дереве не содержится'";
                  s.autoMode = true;
              }},
        Doing{"EditKey", [](Lesson &l) { l.EditKey("4"); },
              [](State &s) {
                  s.controls = "choice on, item 1; key on '4' max 2; line off ''; next on; "
                               "back on; auto on; result '"
                               "Удаляемый элемент в дереве не содержится'";
                  s.prepared = false;
              }},
        Doing{"EditKeyToAMinus", [](Lesson &l) { l.EditKey("-"); },
              [](State &s) {
                  s.controls = "choice on, item 1; key on '-' max 3; line off ''; next on; "
                               "back on; auto on; result '"
                               "Удаляемый элемент в дереве не содержится'";
                  s.prepared = false;
              }},
        Doing{"EditKeyEndsAutomaticStepping",
              [](Lesson &l) {
                  l.SwitchAutomatic();
                  l.EditKey("-4");
              },
              [](State &s) {
                  s.controls = "choice on, item 1; key on '-4' max 3; line off ''; next on; "
                               "back on; auto on; result '"
                               "Удаляемый элемент в дереве не содержится'";
                  s.prepared = false;
              }},
        Doing{"NextAfterAnEditRunsAfreshOnTheLiveTree",
              [](Lesson &l) {
                  l.EditKey("40");
                  l.Next();
              },
              [](State &s) {
                  s.controls = "choice on, item 1; key on '40' max 2; line off ''; next on; "
                               "back on; auto on; result ''";
                  s.stepPos = 2;
                  s.stepCount = 6;
                  s.tree = "50(30(20,.),70(60,80))";
                  s.drawn = "50* 30 20 40 70 60 80";
                  s.draws = 1;
              }},
        // The history holds the start step alone and the picture is the one before the press.
        Doing{"KeyThatDoesNotConvert",
              [](Lesson &l) {
                  l.EditKey("-");
                  FailingNext(l);
              },
              [](State &s) {
                  s.controls = "choice on, item 1; key on '-' max 3; line off ''; next on; "
                               "back on; auto on; result ''";
                  s.prepared = false;
                  s.stepPos = 1;
                  s.stepCount = 2;
              }},
        Doing{"KeyThatDoesNotConvertEndsAutomaticStepping",
              [](Lesson &l) {
                  l.EditKey("-");
                  l.SwitchAutomatic();
                  FailingNext(l);
              },
              [](State &s) {
                  s.controls = "choice on, item 1; key on '-' max 3; line off ''; next on; "
                               "back on; auto on; result ''";
                  s.prepared = false;
                  s.stepPos = 1;
                  s.stepCount = 2;
              }},
        Doing{"ChooseInsert", [](Lesson &l) { l.ChooseAction(Operation::Insert); },
              [](State &s) {
                  s.controls = "choice on, item 0; key on '45' max 2; line off ''; next on; "
                               "back on; auto on; result ''";
                  s.action = Operation::Insert;
                  s.prepared = false;
                  s.stepPos = 0;
                  s.stepCount = 2;
                  s.drawn = "50 30 20 40 70 60 80";
                  s.draws = 1;
              }},
        Doing{"ChooseTheWalk", [](Lesson &l) { l.ChooseAction(Operation::InOrderWalk); },
              [](State &s) {
                  s.controls = "choice on, item 3; key off '45' max 2; line on ''; next on; "
                               "back on; auto on; result ''";
                  s.action = Operation::InOrderWalk;
                  s.prepared = false;
                  s.stepPos = 0;
                  s.stepCount = 2;
                  s.drawn = "50 30 20 40 70 60 80";
                  s.draws = 1;
              }},
        Doing{"ChooseEndsAutomaticStepping",
              [](Lesson &l) {
                  l.SwitchAutomatic();
                  l.ChooseAction(Operation::Find);
              },
              [](State &s) {
                  s.controls = "choice on, item 2; key on '45' max 2; line off ''; next on; "
                               "back on; auto on; result ''";
                  s.action = Operation::Find;
                  s.prepared = false;
                  s.stepPos = 0;
                  s.stepCount = 2;
                  s.drawn = "50 30 20 40 70 60 80";
                  s.draws = 1;
              }},
        // "Создать" keeps the result message, Prepared and StepPos: nothing reads them before
        // an action is chosen.
        Doing{"CreateEmptyTree",
              [](Lesson &l) {
                  l.SwitchAutomatic();
                  l.CreateEmptyTree();
              },
              [](State &s) {
                  s.controls = NewTreeControls;
                  s.stepCount = 2;
                  s.tree = "";
                  s.drawn = "";
                  s.draws = 1;
              }},
        // A file chosen and not read (it failed): the controls of a new tree, the rest kept.
        Doing{"FailedLoad",
              [](Lesson &l) {
                  l.SwitchAutomatic();
                  FailToLoad(l);
              },
              [](State &s) {
                  s.controls = NewTreeControls;
                  s.prepared = false;
              }},
        Doing{"LoadKeys",
              [](Lesson &l) {
                  l.SwitchAutomatic();
                  Load(l, {2, 1, 3});
              },
              [](State &s) {
                  s.controls = NewTreeControls;
                  s.prepared = false;
                  s.stepPos = 0;
                  s.stepCount = 2;
                  s.tree = "2(1,3)";
                  s.drawn = "2 1 3";
                  s.draws = 1;
              }},
        Doing{"SetPace", [](Lesson &l) { l.SetPace(500); }, [](State &s) { s.pace = 500; }}),
    [](const auto &row) { return std::string(row.param.name); });

class Scenarios : public testing::TestWithParam<StepScenario>
{};

TEST_P(Scenarios, EndAsTheOperationSays)
{
    const StepScenario &s = GetParam();
    Lesson lesson;
    BuildByHand(lesson, s.tree);
    lesson.ChooseAction(OperationOfChoiceItem(s.item));
    if (*s.key)
        lesson.EditKey(s.key);
    // Choosing the chosen item again runs no handler: nothing tells the lesson.
    Press(lesson, s.presses);
    EXPECT_EQ(lesson.StepPos(), s.stepPos);
    EXPECT_EQ(lesson.Controls().resultCaption, s.status);
    EXPECT_EQ(lesson.Controls().inOrderLine, s.inOrderLine);
    EXPECT_EQ(LiveShape(lesson), s.treeAfter);
    EXPECT_EQ(DrawnText(lesson), s.drawn);
}

INSTANTIATE_TEST_SUITE_P(Ends, Scenarios, testing::ValuesIn(StepScenarios),
                         [](const auto &row) { return std::string(row.param.name); });

// Each press of "Далее" and "Назад" through a find, with the picture it leaves.
TEST(Lesson, FindsAKeyStepByStepForwardAndBack)
{
    Lesson lesson;
    BuildByHand(lesson, T);
    lesson.ChooseAction(Operation::Find);
    lesson.EditKey("40");
    EXPECT_EQ(lesson.StepPos(), 0);

    const struct
    {
        char press;
        int stepPos;
        const char *drawn;
    } presses[] = {
        {'N', 2, "50* 30 20 40 70 60 80"}, {'N', 3, "50 30* 20 40 70 60 80"},
        {'N', 4, "50 30 20 40* 70 60 80"}, {'N', 5, "50 30 20 40+ 70 60 80"},
        {'N', 5, "50 30 20 40+ 70 60 80"}, {'B', 4, "50 30 20 40* 70 60 80"},
        {'B', 3, "50 30* 20 40 70 60 80"}, {'B', 2, "50* 30 20 40 70 60 80"},
        {'B', 1, "50 30 20 40 70 60 80"},  {'B', 1, "50 30 20 40 70 60 80"},
    };
    int n = 0;
    for (const auto &p : presses) {
        SCOPED_TRACE(testing::Message() << "press " << ++n << " " << p.press);
        const char text[] = {p.press, '\0'};
        Press(lesson, text);
        EXPECT_EQ(lesson.StepPos(), p.stepPos);
        EXPECT_EQ(DrawnText(lesson), p.drawn);
        EXPECT_EQ(lesson.Controls().resultCaption, "");
        EXPECT_EQ(lesson.History().StepCount(), 6);
    }
}

TEST(Lesson, PredecessorWalkMarksTwoNodes)
{
    Lesson lesson;
    BuildByHand(lesson, T);
    lesson.ChooseAction(Operation::Delete);
    lesson.EditKey("50");
    const char *const drawn[] = {"50+ 30 20 40 70 60 80", "50* 30* 20 40 70 60 80",
                                 "50* 30 20 40* 70 60 80", "40 30 20 70 60 80"};
    for (const char *picture : drawn) {
        lesson.Next();
        EXPECT_EQ(DrawnText(lesson), picture);
    }
    EXPECT_EQ(Shape(lesson.History().Steps(lesson.StepPos()).Snapshot.get()),
              "40(30(20,.),70(60,80))");
}

TEST(Lesson, CreateStartsTheHistoryWithTheEmptyTreeAndKeepsTheResultUntilAnActionIsChosen)
{
    Lesson lesson;
    BuildByHand(lesson, {5});
    lesson.ChooseAction(Operation::Delete);
    lesson.EditKey("9");
    Press(lesson, "NN");
    ASSERT_EQ(lesson.Controls().resultCaption, DeleteNotFound);

    lesson.CreateEmptyTree();
    EXPECT_EQ(lesson.Controls().resultCaption, DeleteNotFound);
    EXPECT_EQ(lesson.Tree().Root, nullptr);
    EXPECT_EQ(HistoryText(lesson), std::vector<std::string>{" (10000, 10000, 0)"});
    EXPECT_EQ(lesson.Picture().size, (Size{825, 449}));
    EXPECT_TRUE(lesson.Picture().nodes.empty());

    lesson.ChooseAction(Operation::Find);
    EXPECT_EQ(lesson.Controls().resultCaption, "");
}

// The page changes its language while a result shows: the caption is the message shown, in
// the new language, even when a load since then has given the tree another message (a key
// repeated in the file).
TEST(Lesson, RetranslateTakesTheResultShownInTheNewLanguage)
{
    struct ResetTranslator
    {
        ~ResetTranslator() { SetTranslator({}); }
    } reset;
    Lesson lesson;
    BuildByHand(lesson, {5});
    lesson.ChooseAction(Operation::Delete);
    lesson.EditKey("9");
    Press(lesson, "NN");
    Load(lesson, {3, 3});
    ASSERT_EQ(lesson.Controls().resultCaption, DeleteNotFound);

    SetTranslator(
        [](const char *context, const char *text) { return std::string(context) + ": " + text; });
    EXPECT_EQ(lesson.Controls().resultCaption, DeleteNotFound) << "only when told";
    lesson.Retranslate();
    EXPECT_EQ(lesson.Controls().resultCaption, std::string("Messages: ") + DeleteNotFound);
    SetTranslator({});
    lesson.Retranslate();
    EXPECT_EQ(lesson.Controls().resultCaption, DeleteNotFound);

    lesson.ChooseAction(Operation::Find);
    lesson.Retranslate();
    EXPECT_EQ(lesson.Controls().resultCaption, "") << "no result, none to translate";
}

class KeyConversion : public testing::TestWithParam<Conversion>
{};

TEST_P(KeyConversion, ConvertsOrReportsTheWholeText)
{
    const Conversion &c = GetParam();
    Lesson lesson;
    lesson.CreateEmptyTree();
    lesson.ChooseAction(Operation::Insert);
    lesson.EditKey(c.typed);
    const std::uint64_t draws = lesson.Draws();
    if (*c.error) {
        try {
            lesson.Next();
            ADD_FAILURE() << "no error";
        } catch (const InputError &error) {
            EXPECT_STREQ(error.what(), c.error);
        }
        EXPECT_EQ(lesson.Tree().Root, nullptr);
        EXPECT_FALSE(lesson.Prepared());
        EXPECT_EQ(lesson.StepPos(), 1);
        EXPECT_EQ(HistoryText(lesson), std::vector<std::string>{" (10000, 10000, 0)"});
        EXPECT_EQ(lesson.Draws(), draws);
    } else {
        lesson.Next();
        EXPECT_EQ(LiveShape(lesson), std::to_string(c.key));
        EXPECT_EQ(DrawnText(lesson), std::to_string(c.key) + "+");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, KeyConversion, testing::ValuesIn(KeyTexts),
                         [](const auto &row) { return std::string(row.param.name); });

TEST(Lesson, FailedKeyLeavesTheRunUnpreparedAndTheNextPressTriesAgain)
{
    Lesson lesson;
    BuildByHand(lesson, {5});
    // Insert, chosen again after another action, draws the live tree with nothing marked.
    lesson.ChooseAction(Operation::Find);
    lesson.ChooseAction(Operation::Insert);
    lesson.EditKey("-");
    EXPECT_THROW(lesson.Next(), InputError);
    lesson.Back();
    EXPECT_EQ(lesson.StepPos(), 1);
    EXPECT_EQ(DrawnText(lesson), "5");
    lesson.EditKey("-3");
    lesson.Next();
    EXPECT_TRUE(lesson.Prepared());
    EXPECT_EQ(LiveShape(lesson), "5(-3,.)");
    EXPECT_EQ(HistoryText(lesson), (std::vector<std::string>{"5 (10000, 10000, 0)", "5 (5, 5, 0)",
                                                             "5(-3,.) (-3, -3, 1)"}));
}

// The picture and the history of the earlier run stay; the next run starts from the live tree
// as the earlier run left it.
TEST(Lesson, EditingTheKeyWhileSteppingKeepsThePictureAndRunsAfreshOnTheLiveTree)
{
    Lesson lesson;
    BuildByHand(lesson, T);
    lesson.ChooseAction(Operation::Insert);
    lesson.EditKey("45");
    Press(lesson, "NN"); // the run has already inserted 45
    const std::vector<std::string> history = HistoryText(lesson);
    const std::uint64_t draws = lesson.Draws();

    lesson.EditKey("46");
    EXPECT_FALSE(lesson.Prepared());
    EXPECT_EQ(lesson.StepPos(), 3);
    EXPECT_EQ(HistoryText(lesson), history);
    EXPECT_EQ(lesson.Draws(), draws);
    EXPECT_EQ(DrawnText(lesson), "50 30* 20 40 70 60 80");

    lesson.Back();
    EXPECT_EQ(lesson.StepPos(), 2);
    EXPECT_EQ(DrawnText(lesson), "50* 30 20 40 70 60 80");
    lesson.Next(); // runs inserting 46 on the tree that holds 45
    EXPECT_EQ(lesson.StepPos(), 2);
    EXPECT_EQ(DrawnText(lesson), "50* 30 20 40 45 70 60 80");
    EXPECT_EQ(LiveShape(lesson), "50(30(20,40(.,45(.,46))),70(60,80))");
}

TEST(Lesson, TicksRunTheOperationThenStepToTheEndUntilSwitchedOff)
{
    Lesson lesson;
    BuildByHand(lesson, T);
    lesson.ChooseAction(Operation::Find);
    lesson.EditKey("40");
    lesson.SwitchAutomatic();
    EXPECT_TRUE(lesson.AutoMode());
    EXPECT_FALSE(lesson.Prepared());

    lesson.Next(); // the first tick runs the find and draws its first step
    EXPECT_TRUE(lesson.Prepared());
    EXPECT_EQ(lesson.StepPos(), 2);
    for (int tick = 0; tick < 5; ++tick)
        lesson.Next();
    EXPECT_EQ(lesson.StepPos(), 5);
    EXPECT_TRUE(lesson.AutoMode()) << "stepping stays automatic after the last step";

    lesson.SwitchAutomatic();
    EXPECT_FALSE(lesson.AutoMode());
    EXPECT_TRUE(lesson.Prepared());
    EXPECT_EQ(lesson.StepPos(), 5);
    lesson.Back();
    EXPECT_EQ(lesson.StepPos(), 4);
}

// The automatic stepping button's caption and the pace slider's follow automatic stepping; a
// link to the lesson needs a tree.
TEST(Lesson, CaptionsFollowAutomaticSteppingAndLinksNeedATree)
{
    Lesson lesson;
    const LessonControls &c = lesson.Controls();
    const auto shows = [&c](const char *autoCaption, const char *paceCaption, bool link) {
        EXPECT_STREQ(c.autoCaption, autoCaption);
        EXPECT_STREQ(c.paceCaption, paceCaption);
        EXPECT_EQ(c.linkItemsEnabled, link);
    };
    shows("Авто", "", false);
    BuildByHand(lesson, T);
    lesson.ChooseAction(Operation::Find);
    shows("Авто", "", true);
    lesson.SwitchAutomatic();
    shows("По шагам", "Время между шагами", true);
    lesson.EditKey("40"); // ends automatic stepping
    shows("Авто", "", true);
    lesson.SwitchAutomatic();
    lesson.Practise(true); // so does practice
    shows("Авто", "", true);
    lesson.StartAfresh();
    shows("Авто", "", false);
    lesson.CreateEmptyTree();
    shows("Авто", "", true);
}

TEST(Lesson, PaceChosenLastHoldsForLaterAutomaticRuns)
{
    Lesson lesson;
    BuildByHand(lesson, T);
    lesson.ChooseAction(Operation::Find);
    lesson.SwitchAutomatic();
    lesson.SetPace(103);
    lesson.SwitchAutomatic();
    lesson.ChooseAction(Operation::InOrderWalk);
    lesson.SwitchAutomatic();
    EXPECT_EQ(lesson.Pace(), 103);
}

TEST(Lesson, LoadedTreeIsTheStartStepOfTheHistory)
{
    Lesson lesson;
    BuildByHand(lesson, {1, 2});
    lesson.ChooseAction(Operation::Delete);
    lesson.EditKey("9");
    Press(lesson, "NNN");
    ASSERT_EQ(lesson.Controls().resultCaption, DeleteNotFound);

    Load(lesson, {50, 30, 70, 20, 40, 60, 80});
    EXPECT_EQ(LiveShape(lesson), TShape);
    EXPECT_EQ(HistoryText(lesson), std::vector<std::string>{TShape + " (10000, 10000, 0)"});
    EXPECT_EQ(lesson.StepPos(), 0);
    EXPECT_EQ(DrawnText(lesson), "50 30 20 40 70 60 80");
    EXPECT_EQ(lesson.Controls().resultCaption, DeleteNotFound);
}

// The keys of a file go into the tree without recording a step; runs afterwards record theirs.
TEST(Lesson, LoadRecordsNoSteps)
{
    std::vector<std::int32_t> ascending;
    for (int key = -98; key <= 98; ++key)
        ascending.push_back(key);
    Lesson lesson;
    Load(lesson, ascending);
    EXPECT_EQ(NodeCount(lesson.Tree().Root.get()), 197);
    EXPECT_EQ(lesson.History().StepCount(), 2);

    lesson.ChooseAction(Operation::Find);
    lesson.EditKey("-98");
    lesson.Next();
    EXPECT_EQ(lesson.History().StepCount(), 4) << "recording goes on after the load";
}

TEST(Lesson, LoadDuringAnAutomaticWalkStopsItAndEmptiesTheLine)
{
    Lesson lesson;
    BuildByHand(lesson, {5, 3, 8});
    lesson.ChooseAction(Operation::InOrderWalk);
    lesson.SwitchAutomatic();
    Press(lesson, "NN");
    ASSERT_EQ(lesson.Controls().inOrderLine, "3  5  ");

    Load(lesson, {2, 1, 3});
    EXPECT_FALSE(lesson.AutoMode());
    EXPECT_EQ(lesson.StepPos(), 0);
    EXPECT_EQ(lesson.Controls().inOrderLine, "");
    EXPECT_EQ(DrawnText(lesson), "2 1 3");
}

// A file that cannot be read is chosen, so the controls are reset, but no keys follow: the
// tree, its picture, the history and the step position stay, whether the tree was built by
// hand or loaded; choosing an action then shows the tree that was kept.
TEST(Lesson, FailedLoadKeepsTheTreeTheHistoryAndThePicture)
{
    for (const bool byHand : {true, false}) {
        SCOPED_TRACE(byHand ? "tree built by hand" : "tree loaded");
        Lesson lesson;
        if (byHand)
            BuildByHand(lesson, {50, 30, 70});
        else
            Load(lesson, {40, 20, 60, 10});
        lesson.ChooseAction(Operation::Find);
        lesson.EditKey("30");
        Press(lesson, "NN");
        const std::string shape = LiveShape(lesson);
        const std::string drawn = DrawnText(lesson);
        const std::vector<std::string> history = HistoryText(lesson);
        const int pos = lesson.StepPos();

        FailToLoad(lesson);
        EXPECT_EQ(LiveShape(lesson), shape);
        EXPECT_EQ(DrawnText(lesson), drawn);
        EXPECT_EQ(HistoryText(lesson), history);
        EXPECT_EQ(lesson.StepPos(), pos);
        EXPECT_FALSE(lesson.Prepared());

        lesson.ChooseAction(Operation::Find);
        EXPECT_EQ(Shape(lesson.History().Steps(1).Snapshot.get()), shape);
        EXPECT_EQ(DrawnText(lesson), byHand ? "50 30 70" : "40 20 10 60");
    }
}

} // namespace

namespace {

// The picture's intervals as text: each label's interval, "empty" before an empty place's.
std::vector<std::string> DrawnBounds(const Lesson &lesson)
{
    std::vector<std::string> texts;
    for (const BoundsLabel &label : lesson.Picture().bounds)
        texts.push_back((label.onNode ? "" : "empty ") + label.text);
    return texts;
}

// With the bounds shown, the picture of each step carries the intervals of the places on its
// way, from the root down to the place the step is about; an operation that shows no
// intervals, and the live tree, carry none.
TEST(Lesson, ThePictureCarriesTheIntervalsOnTheStepsWay)
{
    using Texts = std::vector<std::string>;
    Lesson lesson;
    lesson.ShowBounds(true);
    Load(lesson, {50, 30, 70, 20, 40});
    lesson.ChooseAction(Operation::Find);
    lesson.EditKey("35");
    EXPECT_EQ(DrawnBounds(lesson), Texts{});
    const Texts way[] = {
        {"(−∞; +∞)"},
        {"(−∞; +∞)", "(−∞; 50)"},
        {"(−∞; +∞)", "(−∞; 50)", "(30; 50)"},
        {"(−∞; +∞)", "(−∞; 50)", "(30; 50)", "empty (30; 40)"},
    };
    for (const Texts &texts : way) {
        lesson.Next();
        EXPECT_EQ(DrawnBounds(lesson), texts);
    }
    lesson.Back();
    EXPECT_EQ(DrawnBounds(lesson), way[2]);
    Press(lesson, "BB");
    EXPECT_EQ(DrawnBounds(lesson), way[0]);
    lesson.Back();
    EXPECT_EQ(DrawnBounds(lesson), Texts{}) << "the start step is about no place";

    lesson.ChooseAction(Operation::InOrderWalk);
    lesson.Next();
    EXPECT_EQ(DrawnBounds(lesson), Texts{});
}

// A new language writes the intervals of the picture shown again, and says it is drawn anew.
TEST(Lesson, RetranslateWritesTheIntervalsAgain)
{
    struct ResetTranslator
    {
        ~ResetTranslator() { SetTranslator({}); }
    } reset;
    Lesson lesson;
    lesson.ShowBounds(true);
    Load(lesson, {50, 30});
    lesson.ChooseAction(Operation::Find);
    lesson.EditKey("30");
    Press(lesson, "NN");
    ASSERT_EQ(DrawnBounds(lesson), (std::vector<std::string>{"(−∞; +∞)", "(−∞; 50)"}));
    const std::uint64_t draws = lesson.Draws();
    SetTranslator([](const char *, const char *text) {
        return std::string(text) == "(%1; %2)" ? "(%1, %2)" : std::string(text);
    });
    lesson.Retranslate();
    EXPECT_EQ(DrawnBounds(lesson), (std::vector<std::string>{"(−∞, +∞)", "(−∞, 50)"}));
    EXPECT_GT(lesson.Draws(), draws);
}

// The bounds are off at first; shown or hidden, the step drawn gets or loses them at once, and
// the front ends are told to paint again.
TEST(Lesson, ShowBoundsWritesOrRemovesTheIntervalsOfTheStepDrawn)
{
    Lesson lesson;
    EXPECT_FALSE(lesson.BoundsShown());
    Load(lesson, {50, 30});
    lesson.ChooseAction(Operation::Delete);
    lesson.EditKey("30");
    Press(lesson, "NN");
    EXPECT_EQ(DrawnBounds(lesson), std::vector<std::string>{});
    std::uint64_t draws = lesson.Draws();
    lesson.ShowBounds(true);
    EXPECT_EQ(DrawnBounds(lesson), (std::vector<std::string>{"(−∞; +∞)", "(−∞; 50)"}));
    EXPECT_GT(lesson.Draws(), draws);
    lesson.Next();
    EXPECT_EQ(DrawnBounds(lesson), (std::vector<std::string>{"(−∞; +∞)", "empty (−∞; 50)"}));
    draws = lesson.Draws();
    lesson.ShowBounds(true);
    EXPECT_EQ(lesson.Draws(), draws) << "nothing changed";
    lesson.ShowBounds(false);
    EXPECT_EQ(DrawnBounds(lesson), std::vector<std::string>{});
    EXPECT_GT(lesson.Draws(), draws);
    // A new tree shows no step: nothing to write, whether shown or not.
    lesson.CreateEmptyTree();
    lesson.ShowBounds(true);
    EXPECT_EQ(DrawnBounds(lesson), std::vector<std::string>{});
}

} // namespace

namespace {

// The action group's caption names a chosen operation none of its items shows; the key field
// takes a key only for an operation that has one; choosing the operation chosen does nothing.
TEST(Lesson, ChoosingAnOperationNamesItAndOpensTheKeyFieldOnlyForAKey)
{
    Lesson lesson;
    Load(lesson, T);
    EXPECT_STREQ(lesson.Controls().actionCaption, "Действие");
    for (const Operation operation : Operations()) {
        const OperationRow &row = Row(operation);
        SCOPED_TRACE(row.caption);
        lesson.ChooseAction(operation);
        EXPECT_EQ(lesson.Controls().chosen, operation);
        EXPECT_EQ(lesson.Controls().chosenItem, row.choiceItem);
        EXPECT_STREQ(lesson.Controls().actionCaption,
                     row.choiceItem < 0 ? row.caption : "Действие");
        EXPECT_EQ(lesson.Controls().keyFieldEnabled, row.takesKey);
        EXPECT_EQ(lesson.Controls().inOrderLineEnabled, row.writesWalkLine);
    }
    lesson.ChooseAction(Operation::Maximum);
    lesson.Next();
    const std::uint64_t draws = lesson.Draws();
    lesson.ChooseAction(Operation::Maximum);
    EXPECT_EQ(lesson.StepPos(), 2) << "the run goes on";
    EXPECT_EQ(lesson.Draws(), draws);

    lesson.CreateEmptyTree();
    EXPECT_STREQ(lesson.Controls().actionCaption, "Действие");
    EXPECT_STREQ(lesson.Controls().walkCaption, "Результат инфиксного обхода");
}

// The replacement for a deleted node with two children is the predecessor until the user
// chooses; a change while Delete is chosen starts it afresh by the new one, and leaves any
// other operation's run alone.
TEST(Lesson, DeleteByTheReplacementChosen)
{
    Lesson lesson;
    EXPECT_EQ(lesson.DeleteReplacement(), Replacement::Predecessor);
    Load(lesson, T);
    lesson.ChooseAction(Operation::Delete);
    lesson.EditKey("50");
    Press(lesson, "NN");
    ASSERT_EQ(LiveShape(lesson), "40(30(20,.),70(60,80))") << "by the predecessor";

    lesson.DeleteBy(Replacement::Successor);
    EXPECT_EQ(lesson.StepPos(), 0);
    EXPECT_FALSE(lesson.Prepared());
    EXPECT_EQ(DrawnText(lesson), "40 30 20 70 60 80") << "the live tree, nothing marked";
    EXPECT_EQ(lesson.ActionRow().pseudocode[7].text,
              std::string("    иначе (два потомка): S := правый потомок узла"));
    lesson.EditKey("40");
    Press(lesson, "NNNNN");
    EXPECT_EQ(LiveShape(lesson), "60(30(20,.),70(.,80))");
    EXPECT_EQ(DrawnText(lesson), "60 30 20 70 80");

    lesson.ChooseAction(Operation::Find);
    lesson.EditKey("80");
    Press(lesson, "NN");
    lesson.DeleteBy(Replacement::Predecessor);
    EXPECT_EQ(lesson.StepPos(), 3) << "Find's run goes on";
    EXPECT_TRUE(lesson.Prepared());
}

// The longest tree file: the keys -98..98 in ascending order, a chain of right children.
std::vector<std::int32_t> ChainOf197()
{
    std::vector<std::int32_t> keys;
    for (int key = -98; key <= 98; ++key)
        keys.push_back(key);
    return keys;
}

struct TreeRow
{
    const char *name;
    std::vector<std::int32_t> keys;
};

class EveryOperation : public testing::TestWithParam<TreeRow>
{};

// Every operation runs on the tree, with a key from its middle, to its end and back to its
// start, within the history: the last step shows the result, a walk lists every key once.
TEST_P(EveryOperation, RunsToItsEndAndBack)
{
    const std::vector<std::int32_t> &keys = GetParam().keys;
    const std::string key = keys.empty() ? "5" : std::to_string(keys[keys.size() / 2]);
    for (const Replacement deleteBy : {Replacement::Predecessor, Replacement::Successor}) {
        for (const Operation operation : Operations()) {
            const OperationRow &row = Row(operation, deleteBy);
            SCOPED_TRACE(testing::Message()
                         << row.caption
                         << (deleteBy == Replacement::Successor ? " by the successor" : ""));
            Lesson lesson;
            Load(lesson, keys);
            lesson.DeleteBy(deleteBy);
            lesson.ChooseAction(operation);
            lesson.EditKey(key);
            lesson.Next();
            const int last = lesson.History().StepCount() - 1;
            ASSERT_LT(last, StepHistory::MaxSteps);
            while (lesson.StepPos() < last)
                lesson.Next();
            lesson.Next();
            EXPECT_NE(Explain(lesson).result, "");
            // The key is in the tree unless the tree is empty: Insert adds only to the empty
            // tree, Delete takes it from any other.
            const bool inserted = operation == Operation::Insert && keys.empty();
            const bool deleted = operation == Operation::Delete && !keys.empty();
            const int expectedNodes = int(keys.size()) + inserted - deleted;
            EXPECT_EQ(NodeCount(lesson.Tree().Root.get()), expectedNodes);
            if (row.writesWalkLine) {
                std::istringstream line(lesson.Controls().inOrderLine);
                std::multiset<std::int32_t> listed;
                for (std::int32_t listedKey; line >> listedKey;)
                    listed.insert(listedKey);
                EXPECT_EQ(listed, std::multiset<std::int32_t>(keys.begin(), keys.end()));
            }
            while (lesson.StepPos() > 1)
                lesson.Back();
            EXPECT_EQ(lesson.Controls().inOrderLine, "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Trees, EveryOperation,
                         testing::Values(TreeRow{"Empty", {}}, TreeRow{"OneNode", {7}},
                                         TreeRow{"Chain", {1, 2, 3, 4}},
                                         TreeRow{"ChainOf197", ChainOf197()}),
                         [](const auto &row) { return std::string(row.param.name); });

} // namespace
