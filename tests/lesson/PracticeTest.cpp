#include "Practice.h"

#include "Exercises.h"
#include "Explanation.h"
#include "Lesson.h"
#include "LessonLink.h"
#include "LessonText.h"
#include "RandomTree.h"
#include "WrongAnswers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::vector<std::int32_t> Small = {50, 30, 70, 20, 40};
const std::vector<std::int32_t> Full = {50, 30, 70, 20, 40, 60, 80};

// "40" the node 40; "L40" and "R40" the empty left and right places of 40; "root" the empty
// tree's root place.
AnswerPlace placeNamed(const std::string &name)
{
    if (name == "root")
        return EmptyPlace(NoKey, false);
    if (name[0] == 'L' || name[0] == 'R')
        return EmptyPlace(std::stoi(name.substr(1)), name[0] == 'L');
    return NodePlace(std::stoi(name));
}

std::string nameOf(const AnswerPlace &place)
{
    if (place.node != NoKey)
        return std::to_string(place.node);
    if (place.parent == NoKey)
        return "root";
    return (place.left ? "L" : "R") + std::to_string(place.parent);
}

// «Верно!», with the reason of the step or without.
bool judgedRight(const Lesson &lesson)
{
    const Explanation shown = Explain(lesson);
    return shown.verdictRight && shown.verdict.rfind("Верно!", 0) == 0;
}

void startPractice(Lesson &lesson, const std::vector<std::int32_t> &keys, Operation operation,
                   const char *key)
{
    lesson.CreateFromKeys(keys);
    if (keys.empty())
        lesson.CreateEmptyTree();
    lesson.Practise(true);
    lesson.ChooseAction(operation);
    if (*key)
        lesson.EditKey(key);
    lesson.Next();
}

struct PracticeRun
{
    const char *name;
    std::vector<std::int32_t> tree;
    Operation operation;
    const char *key;
    const char *answers; // given in turn, each to the question asked
    // For each answer, the question asked before it and the verdict after it, "|"-separated:
    // "question -> verdict"; then the score.
    std::vector<std::string> seen;
    const char *score;
};

void PrintTo(const PracticeRun &run, std::ostream *out)
{
    *out << run.name;
}

class Runs : public testing::TestWithParam<PracticeRun>
{};

// Each answer is judged against the run, the wrong ones with the reason in the keys, and the
// score counts the questions answered right the first time.
TEST_P(Runs, JudgeEachAnswerAndCountTheScore)
{
    const PracticeRun &run = GetParam();
    Lesson lesson;
    startPractice(lesson, run.tree, run.operation, run.key);
    std::istringstream answers(run.answers);
    std::vector<std::string> seen;
    for (std::string answer; answers >> answer;) {
        const Explanation asked = Explain(lesson);
        ASSERT_FALSE(asked.question.empty()) << "no question before " << answer;
        EXPECT_FALSE(lesson.Controls().nextEnabled) << "«Далее» waits for the answer";
        EXPECT_TRUE(asked.sentence.empty()) << "the step's sentence would tell the answer";
        lesson.Answer(placeNamed(answer));
        seen.push_back(asked.question + " -> " + Explain(lesson).verdict);
    }
    EXPECT_EQ(seen, run.seen);
    EXPECT_EQ(Explain(lesson).score, run.score);
}

constexpr const char *Next = "Какой узел поиск рассмотрит следующим?";
constexpr const char *Visit = "Какой узел обход посетит следующим?";
constexpr const char *AtTheRoot = "Поиск всегда начинается с корня, узла 50";

std::string ask(const std::string &question, const std::string &verdict)
{
    return question + " -> " + verdict;
}

