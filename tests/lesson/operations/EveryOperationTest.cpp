// What every operation of the table must do, whatever its row says: each step told and placed in
// the pseudocode, each practice question with a reason of its own, a shortcut of its own. An
// operation's own tests sit beside this file (README: "Adding an operation").

#include "Explanation.h"
#include "Lesson.h"
#include "Operation.h"
#include "OperationShortcut.h"
#include "Practice.h"
#include "RandomTree.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

const std::vector<std::vector<std::int32_t>> Trees = [] {
    std::vector<std::vector<std::int32_t>> trees = {
        {},
        {50},
        {50, 30, 70, 20, 40, 60, 80},
        {50, 30, 70, 20, 40, 60, 80, 35, 45, 65, 10, 25},
        {1, 2, 3, 4, 5},
        {5, 4, 3, 2, 1},
        {10, 50, 20, 40, 30},
    };
    for (std::uint32_t seed = 1; seed <= 10; ++seed)
        trees.push_back(RandomTreeKeys(4 + int(seed), TreeShape(seed % 5), seed));
    return trees;
}();

// Every row the lesson runs: each operation's, and Delete's by the successor too.
struct RowRun
{
    Operation operation;
    Replacement deleteBy;
};

std::vector<RowRun> everyRow()
{
    std::vector<RowRun> rows;
    for (const Operation operation : Operations())
        for (const Replacement by : {Replacement::Predecessor, Replacement::Successor})
            if (by == Replacement::Predecessor || &Row(operation, by) != &Row(operation))
                rows.push_back({operation, by});
    return rows;
}

// The keys to run the operation with: one for an operation without a key, else each key of the
// tree, those beside them and one in the middle of the key range.
std::vector<std::int32_t> keysFor(const OperationRow &row, const std::vector<std::int32_t> &tree)
{
    if (!row.takesKey)
        return {0};
    std::set<std::int32_t> keys = {0};
    for (const std::int32_t key : tree)
        keys.insert({key - 1, key, key + 1});
    return {keys.begin(), keys.end()};
}

void prepare(Lesson &lesson, const std::vector<std::int32_t> &tree, const RowRun &run,
             std::int32_t key)
{
    lesson.CreateEmptyTree();
    if (!tree.empty())
        lesson.CreateFromKeys(tree);
    lesson.DeleteBy(run.deleteBy);
    lesson.ChooseAction(run.operation);
    lesson.EditKey(std::to_string(key));
    lesson.Next();
}

void keysOf(const TNode *node, std::vector<std::int32_t> &keys)
{
    if (!node)
        return;
    keys.push_back(node->Key);
    keysOf(node->Left.get(), keys);
    keysOf(node->Right.get(), keys);
}

std::string traceOf(const OperationRow &row, const std::vector<std::int32_t> &tree,
                    std::int32_t key)
{
    std::string trace = std::string(row.name) + " " + std::to_string(key) + " on";
    for (const std::int32_t k : tree)
        trace += " " + std::to_string(k);
    return trace;
}

// A text made from a pattern says every number it names: no "%" is left, and no stand-in for
// "no key".
void expectWhole(const std::string &text)
{
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find('%'), std::string::npos) << text;
    EXPECT_EQ(text.find(std::to_string(NoKey)), std::string::npos) << text;
}

// Each step of each run is told by a sentence of its row and carried out by a line of its
// pseudocode, and the run ends with a result.
TEST(EveryOperation, TellsEachStepAndItsResult)
{
    for (const RowRun &run : everyRow()) {
        for (const std::vector<std::int32_t> &tree : Trees) {
            for (const std::int32_t key : keysFor(Row(run.operation, run.deleteBy), tree)) {
                Lesson lesson;
                prepare(lesson, tree, run, key);
                const OperationRow &row = lesson.ActionRow();
                SCOPED_TRACE(traceOf(row, tree, key));
                const int last = lesson.History().StepCount() - 1;
                for (int step = 2; step <= last; ++step) {
                    while (lesson.StepPos() < step)
                        lesson.Next();
                    const Explanation shown = Explain(lesson);
                    SCOPED_TRACE("step " + std::to_string(step));
                    expectWhole(shown.sentence);
                    EXPECT_GE(shown.line, 0) << shown.sentence;
                }
                while (lesson.StepPos() < last)
                    lesson.Next();
                lesson.Next();
                expectWhole(Explain(lesson).result);
            }
        }
    }
}

