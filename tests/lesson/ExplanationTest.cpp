#include "Explanation.h"

#include "Lesson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A step as the explanation shows it: the line carried out (-1 for none) and the sentence.
struct Shown
{
    int line;
    std::string sentence;
    friend bool operator==(const Shown &, const Shown &) = default;
};

void PrintTo(const Shown &shown, std::ostream *out)
{
    *out << "line " << shown.line << ": " << shown.sentence;
}

struct RunCase
{
    const char *name;
    std::vector<std::int32_t> tree;
    Operation action;
    const char *key;
    std::vector<Shown> steps; // the run's steps, from the first after the start step
    std::string result;
};

const std::vector<std::int32_t> T = {50, 30, 70, 20, 40, 60, 80};

// Lines counted from 0, the pseudocode's heading.
const RunCase runs[] = {
    {"FindPresent",
     T,
     Operation::Find,
     "40",
     {{3, "Ищем 40: 40 < 50, идём в левое поддерево"},
      {4, "Ищем 40: 40 > 30, идём в правое поддерево"},
      {2, "Ищем 40: 40 = 40, ключ найден"},
      {2, "Узел 40 найден"}},
     "Ключ 40 найден, сравнений: 3"},
    {"FindAbsent",
     T,
     Operation::Find,
     "45",
     {{3, "Ищем 45: 45 < 50, идём в левое поддерево"},
      {4, "Ищем 45: 45 > 30, идём в правое поддерево"},
      {4, "Ищем 45: 45 > 40, идём в правое поддерево, а оно пусто"},
      {1, "Поддерево пусто: ключа 45 в дереве нет"}},
     "Искомый элемент не найден"},
    {"InsertRight",
     T,
     Operation::Insert,
     "45",
     {{3, "Добавляем 45: 45 < 50, идём в левое поддерево"},
      {4, "Добавляем 45: 45 > 30, идём в правое поддерево"},
      {4, "Добавляем 45: 45 > 40, идём в правое поддерево, оно пусто: новый узел встанет туда"},
      {1, "Новый узел 45 повешен правым потомком узла 40"}},
     "Ключ 45 добавлен в дерево"},
    {"InsertLeft",
     {50},
     Operation::Insert,
     "7",
     {{3, "Добавляем 7: 7 < 50, идём в левое поддерево, оно пусто: новый узел встанет туда"},
      {1, "Новый узел 7 повешен левым потомком узла 50"}},
     "Ключ 7 добавлен в дерево"},
    {"InsertRoot",
     {},
     Operation::Insert,
     "10",
     {{1, "Дерево пусто: новый узел 10 становится корнем"}},
     "Ключ 10 добавлен в дерево"},
    {"InsertDuplicate",
     T,
     Operation::Insert,
     "30",
     {{3, "Добавляем 30: 30 < 50, идём в левое поддерево"},
      {2, "Добавляем 30: 30 = 30, такой ключ уже есть, узел не добавляется"}},
     "Элемент с данным ключом уже содержится в дереве"},
    {"DeleteLeaf",
     T,
     Operation::Delete,
     "20",
     {{2, "Удаляем 20: 20 < 50, идём в левое поддерево"},
      {2, "Удаляем 20: 20 < 30, идём в левое поддерево"},
      {4, "Узел 20 найден: потомков у него нет, он просто уходит из дерева"},
      {5, "Узел 20 удалён из дерева"}},
     "Ключ 20 удалён из дерева"},
    {"DeleteOnlyRightChild",
     {50, 30, 40},
     Operation::Delete,
     "30",
     {{2, "Удаляем 30: 30 < 50, идём в левое поддерево"},
      {4, "Узел 30 найден: у него один потомок, 40, он займёт место 30"},
      {6, "Узел 30 удалён: его место занял потомок 40"}},
     "Ключ 30 удалён из дерева"},
    {"DeleteOnlyLeftChild",
     {50, 30, 20},
     Operation::Delete,
     "30",
     {{2, "Удаляем 30: 30 < 50, идём в левое поддерево"},
      {4, "Узел 30 найден: у него один потомок, 20, он займёт место 30"},
      {5, "Узел 30 удалён: его место занял потомок 20"}},
     "Ключ 30 удалён из дерева"},
    // The left child 30 has a chain of right children: 40, then 45.
    {"DeleteTwoChildrenWalkingRight",
     {50, 30, 70, 20, 40, 45},
     Operation::Delete,
     "50",
     {{4, "У 50 два потомка: наибольший ключ левого поддерева — 45, он займёт место 50"},
      {7, "Ищем наибольший ключ левого поддерева 50: у 30 есть правый потомок 40, идём к нему"},
      {8, "Ищем наибольший ключ левого поддерева 50: у 40 есть правый потомок 45, идём к нему"},
      {8, "У 45 нет правого потомка: 45 — наибольший ключ левого поддерева, он займёт место 50"},
      {9, "Ключ 45 перенесён на место 50, а его прежний узел убран из левого поддерева"}},
     "Ключ 50 удалён из дерева"},
    {"DeleteTwoChildrenLeftChildHasNoRight",
     {50, 30, 70, 20},
     Operation::Delete,
     "50",
     {{4, "У 50 два потомка: наибольший ключ левого поддерева — 30, он займёт место 50"},
      {7, "У 30 нет правого потомка: 30 — наибольший ключ левого поддерева, он займёт место 50"},
      {9, "Ключ 30 перенесён на место 50, а его прежний узел убран из левого поддерева"}},
     "Ключ 50 удалён из дерева"},
    {"DeleteAbsent",
     T,
     Operation::Delete,
     "45",
     {{2, "Удаляем 45: 45 < 50, идём в левое поддерево"},
      {3, "Удаляем 45: 45 > 30, идём в правое поддерево"},
      {3, "Удаляем 45: 45 > 40, идём в правое поддерево, а оно пусто: ключа 45 в дереве нет"}},
     "Удаляемый элемент в дереве не содержится"},
    {"Walk",
     {5, 3, 8},
     Operation::InOrderWalk,
     "",
     {{3, "Посещаем узел 3: дописываем 3 в строку обхода"},
      {3, "Посещаем узел 5: дописываем 5 в строку обхода"},
      {3, "Посещаем узел 8: дописываем 8 в строку обхода"}},
     "Обход закончен: ключи выписаны по возрастанию"},
};