// A right answer is told why, in the sentence of the step that went there.
std::string right(const char *why = "")
{
    return *why ? std::string("Верно! ") + why : "Верно!";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Runs,
    testing::Values(
        PracticeRun{"InsertAllRight",
                    Small,
                    Operation::Insert,
                    "35",
                    "50 30 40 L40",
                    {ask(Next, right(AtTheRoot)),
                     ask(Next, right("Добавляем 35: 35 < 50, значит, место ключа 35\u00a0— в "
                                     "левом поддереве узла 50; переходим в него")),
                     ask(Next, right("Добавляем 35: 35 > 30, значит, место ключа 35\u00a0— в "
                                     "правом поддереве узла 30; переходим в него")),
                     ask("Куда встанет новый узел 35?",
                         right("Добавляем 35: 35 < 40, значит, место ключа 35\u00a0— в левом "
                               "поддереве узла 40; переходим в него"))},
                    "Верных ответов: 4 из 4"},
        PracticeRun{
            "InsertIntoTheWrongEmptyPlace",
            Small,
            Operation::Insert,
            "35",
            "50 30 40 R40",
            {ask(Next, right(AtTheRoot)),
             ask(Next, right("Добавляем 35: 35 < 50, значит, место ключа 35\u00a0— в левом "
                             "поддереве узла 50; переходим в него")),
             ask(Next, right("Добавляем 35: 35 > 30, значит, место ключа 35\u00a0— в правом "
                             "поддереве узла 30; переходим в него")),
             ask("Куда встанет новый узел 35?",
                 "Нет: 35 < 40, а левое поддерево узла 40 пусто: новый узел 35 встаёт на это "
                 "место")},
            "Верных ответов: 3 из 4"},
        PracticeRun{"InsertIntoAnEmptyTree",
                    {},
                    Operation::Insert,
                    "7",
                    "root",
                    {ask("Куда встанет новый узел 7?", right())},
                    "Верных ответов: 1 из 1"},
        PracticeRun{"FindStartsAtTheRootAndComparesAtEachNode",
                    Full,
                    Operation::Find,
                    "60",
                    "30 70 80",
                    {ask(Next, "Нет: поиск всегда начинается с корня, узла 50"),
                     ask(Next, right("Ищем 60: 60 > 50, значит, 60 может быть только в правом "
                                     "поддереве узла 50; переходим в него")),
                     ask(Next, "Нет: 60 < 70, поэтому поиск идёт в левое поддерево узла 70, а "
                               "узел 80\u00a0— в правом")},
                    "Верных ответов: 1 из 3"},
        PracticeRun{"FindEndsInTheEmptyPlace",
                    Full,
                    Operation::Find,
                    "45",
                    "50 30 40 L40",
                    {ask(Next, right(AtTheRoot)),
                     ask(Next, right("Ищем 45: 45 < 50, значит, 45 может быть только в левом "
                                     "поддереве узла 50; переходим в него")),
                     ask(Next, right("Ищем 45: 45 > 30, значит, 45 может быть только в правом "
                                     "поддереве узла 30; переходим в него")),
                     ask("На каком пустом месте кончится поиск?",
                         "Нет: 45 > 40, а правое поддерево узла 40 пусто: поиск кончается на "
                         "этом месте")},
                    "Верных ответов: 3 из 4"},
        PracticeRun{"DeleteAsksForTheReplacement",
                    Full,
                    Operation::Delete,
                    "50",
                    "50 30",
                    {ask(Next, right(AtTheRoot)),
                     ask("Какой узел заменит удаляемый 50? Действует замена на "
                         "предшественника\u00a0— наибольший ключ левого поддерева",
                         "Нет: в левом поддереве есть ключ больше 30\u00a0— 40, а при замене на "
                         "предшественника место узла займёт наибольший из них")},
                    "Верных ответов: 1 из 2"},
        PracticeRun{"MinimumFollowsTheLeftLinks",
                    Full,
                    Operation::Minimum,
                    "",
                    "50 40",
                    {ask(Next, right(AtTheRoot)),
                     ask(Next, "Нет: спуск идёт на один уровень за шаг: за узлом 50\u00a0— его "
                               "потомок 30, а узел 40 лежит глубже")},
                    "Верных ответов: 1 из 2"},
        PracticeRun{
            "SuccessorIsTheAncestorWhereThePathTurnedLeft",
            Full,
            Operation::Successor,
            "40",
            "50 30 40 30",
            {ask(Next, right(AtTheRoot)),
             ask(Next, right("Ищем преемника 40: 40 < 50, значит, 50\u00a0— новый кандидат; "
                             "ключи между 40 и 50 могут быть только в левом поддереве узла 50, "
                             "переходим в него")),
             ask(Next, right("Ищем преемника 40: 40 > 30, значит, узел 30 и всё его левое "
                             "поддерево меньше 40; переходим в правое поддерево узла 30")),
             ask("Какой узел\u00a0— преемник 40?",
                 "Нет: преемник 40\u00a0— наименьший ключ больше 40, а 30 не больше 40")},
            "Верных ответов: 3 из 4"},
        PracticeRun{"InOrderWalk",
                    Small,
                    Operation::InOrderWalk,
                    "",
                    "50 20 20",
                    {ask(Visit, "Нет: левое поддерево узла 50 ещё не обойдено, а инфиксный обход "
                                "посещает узел только после всего его левого поддерева"),
                     ask(Visit, "Нет: узел 20 уже посещён"),
                     ask(Visit, "Нет: узел 20 уже посещён")},
                    "Верных ответов: 0 из 3"},
        PracticeRun{
            "LevelOrderWalk",
            Small,
            Operation::LevelOrderWalk,
            "",
            "50 30 20",
            {ask(Visit, right()),
             ask(Visit, right("Берём из очереди узел 30, посещаем его и дописываем его ключ в "
                              "строку обхода; его потомки 20 и 40 встают в конец очереди")),
             ask(Visit, "Нет: так шёл бы обход в глубину, а обход в ширину посещает уровень "
                        "целиком, прежде чем спуститься: узел 20 лежит ниже узла 70")},
            "Верных ответов: 2 из 3"}),
    [](const auto &row) { return std::string(row.param.name); });

