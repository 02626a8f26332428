#include "Explanation.h"

#include "Lesson.h"
#include "Texts.h"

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

// The algorithms as this program runs them, a few lines each.
std::vector<std::string> pseudocode(int action)
{
    static const char *const insert[] = {
        QT_TRANSLATE_NOOP("Explanation", "Добавить(ссылка, ключ):"),
        QT_TRANSLATE_NOOP("Explanation", "  если ссылка пуста: повесить на неё новый узел, стоп"),
        QT_TRANSLATE_NOOP("Explanation", "  если ключ = ключу узла: такой ключ уже есть, стоп"),
        QT_TRANSLATE_NOOP("Explanation", "  если ключ < ключа узла: Добавить(левая ссылка, ключ)"),
        QT_TRANSLATE_NOOP("Explanation", "  иначе: Добавить(правая ссылка, ключ)"),
    };
    static const char *const remove[] = {
        QT_TRANSLATE_NOOP("Explanation", "Удалить(ссылка, ключ):"),
        QT_TRANSLATE_NOOP("Explanation", "  если ссылка пуста: ключа нет, стоп"),
        QT_TRANSLATE_NOOP("Explanation", "  если ключ < ключа узла: Удалить(левая ссылка, ключ)"),
        QT_TRANSLATE_NOOP("Explanation", "  если ключ > ключа узла: Удалить(правая ссылка, ключ)"),
        QT_TRANSLATE_NOOP("Explanation", "  иначе узел найден:"),
        QT_TRANSLATE_NOOP("Explanation", "    нет правого потомка: ссылка := левый потомок"),
        QT_TRANSLATE_NOOP("Explanation", "    нет левого потомка: ссылка := правый потомок"),
        QT_TRANSLATE_NOOP("Explanation", "    два потомка: P := левый потомок"),
        QT_TRANSLATE_NOOP("Explanation", "      пока у P есть правый потомок: P := он"),
        QT_TRANSLATE_NOOP("Explanation", "      ключ узла := ключ P; P := левый потомок P"),
    };
    static const char *const find[] = {
        QT_TRANSLATE_NOOP("Explanation", "Найти(узел, ключ):"),
        QT_TRANSLATE_NOOP("Explanation", "  если узел пуст: ключа нет, стоп"),
        QT_TRANSLATE_NOOP("Explanation", "  если ключ = ключу узла: найден, стоп"),
        QT_TRANSLATE_NOOP("Explanation", "  если ключ < ключа узла: Найти(левый потомок, ключ)"),
        QT_TRANSLATE_NOOP("Explanation", "  иначе: Найти(правый потомок, ключ)"),
    };
    static const char *const walk[] = {
        QT_TRANSLATE_NOOP("Explanation", "Обход(узел):"),
        QT_TRANSLATE_NOOP("Explanation", "  если узел пуст: вернуться"),
        QT_TRANSLATE_NOOP("Explanation", "  Обход(левый потомок)"),
        QT_TRANSLATE_NOOP("Explanation", "  посетить узел: дописать его ключ в строку"),
        QT_TRANSLATE_NOOP("Explanation", "  Обход(правый потомок)"),
    };
    std::vector<std::string> lines;
    const auto take = [&](const auto &texts) {
        for (const char *text : texts)
            lines.push_back(translated(text));
    };
    switch (action) {
    case InsertAction:
        take(insert);
        break;
    case DeleteAction:
        take(remove);
        break;
    case FindAction:
        take(find);
        break;
    default:
        take(walk);
    }
    return lines;
}

// The line of the action's pseudocode that a step of this meaning carries out.
int lineOf(int action, const StepMeaning &m)
{
    switch (m.event) {
    case StepEvent::Start:
        return -1;
    case StepEvent::GoLeft:
        return action == DeleteAction ? 2 : 3;
    case StepEvent::GoRight:
        return action == DeleteAction ? 3 : 4;
    case StepEvent::Equal:
    case StepEvent::Found:
    case StepEvent::Duplicate:
        return 2;
    case StepEvent::NotFound:
    case StepEvent::InsertedRoot:
    case StepEvent::InsertedLeft:
    case StepEvent::InsertedRight:
        return 1;
    case StepEvent::DeleteLeaf:
    case StepEvent::DeleteOneChild:
    case StepEvent::DeleteTwoChildren:
        return 4;
    case StepEvent::PredecessorOn:
    case StepEvent::PredecessorFound:
        return m.firstInWalk ? 7 : 8;
    case StepEvent::Unlinked:
        return m.rightChild ? 6 : 5;
    case StepEvent::Replaced:
        return 9;
    case StepEvent::Visited:
        return 3;
    }
    return -1;
}