class ExplainedRun : public testing::TestWithParam<RunCase>
{
protected:
    Lesson lesson;

    Shown shown() const
    {
        const Explanation e = Explain(lesson);
        return {e.line, e.sentence};
    }
};

// Forward through the run, then back to its start: every step explains itself the same way
// both ways, and the result shows with the last step.
TEST_P(ExplainedRun, ExplainsEveryStepForwardAndBack)
{
    const RunCase &run = GetParam();
    lesson.CreateEmptyTree();
    lesson.LoadTreeFile([&] { return run.tree; });
    lesson.ChooseAction(run.action);
    lesson.EditKey(run.key);
    const std::size_t n = run.steps.size();
    for (std::size_t i = 0; i < n; ++i) {
        lesson.Next();
        EXPECT_EQ(shown(), run.steps[i]) << "forward, step " << i + 1;
        const Explanation e = Explain(lesson);
        EXPECT_EQ(e.progress, "Шаг " + std::to_string(i + 1) + " из " + std::to_string(n));
        EXPECT_EQ(e.result, i + 1 == n ? run.result : "") << "step " << i + 1;
        EXPECT_EQ(e.hint, "");
    }
    for (std::size_t i = n - 1; i > 0; --i) {
        lesson.Back();
        EXPECT_EQ(shown(), run.steps[i - 1]) << "back, step " << i;
    }
    lesson.Back();
    EXPECT_EQ(shown(),
              (Shown{-1, "Дерево перед началом операции: ни один узел ещё не рассмотрен"}));
    EXPECT_EQ(Explain(lesson).progress, "Шаг 0 из " + std::to_string(n));
}