class WrongAnswerKinds : public testing::TestWithParam<WrongAnswer>
{};

// Each kind of wrong answer, in each operation, gets the reason that names its mistake in the
// student's keys.
TEST_P(WrongAnswerKinds, NameTheMistake)
{
    EXPECT_EQ(VerdictOn(GetParam()), GetParam().russian);
}

INSTANTIATE_TEST_SUITE_P(Rows, WrongAnswerKinds, testing::ValuesIn(WrongAnswers()),
                         [](const auto &row) { return std::string(row.param.name); });

// A wrong answer shows the right step, with the wrong place and the right one marked.
TEST(Practice, AWrongAnswerShowsTheRightStepWithBothMarked)
{
    Lesson lesson;
    startPractice(lesson, Small, Operation::Insert, "35");
    for (const char *answer : {"50", "30", "40"})
        lesson.Answer(placeNamed(answer));
    const TreeLayout before = lesson.Picture();
    ASSERT_EQ(before.openPlaces.size(), 2u) << "both empty links of 40, dashed";
    lesson.Answer(placeNamed("R40"));
    EXPECT_EQ(DrawnText(lesson), "50 30 20 40 35+ 70");
    const TreeLayout &after = lesson.Picture();
    ASSERT_EQ(after.answerMarks.size(), 2u);
    EXPECT_FALSE(after.answerMarks[0].right);
    EXPECT_EQ(after.answerMarks[0].centre, before.openPlaces[1].centre) << "the right place of 40";
    EXPECT_TRUE(after.answerMarks[1].right);
    EXPECT_EQ(after.answerMarks[1].centre, before.openPlaces[0].centre) << "35, in the left place";
    EXPECT_EQ(Explain(lesson).sentence.empty(), false) << "the run has ended: the step is told";
}