// The comparison of the key with a node's, and where the operation goes from there: for find,
// insert and delete, going left or right, into a subtree or an empty one.
std::string comparisonSentence(int action, const StepMeaning &m)
{
    static const char *const patterns[3][2][2] = {
        {
            {QT_TRANSLATE_NOOP("Explanation", "Ищем %1: %1 < %2, идём в левое поддерево"),
             QT_TRANSLATE_NOOP("Explanation",
                               "Ищем %1: %1 < %2, идём в левое поддерево, а оно пусто")},
            {QT_TRANSLATE_NOOP("Explanation", "Ищем %1: %1 > %2, идём в правое поддерево"),
             QT_TRANSLATE_NOOP("Explanation",
                               "Ищем %1: %1 > %2, идём в правое поддерево, а оно пусто")},
        },
        {
            {QT_TRANSLATE_NOOP("Explanation", "Добавляем %1: %1 < %2, идём в левое поддерево"),
             QT_TRANSLATE_NOOP("Explanation", "Добавляем %1: %1 < %2, идём в левое поддерево, "
                                              "оно пусто: новый узел встанет туда")},
            {QT_TRANSLATE_NOOP("Explanation", "Добавляем %1: %1 > %2, идём в правое поддерево"),
             QT_TRANSLATE_NOOP("Explanation", "Добавляем %1: %1 > %2, идём в правое поддерево, "
                                              "оно пусто: новый узел встанет туда")},
        },
        {
            {QT_TRANSLATE_NOOP("Explanation", "Удаляем %1: %1 < %2, идём в левое поддерево"),
             QT_TRANSLATE_NOOP("Explanation", "Удаляем %1: %1 < %2, идём в левое поддерево, "
                                              "а оно пусто: ключа %1 в дереве нет")},
            {QT_TRANSLATE_NOOP("Explanation", "Удаляем %1: %1 > %2, идём в правое поддерево"),
             QT_TRANSLATE_NOOP("Explanation", "Удаляем %1: %1 > %2, идём в правое поддерево, "
                                              "а оно пусто: ключа %1 в дереве нет")},
        },
    };
    const int operation = action == FindAction ? 0 : action == InsertAction ? 1 : 2;
    const char *pattern = patterns[operation][m.event == StepEvent::GoRight][m.intoEmpty];
    return Format(translated(pattern), {number(m.key), number(m.node)});
}

std::string sentenceOf(int action, const StepMeaning &m)
{
    const std::string key = number(m.key), node = number(m.node), other = number(m.other);
    switch (m.event) {
    case StepEvent::Start:
        return translated(QT_TRANSLATE_NOOP(
            "Explanation", "Дерево перед началом операции: ни один узел ещё не рассмотрен"));
    case StepEvent::GoLeft:
    case StepEvent::GoRight:
        return comparisonSentence(action, m);
    case StepEvent::Equal:
        return Format(translated(QT_TRANSLATE_NOOP("Explanation", "Ищем %1: %1 = %2, ключ найден")),
                      {key, node});
    case StepEvent::Found:
        return Format(translated(QT_TRANSLATE_NOOP("Explanation", "Узел %1 найден")), {key});
    case StepEvent::NotFound:
        return Format(
            translated(QT_TRANSLATE_NOOP("Explanation", "Поддерево пусто: ключа %1 в дереве нет")),
            {key});
    case StepEvent::InsertedRoot:
        return Format(translated(QT_TRANSLATE_NOOP(
                          "Explanation", "Дерево пусто: новый узел %1 становится корнем")),
                      {key});
    case StepEvent::InsertedLeft:
        return Format(translated(QT_TRANSLATE_NOOP("Explanation",
                                                   "Новый узел %1 повешен левым потомком узла %2")),
                      {key, other});
    case StepEvent::InsertedRight:
        return Format(translated(QT_TRANSLATE_NOOP(
                          "Explanation", "Новый узел %1 повешен правым потомком узла %2")),
                      {key, other});
    case StepEvent::Duplicate:
        return Format(
            translated(QT_TRANSLATE_NOOP(
                "Explanation", "Добавляем %1: %1 = %2, такой ключ уже есть, узел не добавляется")),
            {key, node});
    case StepEvent::DeleteLeaf:
        return Format(
            translated(QT_TRANSLATE_NOOP(
                "Explanation", "Узел %1 найден: потомков у него нет, он просто уходит из дерева")),
            {key});
    case StepEvent::DeleteOneChild:
        return Format(
            translated(QT_TRANSLATE_NOOP(
                "Explanation", "Узел %1 найден: у него один потомок, %2, он займёт место %1")),
            {key, other});
    case StepEvent::DeleteTwoChildren:
        return Format(
            translated(QT_TRANSLATE_NOOP(
                "Explanation",
                "У %1 два потомка: наибольший ключ левого поддерева — %2, он займёт место %1")),
            {key, other});
    case StepEvent::PredecessorOn:
        return Format(translated(QT_TRANSLATE_NOOP("Explanation",
                                                   "Ищем наибольший ключ левого поддерева %1: у %2 "
                                                   "есть правый потомок %3, идём к нему")),
                      {key, node, other});
    case StepEvent::PredecessorFound:
        return Format(translated(QT_TRANSLATE_NOOP("Explanation",
                                                   "У %2 нет правого потомка: %2 — наибольший ключ "
                                                   "левого поддерева, он займёт место %1")),
                      {key, node});
    case StepEvent::Unlinked:
        return m.other == NoKey
                   ? Format(
                         translated(QT_TRANSLATE_NOOP("Explanation", "Узел %1 удалён из дерева")),
                         {key})
                   : Format(translated(QT_TRANSLATE_NOOP(
                                "Explanation", "Узел %1 удалён: его место занял потомок %2")),
                            {key, other});
    case StepEvent::Replaced:
        return Format(
            translated(QT_TRANSLATE_NOOP(
                "Explanation",
                "Ключ %2 перенесён на место %1, а его прежний узел убран из левого поддерева")),
            {key, other});
    case StepEvent::Visited:
        return Format(translated(QT_TRANSLATE_NOOP(
                          "Explanation", "Посещаем узел %1: дописываем %1 в строку обхода")),
                      {key});
    }
    return {};
}

