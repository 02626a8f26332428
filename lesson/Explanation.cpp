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

// Keys and counts as a sentence writes them.
std::string number(std::int32_t key)
{
    return KeyText(key);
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

// Whether the text holds the key as a number of its own.
bool names(const std::string &text, std::int32_t key)
{
    const std::string digits = number(key);
    for (std::size_t at = text.find(digits); at != std::string::npos;
         at = text.find(digits, at + 1)) {
        const std::size_t end = at + digits.size();
        const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
        if ((at == 0 || (!isDigit(text[at - 1]) && text[at - 1] != '-')) &&
            (end == text.size() || !isDigit(text[end])))
            return true;
    }
    return false;
}

// The step whose sentence says why a right answer is right: in a walk, and for the node that
// replaces a deleted one, the step the answer shows; in a search, the step that went there from
// the node shown when the question was asked (none from the tree before the run).
int whyStep(const Lesson &lesson, const PracticeState::Verdict &verdict)
{
    const PracticeState &practice = lesson.Practice();
    const StepEvent shown = lesson.History().Steps(verdict.shownStep).Meaning.event;
    using enum StepEvent;
    static const StepEvents replacement{PredecessorFirstFound, PredecessorFound,
                                        SuccessorFirstFound, SuccessorFound};
    if (lesson.ActionRow().writesWalkLine || replacement.Has(shown))
        return practice.asked || verdict.shownStep != lesson.StepPos() ? verdict.shownStep : 0;
    return verdict.askedStep > 1 ? verdict.askedStep : 0;
}

// «Верно!» and why: the sentence of the step that tells it, with its line lit while the next
// question hides the step's own, unless it names the answer to that question; for the first
// answer of a search, the root, the rule that every search starts there.
void explainRight(const Lesson &lesson, const PracticeState::Verdict &verdict,
                  Explanation &explanation)
{
    const std::string right = Translate("Practice", QT_TRANSLATE_NOOP("Practice", "Верно!"));
    explanation.verdict = right;
    const int step = whyStep(lesson, verdict);
    const OperationRow &row = lesson.ActionRow();
    if (step == 0 && !row.writesWalkLine && verdict.askedStep <= 1 &&
        verdict.expected.node != NoKey)
        explanation.verdict =
            right + " " +
            Format(Translate(
                       "Practice",
                       QT_TRANSLATE_NOOP("Practice", "Поиск всегда начинается с корня, узла %1")),
                   {number(verdict.expected.node)});
    if (step == 0 || (step == lesson.StepPos() && !lesson.Practice().asked))
        return;
    const StepMeaning &meaning = lesson.History().Steps(step).Meaning;
    const std::string why = StepSentenceText(row, meaning);
    const std::optional<Question> &next = lesson.Practice().asked;
    if (why.empty() || (next && next->answer.node != NoKey && next->answer.node != next->key &&
                        names(why, next->answer.node)))
        return;
    explanation.verdict = right + " " + why;
    if (next) // else the step shown has its own line lit
        explanation.line = LineCarryingOut(row, meaning.event);
}

void explainPractice(const Lesson &lesson, Explanation &explanation)
{
    const PracticeState &practice = lesson.Practice();
    if (!practice.on)
        return;
    if (practice.asked) {
        explanation.question =
            Format(Translate("Practice", practice.asked->text), {number(practice.asked->key)});
        // They would tell the answer: the step's sentence and line, and the queue's first key.
        explanation.sentence.clear();
        explanation.line = -1;
        explanation.queue.clear();
        if (names(explanation.interval, practice.asked->answer.node))
            explanation.interval.clear(); // a bound is the answer of a successor's query
    }
    if (practice.verdict) {
        explanation.verdictRight = practice.verdict->right;
        if (practice.verdict->right)
            explainRight(lesson, *practice.verdict, explanation);
        else
            explanation.verdict = ReasonText(practice.verdict->reason);
    }
    if (lesson.Prepared() && practice.answered > 0)
        explanation.score =
            Format(Translate("Practice", QT_TRANSLATE_NOOP("Practice", "Верных ответов: %1 из %2")),
                   {number(practice.rightFirstTime), number(practice.answered)});
}

// The task in words: «найдите ключ, следующий за 76».
std::string taskName(const Exercise &task)
{
    return Format(Translate("Practice", Row(task.operation).task), {number(task.key)});
}

void explainSeries(const Lesson &lesson, Explanation &explanation)
{
    const std::optional<SeriesState> &series = lesson.Series();
    if (!series)
        return;
    const int tasks = int(series->tasks.size());
    if (!series->finished) {
        const std::string task = number(series->task + 1);
        const std::string words = taskName(series->tasks[std::size_t(series->task)]);
        explanation.task = Format(
            Translate("Practice", QT_TRANSLATE_NOOP("Practice", "Задание %1 из %2: %3 · серия %4")),
            {task, number(tasks), words, number(std::int32_t(series->seed))});
        explanation.taskStart =
            Format(Translate("Practice", QT_TRANSLATE_NOOP("Practice", "Задание %1 из %2: %3")),
                   {task, number(tasks), words});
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
        explanation.taskScores.push_back(Format(
            Translate("Practice",
                      QT_TRANSLATE_NOOP("Practice", "Задание %1: %2 — верных ответов %3 из %4")),
            {number(n + 1), taskName(series->tasks[std::size_t(n)]), number(score.rightFirstTime),
             number(score.answered)}));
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