// «Назад» works as always; an answer given again does not change the score, and «Авто» is off.
TEST(Practice, BackAndAnswerAgainKeepTheFirstTry)
{
    Lesson lesson;
    startPractice(lesson, Full, Operation::Find, "60");
    EXPECT_FALSE(lesson.Controls().autoEnabled);
    lesson.Answer(placeNamed("50"));
    lesson.Answer(placeNamed("30")); // wrong: 60 > 50
    EXPECT_EQ(DrawnText(lesson), "50 30 20 40 70* 60 80");
    lesson.Back();
    EXPECT_EQ(Explain(lesson).question, Next);
    lesson.Answer(placeNamed("70"));
    EXPECT_EQ(Explain(lesson).score, "Верных ответов: 1 из 2");
    lesson.Next(); // nothing: a question is waiting
    EXPECT_EQ(DrawnText(lesson), "50 30 20 40 70* 60 80");
    lesson.Answer(placeNamed("60"));
    // The find's target, marked again: no question, «Далее» shows it.
    EXPECT_TRUE(Explain(lesson).question.empty());
    EXPECT_TRUE(lesson.Controls().nextEnabled);
    lesson.Practise(false);
    EXPECT_TRUE(lesson.Controls().autoEnabled);
}

TEST(Practice, ClicksAndKeysChooseThePlace)
{
    Lesson lesson;
    startPractice(lesson, Small, Operation::Insert, "35");
    const auto centre = [&](std::int32_t key) {
        return *CentreOf(lesson.Picture(), NodePlace(key));
    };
    const Point root = centre(50);
    lesson.AnswerAt({root.x + 40, root.y}, 6); // beside the circle: nothing
    EXPECT_EQ(Explain(lesson).score, "");
    lesson.AnswerAt({root.x + 18, root.y + 2}, 6); // within the slack of a finger
    EXPECT_TRUE(judgedRight(lesson));

    // Arrows: down from the root to the level below, right across it; Enter answers.
    lesson.MoveFocus(FocusMove::Down);
    EXPECT_EQ(lesson.Picture().focusRing, centre(50)) << "the first arrow shows the root's ring";
    lesson.MoveFocus(FocusMove::Down);
    EXPECT_EQ(lesson.Picture().focusRing, centre(30));
    lesson.MoveFocus(FocusMove::Right);
    EXPECT_EQ(lesson.Picture().focusRing, centre(70));
    lesson.MoveFocus(FocusMove::Left);
    lesson.AnswerFocused();
    EXPECT_TRUE(judgedRight(lesson));
    // Typing a key jumps to its node.
    lesson.FocusKey(40);
    EXPECT_EQ(lesson.Picture().focusRing, centre(40));
    lesson.AnswerFocused();
    lesson.FocusKey(40);
    lesson.MoveFocus(FocusMove::Down);
    lesson.MoveFocus(FocusMove::Right);
    lesson.MoveFocus(FocusMove::Left);
    ASSERT_TRUE(lesson.Practice().focus);
    EXPECT_EQ(nameOf(*lesson.Practice().focus), "L40") << "the dashed places take the focus too";
    lesson.AnswerFocused();
    EXPECT_EQ(Explain(lesson).score, "Верных ответов: 4 из 4");
}

