#include "Explanation.h"

#include "Intervals.h"
#include "Lesson.h"
#include "Operation.h"
#include "Texts.h"

#include <optional>
#include <string>

namespace {

constexpr const char *Context = "Explanation";

std::string translated(const char *text)
{
    return Translate(Context, text);
}

std::string number(std::int32_t key)
{
    return std::to_string(key);
}

std::vector<std::string> pseudocode(const OperationRow &row)
{
    std::vector<std::string> lines;
    for (const CodeLine &line : row.pseudocode)
        lines.push_back(translated(line.text));
    return lines;
}

std::string sentenceOf(const OperationRow &row, const StepMeaning &m, const TNode *tree)
{
    if (m.event == StepEvent::Start && !tree)
        return translated(QT_TRANSLATE_NOOP("Explanation", "Дерево перед началом операции пусто"));
    if (m.event == StepEvent::Start)
        return translated(QT_TRANSLATE_NOOP(
            "Explanation", "Дерево перед началом операции: ни один узел ещё не рассмотрен"));
    return StepSentenceText(row, m);
}

// What the step at `stepPos` means. A run that found the tree empty and recorded no step ends on
// its start step, which then means just that.
StepMeaning meaningShown(const Lesson &lesson, int stepPos)
{
    const StepHistory &history = lesson.History();
    if (lesson.Prepared() && history.StepCount() == 2) {
        StepMeaning empty;
        empty.event = StepEvent::EmptyTree;
        empty.key = empty.place = lesson.RunKey();
        return empty;
    }
    return history.Steps(stepPos).Meaning;
}

// Whether a step of this kind compares the operation's key with a node's.
bool isComparison(StepEvent event)
{
    using enum StepEvent;
    static const StepEvents comparing{
        GoLeft,     GoRight,        GoLeftToEmpty,   GoRightToEmpty,    Equal,     Duplicate,
        DeleteLeaf, DeleteOnlyLeft, DeleteOnlyRight, DeleteTwoChildren, EqualDown, EqualUp};
    return comparing.Has(event);
}

// What a run achieved, once its last step is shown.
std::string resultOf(const Lesson &lesson, const OperationRow &row, int comparisons)
{
    if (!lesson.Tree().ResultMessage.empty())
        return Translate("Messages", lesson.Tree().ResultMessage.c_str());
    const StepHistory &history = lesson.History();
    if (row.result.emptyTree && !history.Steps(1).Snapshot)
        return translated(row.result.emptyTree);
    return ResultText(row, history.Steps(history.StepCount() - 1).Meaning, comparisons);
}

// The keys in a level-order walk's queue once the step has visited its node.
std::string queueOf(const TNode *tree, const StepMeaning &meaning)
{
    const std::vector<std::int32_t> waiting = LevelOrderQueueAfter(tree, meaning.node);
    if (waiting.empty())
        return translated(QT_TRANSLATE_NOOP("Explanation", "Очередь пуста"));
    std::string keys;
    for (const std::int32_t key : waiting)
        keys += (keys.empty() ? "" : " ") + number(key);
    return Format(translated(QT_TRANSLATE_NOOP("Explanation", "Очередь: %1")), {keys});
}

} // namespace

namespace {

void explainPractice(const Lesson &lesson, Explanation &explanation)
{
    const PracticeState &practice = lesson.Practice();
    if (!practice.on)
        return;
    if (practice.asked) {
        explanation.question = Translate("Practice", practice.asked->text);
        explanation.sentence.clear();
        explanation.line = -1;
    }
    if (practice.verdict) {
        explanation.verdictRight = practice.verdict->right;
        explanation.verdict = practice.verdict->right
                                  ? Translate("Practice", QT_TRANSLATE_NOOP("Practice", "Верно!"))
                                  : ReasonText(practice.verdict->reason);
    }
    if (lesson.Prepared() && practice.answered > 0)
        explanation.score =
            Format(Translate("Practice", QT_TRANSLATE_NOOP("Practice", "Верных ответов: %1 из %2")),
                   {number(practice.rightFirstTime), number(practice.answered)});
}

std::string taskName(const Exercise &task)
{
    const OperationRow &row = Row(task.operation);
    const std::string name = Translate("TForm1", row.caption);
    return row.takesKey ? name + " " + number(task.key) : name;
}

void explainSeries(const Lesson &lesson, Explanation &explanation)
{
    const std::optional<SeriesState> &series = lesson.Series();
    if (!series)
        return;
    const int tasks = int(series->tasks.size());
    if (!series->finished) {
        const std::string task = number(series->task + 1);
        explanation.task = Format(
            Translate("Practice", QT_TRANSLATE_NOOP("Practice", "Задание %1 из %2 · серия %3")),
            {task, number(tasks), number(std::int32_t(series->seed))});
        explanation.taskStart =
            Format(Translate("Practice", QT_TRANSLATE_NOOP("Practice", "Задание %1 из %2: %3")),
                   {task, number(tasks), taskName(series->tasks[std::size_t(series->task)])});
        if (lesson.TaskDone())
            explanation.nextTask =
                series->task + 1 < tasks
                    ? Translate("Practice", QT_TRANSLATE_NOOP("Practice", "Следующее задание"))
                    : Translate("Practice", QT_TRANSLATE_NOOP("Practice", "Итоги серии"));
        return;
    }
    int right = 0, answered = 0;
    for (int n = 0; n < tasks; ++n) {
        const SeriesState::Score &score = series->scores[std::size_t(n)];
        right += score.rightFirstTime;
        answered += score.answered;
        explanation.taskScores.push_back(
            Format(Translate("Practice", QT_TRANSLATE_NOOP("Practice", "%1. %2: %3 из %4")),
                   {number(n + 1), taskName(series->tasks[std::size_t(n)]),
                    number(score.rightFirstTime), number(score.answered)}));
    }
    explanation.task = Format(
        Translate("Practice",
                  QT_TRANSLATE_NOOP("Practice", "Серия %1 закончена: верных ответов %2 из %3")),
        {number(std::int32_t(series->seed)), number(right), number(answered)});
}

} // namespace