bool isComparison(StepEvent event)
{
    switch (event) {
    case StepEvent::GoLeft:
    case StepEvent::GoRight:
    case StepEvent::Equal:
    case StepEvent::Duplicate:
    case StepEvent::DeleteLeaf:
    case StepEvent::DeleteOneChild:
    case StepEvent::DeleteTwoChildren:
        return true;
    default:
        return false;
    }
}

// What a run achieved, once its last step is shown.
std::string resultOf(const Lesson &lesson, int comparisons)
{
    if (!lesson.Tree().ResultMessage.empty())
        return Translate("Messages", lesson.Tree().ResultMessage.c_str());
    const StepHistory &history = lesson.History();
    const StepMeaning &last = history.Steps(history.StepCount() - 1).Meaning;
    const std::string key = number(last.key);
    switch (lesson.Action()) {
    case InsertAction:
        return Format(translated(QT_TRANSLATE_NOOP("Explanation", "Ключ %1 добавлен в дерево")),
                      {key});
    case DeleteAction:
        return Format(translated(QT_TRANSLATE_NOOP("Explanation", "Ключ %1 удалён из дерева")),
                      {key});
    case FindAction:
        return Format(translated(QT_TRANSLATE_NOOP("Explanation", "Ключ %1 найден, сравнений: %2")),
                      {key, number(comparisons)});
    default:
        if (history.StepCount() <= 2)
            return translated(QT_TRANSLATE_NOOP("Explanation", "Дерево пусто: обходить нечего"));
        return translated(
            QT_TRANSLATE_NOOP("Explanation", "Обход закончен: ключи выписаны по возрастанию"));
    }
}

} // namespace

Explanation Explain(const Lesson &lesson)
{
    Explanation explanation;
    const int chosen = lesson.Controls().chosenItem;
    const int stepPos = lesson.StepPos();
    if (chosen < 0) {
        explanation.hint =
            lesson.Controls().actionChoiceEnabled
                ? translated(QT_TRANSLATE_NOOP(
                      "Explanation",
                      "Выберите действие: добавить, удалить или найти ключ, или обойти дерево"))
                : translated(QT_TRANSLATE_NOOP(
                      "Explanation", "Создайте пустое дерево или загрузите дерево из файла"));
        return explanation;
    }
    const int action = lesson.Action();
    explanation.pseudocode = pseudocode(action);
    if (stepPos == 0) {
        explanation.hint =
            action == WalkAction
                ? translated(QT_TRANSLATE_NOOP(
                      "Explanation", "Нажмите «Далее»: обход начнётся с самого левого узла"))
                : translated(QT_TRANSLATE_NOOP(
                      "Explanation", "Введите ключ и нажмите «Далее»: операция начнётся с корня"));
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
    const StepMeaning &meaning = history.Steps(stepPos).Meaning;
    explanation.line = lineOf(action, meaning);
    explanation.sentence = sentenceOf(action, meaning);
    explanation.progress = Format(translated(QT_TRANSLATE_NOOP("Explanation", "Шаг %1 из %2")),
                                  {number(stepPos - 1), number(steps)});
    explanation.comparisons =
        Format(translated(QT_TRANSLATE_NOOP("Explanation", "Сравнений ключей: %1")),
               {number(comparisons)});
    if (stepPos == history.StepCount() - 1 && lesson.Prepared())
        explanation.result = resultOf(lesson, comparisons);
    return explanation;
}