// Enter leaves the ring on the place it answered with, right or wrong, so that the next arrow
// goes on from there; a tap takes the ring away, and so does a place no longer drawn.
TEST(Practice, TheRingStaysOnTheAnswerGivenByEnter)
{
    Lesson lesson;
    startPractice(lesson, Full, Operation::Find, "60");
    const auto centre = [&](std::int32_t key) {
        return *CentreOf(lesson.Picture(), NodePlace(key));
    };
    lesson.FocusKey(50);
    lesson.AnswerFocused();
    EXPECT_TRUE(judgedRight(lesson));
    EXPECT_EQ(lesson.Picture().focusRing, centre(50));
    lesson.MoveFocus(FocusMove::Down); // from the root, not from nothing
    EXPECT_EQ(lesson.Picture().focusRing, centre(30));
    lesson.AnswerFocused(); // wrong: 60 > 50
    EXPECT_FALSE(judgedRight(lesson));
    EXPECT_EQ(lesson.Picture().focusRing, centre(30)) << "on the cross";
    ASSERT_TRUE(lesson.Practice().focus);
    EXPECT_EQ(nameOf(*lesson.Practice().focus), "30");

    const Point node = centre(60);
    lesson.AnswerAt(node, 0);
    EXPECT_TRUE(judgedRight(lesson));
    EXPECT_FALSE(lesson.Picture().focusRing) << "a tap answers without the keyboard's ring";

    // Inserting 65: the empty place answered becomes the new node, and the ring goes.
    Lesson insert;
    startPractice(insert, Full, Operation::Insert, "65");
    for (const std::int32_t key : {50, 70, 60}) {
        insert.FocusKey(key);
        insert.AnswerFocused();
    }
    insert.MoveFocus(FocusMove::Down);
    insert.MoveFocus(FocusMove::Right);
    ASSERT_TRUE(insert.Practice().focus);
    ASSERT_EQ(nameOf(*insert.Practice().focus), "R60");
    insert.AnswerFocused();
    EXPECT_TRUE(judgedRight(insert));
    EXPECT_FALSE(insert.Practice().focus);
    EXPECT_FALSE(insert.Picture().focusRing);
}

// Every change of the tree ends the run shown, and with it the question waiting, the verdict
// and the focus ring: an answer afterwards is about nothing, and the score stays as it was.
TEST(Practice, EveryChangeOfTheTreeEndsTheQuestion)
{
    const std::vector<std::pair<const char *, void (*)(Lesson &)>> changes = {
        {"create", [](Lesson &lesson) { lesson.CreateEmptyTree(); }},
        {"load", [](Lesson &lesson) { lesson.LoadTreeFile([] { return Small; }); }},
        {"list",
         [](Lesson &lesson) {
             lesson.CreateFromKeys({1, 2, 3});
         }},
        {"undo", [](Lesson &lesson) { lesson.Undo(); }},
        {"link", [](Lesson &lesson) { lesson.OpenLink(ReadLessonLink("tree=5,3")); }},
        {"key", [](Lesson &lesson) { lesson.EditKey("20"); }},
        {"action",
         [](Lesson &lesson) {
             lesson.ChooseAction(lesson.Controls().chosen == Operation::Insert ? Operation::Delete
                                                                               : Operation::Insert);
         }},
    };
    const std::vector<std::pair<const char *, void (*)(Lesson &)>> states = {
        {"question", [](Lesson &lesson) { lesson.MoveFocus(FocusMove::Down); }},
        {"verdict",
         [](Lesson &lesson) {
             lesson.Answer(placeNamed("30")); // wrong: the find starts at the root
         }},
        {"series",
         [](Lesson &lesson) {
             lesson.StartSeries(7);
             lesson.Answer(lesson.Practice().asked->answer);
             lesson.MoveFocus(FocusMove::Down);
         }},
    };
    for (const auto &[stateName, reach] : states) {
        for (const auto &[changeName, change] : changes) {
            SCOPED_TRACE(std::string(stateName) + ", then " + changeName);
            Lesson lesson;
            lesson.CreateFromKeys({9});
            startPractice(lesson, Full, Operation::Find, "60");
            reach(lesson);
            ASSERT_TRUE(lesson.Practice().asked || lesson.Practice().verdict);
            const int right = lesson.Practice().rightFirstTime;
            const int answered = lesson.Practice().answered;
            change(lesson);
            EXPECT_FALSE(lesson.Practice().asked);
            EXPECT_FALSE(lesson.Practice().verdict);
            EXPECT_FALSE(lesson.Practice().focus);
            EXPECT_TRUE(lesson.Picture().openPlaces.empty());
            EXPECT_TRUE(lesson.Picture().answerMarks.empty());
            EXPECT_FALSE(lesson.Picture().focusRing);
            EXPECT_EQ(Explain(lesson).question, "");
            EXPECT_EQ(Explain(lesson).verdict, "");
            for (const int key : {50, 5, 1, 9, 10000})
                lesson.Answer(NodePlace(key));
            lesson.AnswerFocused();
            EXPECT_EQ(lesson.Practice().rightFirstTime, right);
            EXPECT_EQ(lesson.Practice().answered, answered);
            EXPECT_EQ(Explain(lesson).verdict, "");
        }
    }
}