INSTANTIATE_TEST_SUITE_P(Runs, ExplainedRun, testing::ValuesIn(runs),
                         [](const testing::TestParamInfo<RunCase> &row) { return row.param.name; });

TEST(Explanation, CountsTheComparisonsSoFar)
{
    Lesson lesson;
    lesson.CreateEmptyTree();
    lesson.LoadTreeFile([] { return T; });
    lesson.ChooseAction(Operation::Delete);
    lesson.EditKey("50");
    const char *const expected[] = {"Сравнений ключей: 1", "Сравнений ключей: 1",
                                    "Сравнений ключей: 1", "Сравнений ключей: 1"};
    for (const char *comparisons : expected) {
        lesson.Next();
        EXPECT_EQ(Explain(lesson).comparisons, comparisons);
    }
    lesson.ChooseAction(Operation::Find);
    lesson.EditKey("80");
    for (const char *comparisons : {"Сравнений ключей: 1", "Сравнений ключей: 2",
                                    "Сравнений ключей: 3", "Сравнений ключей: 3"}) {
        lesson.Next();
        EXPECT_EQ(Explain(lesson).comparisons, comparisons);
    }
}

// Before a run, and once the run is discarded, a hint says what to do next.
TEST(Explanation, HintsWhatToDoWhenThereIsNoRun)
{
    Lesson lesson;
    EXPECT_EQ(Explain(lesson).hint, "Создайте пустое дерево или загрузите дерево из файла");
    EXPECT_TRUE(Explain(lesson).pseudocode.empty());

    lesson.CreateEmptyTree();
    EXPECT_EQ(Explain(lesson).hint,
              "Выберите действие: добавить, удалить или найти ключ, или обойти дерево");

    lesson.ChooseAction(Operation::Find);
    Explanation e = Explain(lesson);
    EXPECT_EQ(e.hint, "Введите ключ и нажмите «Далее»: операция начнётся с корня");
    ASSERT_EQ(e.pseudocode.size(), 5u);
    EXPECT_EQ(e.pseudocode[0], "Найти(узел, ключ):");
    EXPECT_EQ(e.line, -1);
    EXPECT_EQ(e.sentence, "");
    EXPECT_EQ(e.progress, "");

    lesson.ChooseAction(Operation::InOrderWalk);
    EXPECT_EQ(Explain(lesson).hint, "Нажмите «Далее»: обход начнётся с самого левого узла");

    // An edit of the key discards the run: the step shown still explains itself, and the hint
    // says that the operation starts again.
    lesson.LoadTreeFile([] { return T; });
    lesson.ChooseAction(Operation::Insert);
    lesson.EditKey("45");
    lesson.Next();
    lesson.Next();
    lesson.EditKey("4");
    e = Explain(lesson);
    EXPECT_EQ(e.hint, "Ключ изменён: операция начнётся заново с «Далее»");
    EXPECT_EQ(e.sentence, "Добавляем 45: 45 > 30, идём в правое поддерево");
    lesson.Back();
    EXPECT_EQ(Explain(lesson).sentence, "Добавляем 45: 45 < 50, идём в левое поддерево");
}

// A run that records no step shows its result at once.
TEST(Explanation, RunWithoutStepsShowsItsResult)
{
    Lesson lesson;
    lesson.CreateEmptyTree();
    lesson.ChooseAction(Operation::Delete);
    lesson.EditKey("5");
    lesson.Next();
    EXPECT_EQ(Explain(lesson).result, "Удаляемый элемент в дереве не содержится");
    EXPECT_EQ(Explain(lesson).progress, "Шаг 0 из 0");

    lesson.ChooseAction(Operation::InOrderWalk);
    lesson.Next();
    EXPECT_EQ(Explain(lesson).result, "Дерево пусто: обходить нечего");
}

} // namespace