// Practice asks where every step goes that marks another node than the one shown, and a wrong
// answer to any question gets a reason the operation's own row gives for that kind of
// question (or, in a walk, that the node is visited already), never one of another operation's
// or none.
TEST(EveryOperation, GivesEachPracticeQuestionAReasonOfItsOwn)
{
    const std::string visited = "Нет: узел %1 уже посещён";
    for (const RowRun &run : everyRow()) {
        std::set<std::string> ownReasons;
        for (const PracticeReason &reason : Row(run.operation, run.deleteBy).practiceReasons)
            ownReasons.insert(reason.pattern);
        int questions = 0;
        for (const std::vector<std::int32_t> &tree : Trees) {
            for (const std::int32_t key : keysFor(Row(run.operation, run.deleteBy), tree)) {
                Lesson lesson;
                prepare(lesson, tree, run, key);
                const OperationRow &row = lesson.ActionRow();
                const StepHistory &history = lesson.History();
                for (int pos = 1; pos + 1 < history.StepCount(); ++pos) {
                    SCOPED_TRACE(traceOf(row, tree, key) + ", step " + std::to_string(pos));
                    const TStep &shown = history.Steps(pos);
                    const TStep &next = history.Steps(pos + 1);
                    const std::optional<Question> question = QuestionAfter(history, pos, row);
                    if (next.Key1 != NoKey && (pos == 1 || next.Key1 != shown.Key1)) {
                        EXPECT_TRUE(question) << "the step after it marks " << next.Key1;
                    }
                    if (!question)
                        continue;
                    ++questions;
                    std::vector<AnswerPlace> places = question->emptyPlaces;
                    std::vector<std::int32_t> keys;
                    keysOf(shown.Snapshot.get(), keys);
                    for (const std::int32_t node : keys)
                        places.push_back(NodePlace(node));
                    for (const AnswerPlace &given : places) {
                        if (given == question->answer)
                            continue;
                        const Reason reason = WhyWrong(history, pos, row, *question, given);
                        ASSERT_NE(reason.pattern, nullptr) << "given " << AnswerText(given);
                        const bool own = ownReasons.contains(reason.pattern) ||
                                         (row.writesWalkLine && reason.pattern == visited);
                        EXPECT_TRUE(own) << reason.pattern;
                        expectWhole(ReasonText(reason));
                    }
                }
            }
        }
        EXPECT_GT(questions, 0) << Row(run.operation).name << " asks nothing";
    }
}

// Whether the text names the key as a number of its own, sign and all.
bool names(const std::string &text, std::int32_t key)
{
    const std::string digits = std::to_string(key < 0 ? -std::int64_t(key) : key);
    const std::string minus = "\u2212";
    for (std::size_t at = text.find(digits); at != std::string::npos;
         at = text.find(digits, at + 1)) {
        const std::size_t end = at + digits.size();
        const bool negative =
            (at >= 1 && text[at - 1] == '-') ||
            (at >= minus.size() && text.compare(at - minus.size(), minus.size(), minus) == 0);
        const bool alone =
            (at == 0 || !std::isdigit(static_cast<unsigned char>(text[at - 1]))) &&
            (end == text.size() || !std::isdigit(static_cast<unsigned char>(text[end])));
        if (alone && negative == (key < 0))
            return true;
    }
    return false;
}

// Practice gives no answer away: while a question waits, no text on show (the step's sentence,
// its interval, the queue, the question, the verdict on the answer before it, the walk's line)
// names the node that answers it, but as the operation's key or the key the student gave last.
// The answers given are right and wrong in turn, so that both kinds of verdict are read.
TEST(EveryOperation, PracticeGivesNoAnswerAway)
{
    int questions = 0;
    for (const RowRun &run : everyRow()) {
        for (const std::vector<std::int32_t> &tree : Trees) {
            for (const std::int32_t key : keysFor(Row(run.operation, run.deleteBy), tree)) {
                Lesson lesson;
                lesson.Practise(true);
                prepare(lesson, tree, run, key);
                const OperationRow &row = lesson.ActionRow();
                std::int32_t given = NoKey;
                for (int n = 0; n < 400 && lesson.Practice().asked; ++n) {
                    SCOPED_TRACE(traceOf(row, tree, key) + ", question " + std::to_string(n));
                    const AnswerPlace answer = lesson.Practice().asked->answer;
                    if (answer.node != NoKey && answer.node != key && answer.node != given) {
                        ++questions;
                        const Explanation shown = Explain(lesson);
                        for (const std::string &text :
                             {shown.sentence, shown.interval, shown.queue, shown.question,
                              shown.verdictRight ? shown.verdict : "",
                              lesson.Controls().inOrderLine})
                            EXPECT_FALSE(names(text, answer.node)) << answer.node << ": " << text;
                        // A wrong answer's reason may name the nodes the run has been to.
                        bool passed = false;
                        for (int step = 2; step <= lesson.StepPos(); ++step)
                            passed = passed || lesson.History().Steps(step).Key1 == answer.node;
                        if (!passed) {
                            EXPECT_FALSE(names(shown.verdict, answer.node))
                                << answer.node << ": " << shown.verdict;
                        }
                    }
                    AnswerPlace place = answer;
                    if (n % 2 == 1)
                        for (const std::int32_t other : tree)
                            if (other != answer.node && other % 3 == n % 3)
                                place = NodePlace(other);
                    given = place.node != NoKey ? place.node : place.parent;
                    lesson.Answer(place);
                }
            }
        }
    }
    EXPECT_GT(questions, 0);
}