// A series is made from its seed alone: the same tasks each time, trees of the sizes asked,
// keys that fit the key field.
TEST(Exercises, ASeedGivesItsSeries)
{
    const std::vector<Exercise> series = ExerciseSeries(123456);
    EXPECT_EQ(series, ExerciseSeries(123456));
    EXPECT_NE(series, ExerciseSeries(123457));
    ASSERT_EQ(series.size(), std::size_t(ExercisesInSeries));
    std::set<Operation> operations;
    for (const Exercise &task : ExerciseSeries(42)) {
        EXPECT_GE(task.keys.size(), std::size_t(LeastExerciseKeys));
        EXPECT_LE(task.keys.size(), std::size_t(MostExerciseKeys));
        EXPECT_LE(std::abs(task.key), 99);
        operations.insert(task.operation);
    }
    EXPECT_GT(operations.size(), 3u) << "the operations vary";
    // The page's test starts this series too and expects this first task.
    const Exercise &first = series.front();
    std::string keys;
    for (const std::int32_t key : first.keys)
        keys += std::to_string(key) + " ";
    EXPECT_EQ(std::string(Row(first.operation).name) + " " + std::to_string(first.key) + " | " +
                  keys,
              "levelorder 0 | -33 -86 50 6 -66 63 ");
}

// The series handed out keep their tasks for good: tests/data/series.txt, which the web page's
// tests read too, holds every task of a few seeds as the program first gave them.
TEST(Exercises, SeedsKeepTheirTasks)
{
    std::ifstream file(KRONOLIS_SOURCE_DIR "/tests/data/series.txt");
    ASSERT_TRUE(file) << "tests/data/series.txt";
    std::map<std::uint32_t, std::vector<std::string>> expected;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream words(line);
        std::uint32_t seed = 0;
        words >> seed;
        expected[seed].push_back(line);
    }
    ASSERT_FALSE(expected.empty());
    for (const auto &[seed, lines] : expected) {
        const std::vector<Exercise> series = ExerciseSeries(seed, int(lines.size()));
        for (std::size_t i = 0; i < series.size(); ++i) {
            const Exercise &task = series[i];
            std::string made =
                std::to_string(seed) + " " + std::to_string(i + 1) + " " + Row(task.operation).name;
            if (Row(task.operation).takesKey)
                made += " " + std::to_string(task.key);
            made += " :";
            for (const std::int32_t key : task.keys)
                made += " " + std::to_string(key);
            EXPECT_EQ(made, lines[i]);
        }
    }
}

// A whole series answered: each task asks until its run ends, «Далее» goes on, and the end
// shows the score of each task and of all.
TEST(Exercises, ASeriesRunsToItsScores)
{
    Lesson lesson;
    lesson.StartSeries(7);
    for (int task = 1; task <= ExercisesInSeries; ++task) {
        EXPECT_EQ(Explain(lesson).task.rfind("Задание " + std::to_string(task) + " из 10: ", 0),
                  0u);
        EXPECT_TRUE(Explain(lesson).task.ends_with(" · серия 7"));
        const std::string shown = Explain(lesson).task;
        for (int guard = 0; guard < 100 && Explain(lesson).task == shown; ++guard) {
            if (lesson.Practice().asked)
                lesson.Answer(lesson.Practice().asked->answer);
            else
                lesson.Next();
        }
    }
    ASSERT_TRUE(lesson.Series()->finished);
    const Explanation end = Explain(lesson);
    EXPECT_EQ(end.taskScores.size(), 10u);
    EXPECT_EQ(end.task, "Серия 7 закончена: верных ответов 68 из 68");
    EXPECT_FALSE(lesson.Controls().nextEnabled);
    lesson.CreateEmptyTree();
    EXPECT_FALSE(lesson.Series()) << "a tree of the user's own ends the series";
}