std::string StepSentenceText(const OperationRow &row, const StepMeaning &m)
{
    const char *pattern = SentenceFor(row, m.event);
    return pattern
               ? Format(translated(pattern), {number(m.key), number(m.node), number(m.other),
                                              number(m.child), number(m.parent), number(m.value)})
               : std::string();
}

std::string ResultText(const OperationRow &row, const StepMeaning &last, int comparisons)
{
    return Format(translated(row.result.done),
                  {number(last.key), number(comparisons), number(last.node), number(last.value)});
}

std::string CodeLineShown(const std::string &text, bool current)
{
    return (current ? "▶ " : "  ") + text;
}

Explanation Explain(const Lesson &lesson)
{
    Explanation explanation = ExplainStep(lesson, lesson.StepPos());
    explainPractice(lesson, explanation);
    explainSeries(lesson, explanation);
    return explanation;
}

Explanation ExplainStep(const Lesson &lesson, int stepPos)
{
    Explanation explanation;
    const std::optional<Operation> chosen = lesson.Controls().chosen;
    if (!chosen) {
        explanation.hint =
            lesson.Controls().actionChoiceEnabled
                ? translated(QT_TRANSLATE_NOOP(
                      "Explanation",
                      "Выберите действие: добавить, удалить или найти ключ, или обойти дерево"))
                : translated(QT_TRANSLATE_NOOP(
                      "Explanation", "Создайте пустое дерево или загрузите дерево из файла"));
        return explanation;
    }
    const OperationRow &row = lesson.ActionRow();
    explanation.operation = Translate("TForm1", row.caption);
    explanation.pseudocode = pseudocode(row);
    if (stepPos == 0) {
        explanation.hint = translated(row.hint);
        return explanation;
    }
    if (!lesson.Prepared())
        explanation.hint = translated(
            QT_TRANSLATE_NOOP("Explanation", "Ключ изменён: операция начнётся заново с «Далее»"));

    const StepHistory &history = lesson.History();
    const int steps = history.StepCount() - 2; // the run's own, after the start step
    int comparisons = 0;
    for (int n = 2; n <= stepPos; ++n)
        comparisons += isComparison(history.Steps(n).Meaning.event);
    const StepMeaning meaning = meaningShown(lesson, stepPos);
    const TNode *tree = history.Steps(stepPos).Snapshot.get();
    explanation.line = LineCarryingOut(row, meaning.event);
    explanation.sentence = sentenceOf(row, meaning, tree);
    const std::vector<PathPlace> way = PlacesOnTheWay(row, tree, meaning);
    if (!way.empty())
        explanation.interval = PlaceIntervalText(way.back());
    if (row.showsQueue && meaning.node != NoKey)
        explanation.queue = queueOf(tree, meaning);
    explanation.progress = Format(translated(QT_TRANSLATE_NOOP("Explanation", "Шаг %1 из %2")),
                                  {number(stepPos - 1), number(steps)});
    if (row.comparesKeys)
        explanation.comparisons =
            Format(translated(QT_TRANSLATE_NOOP("Explanation", "Сравнений ключей: %1")),
                   {number(comparisons)});
    if (stepPos == history.StepCount() - 1 && lesson.Prepared())
        explanation.result = resultOf(lesson, row, comparisons);
    return explanation;
}