struct ShortcutRow
{
    const char *name;
    std::size_t place;
    const char *text;
};

// The shortcuts run along the row of digits with Ctrl+Alt, then again with Ctrl+Alt+Shift; after
// those an operation has none.
TEST(OperationShortcuts, RunAlongTheRowOfDigitsTwice)
{
    const ShortcutRow rows[] = {
        {"First", 0, "Ctrl+Alt+1"},
        {"Ninth", 8, "Ctrl+Alt+9"},
        {"Tenth", 9, "Ctrl+Alt+0"},
        {"Eleventh", 10, "Ctrl+Alt+-"},
        {"Twelfth", 11, "Ctrl+Alt+="},
        {"Thirteenth", 12, "Ctrl+Alt+Shift+1"},
        {"TwentyFourth", 23, "Ctrl+Alt+Shift+="},
        {"TwentyFifth", 24, ""},
        {"FarBeyond", 1000, ""},
    };
    for (const ShortcutRow &row : rows)
        EXPECT_EQ(ShortcutAt(row.place), row.text) << row.name;
    std::set<std::string> texts;
    for (std::size_t place = 0; place < 24; ++place)
        texts.insert(ShortcutAt(place));
    EXPECT_EQ(texts.size(), 24u);
}

// Every operation of the table has a shortcut: the table holds no more than the scheme has.
TEST(OperationShortcuts, EveryOperationHasOne)
{
    for (std::size_t place = 0; place < Operations().size(); ++place)
        EXPECT_NE(ShortcutAt(place), "") << Row(Operations()[place]).name;
}

// A set of kinds of step has room for any number of kinds, an operation's own among them.
TEST(StepKinds, ASetHoldsKindsBeyondAnyWord)
{
    const StepEvent far = OwnStepKind(200);
    const StepEvents set{StepEvent::Start, StepEvent::NoAncestor, OwnStepKind(0), far};
    for (const StepEvent kind : {StepEvent::Start, StepEvent::NoAncestor, OwnStepKind(0), far})
        EXPECT_TRUE(set.Has(kind)) << int(kind);
    for (const StepEvent kind :
         {StepEvent::GoLeft, OwnStepKind(1), OwnStepKind(199), OwnStepKind(201), OwnStepKind(5000)})
        EXPECT_FALSE(set.Has(kind)) << int(kind);
    EXPECT_TRUE(StepEvents{}.Empty());
    EXPECT_FALSE(StepEvents{}.Has(StepEvent::Start));
    EXPECT_GT(int(OwnStepKind(0)), int(StepEvent::NoAncestor)) << "after the tree's own kinds";
}

// An operation's own kinds of step find their line and sentence, and a sentence and a result
// can say the number a step worked out.
TEST(StepKinds, OwnKindsAndTheirNumberAreTold)
{
    const StepEvent counted = OwnStepKind(0);
    const StepEvent done = OwnStepKind(70);
    OperationRow row{};
    row.pseudocode = {{"Счёт:", {}}, {"  считаем", {counted}}, {"  готово", {done}}};
    row.sentences = {{counted, "Узел %2: насчитали %6"}, {done, "Всё: %6"}};
    row.result = {"Ключ %1, сравнений %2, узел %3, итог %4"};
    StepMeaning step;
    step.event = counted;
    step.key = 7;
    step.node = 40;
    step.value = 3;
    EXPECT_EQ(LineCarryingOut(row, counted), 1);
    EXPECT_EQ(LineCarryingOut(row, done), 2);
    EXPECT_EQ(LineCarryingOut(row, StepEvent::GoLeft), -1);
    EXPECT_EQ(StepSentenceText(row, step), "Узел 40: насчитали 3");
    EXPECT_EQ(ResultText(row, step, 0), "Ключ 7, сравнений 0, узел 40, итог 3");
    step.event = StepEvent::GoLeft;
    EXPECT_EQ(StepSentenceText(row, step), "") << "a kind the row does not tell";
}

} // namespace