// A whole series gone through with «Далее», or Enter, between the answers: no press is lost.
// Each shows the next step, and once a task's last step shows (with its result), the next
// task or, after the last, the scores; the button beside the verdict is offered just then.
TEST(Exercises, EveryPressGoesOn)
{
    const std::vector<std::pair<const char *, void (*)(Lesson &)>> presses = {
        {"Далее", [](Lesson &lesson) { lesson.Next(); }},
        {"Enter", [](Lesson &lesson) { lesson.AnswerFocused(); }},
    };
    for (const auto &[name, press] : presses) {
        SCOPED_TRACE(name);
        Lesson lesson;
        lesson.StartSeries(123456);
        EXPECT_EQ(Explain(lesson).taskStart, "Задание 1 из 10: выполните обход дерева в ширину");
        int tasksDone = 0;
        for (int guard = 0; guard < 1000 && !lesson.Series()->finished; ++guard) {
            if (lesson.Practice().asked) {
                lesson.Answer(lesson.Practice().asked->answer);
                continue;
            }
            const int task = lesson.Series()->task;
            const int step = lesson.StepPos();
            const bool done = lesson.TaskDone();
            const Explanation shown = Explain(lesson);
            EXPECT_EQ(shown.nextTask, !done                          ? ""
                                      : task + 1 < ExercisesInSeries ? "Следующее задание"
                                                                     : "Итоги серии");
            EXPECT_TRUE(!done || !shown.result.empty()) << "the result shows with the last step";
            press(lesson);
            if (lesson.Series()->finished)
                break;
            if (done) {
                ++tasksDone;
                EXPECT_EQ(lesson.Series()->task, task + 1);
                EXPECT_EQ(Explain(lesson).taskStart.rfind(
                              "Задание " + std::to_string(task + 2) + " из 10: ", 0),
                          0u);
            } else {
                EXPECT_EQ(lesson.StepPos(), step + 1) << "a press that shows nothing new";
            }
        }
        ASSERT_TRUE(lesson.Series()->finished);
        EXPECT_EQ(tasksDone, ExercisesInSeries - 1);
        EXPECT_EQ(Explain(lesson).nextTask, "");
    }
}

// «Назад» from a task's last step takes the task back up: it is done again only when its
// last step shows again, by the answer asked for it.
TEST(Exercises, BackFromTheLastStepUndoesTheTaskDone)
{
    Lesson lesson;
    lesson.StartSeries(123456);
    const auto answerToTheEnd = [&lesson] {
        for (int guard = 0; guard < 50 && !lesson.TaskDone(); ++guard)
            lesson.Practice().asked ? lesson.Answer(lesson.Practice().asked->answer)
                                    : lesson.Next();
    };
    answerToTheEnd();
    lesson.Back();
    EXPECT_FALSE(lesson.TaskDone());
    EXPECT_EQ(Explain(lesson).nextTask, "");
    lesson.Next();
    EXPECT_EQ(lesson.Series()->task, 0) << "the question asked waits for its answer";
    answerToTheEnd();
    EXPECT_TRUE(lesson.TaskDone());
    EXPECT_EQ(lesson.Series()->task, 0);
    lesson.Next();
    EXPECT_EQ(lesson.Series()->task, 1);
}

} // namespace
