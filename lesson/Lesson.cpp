#include "Lesson.h"

#include "InputError.h"
#include "Intervals.h"
#include "KeyRule.h"
#include "LessonLink.h"
#include "NumberText.h"
#include "Texts.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// Removes the last key of the in-order line with the two spaces after it.
void trimLastKey(std::string &line)
{
    if (!line.empty() && line.back() == ' ')
        line.resize(line.size() - std::min<std::size_t>(2, line.size()));
    while (!line.empty() && line.back() != ' ')
        line.pop_back();
}

} // namespace

Lesson::Lesson()
{
    emptyKeyField();
    nameAction();
    tree.History.Empty();
}

void Lesson::DrawTree(const TNode *shown, std::int32_t Key1, std::int32_t Key2, std::uint8_t Hit,
                      std::uint8_t Forward)
{
    picture = LayOutTree(shown, Key1, Key2, Hit);
    ++draws;
    if (!ActionRow().writesWalkLine)
        return;
    // A move back removes the key the step after it had added; a move forward adds the key
    // each visited node holds.
    if (Forward == 0 && !picture.nodes.empty())
        trimLastKey(controls.inOrderLine);
    if (Forward == 1) {
        for (const PlacedNode &node : picture.nodes)
            if (node.kind == NodeKind::Visited)
                controls.inOrderLine += std::to_string(node.key) + "  ";
    }
}

void Lesson::drawStep(std::uint8_t forward)
{
    const TStep &step = tree.History.Steps(stepPos);
    DrawTree(step.Snapshot.get(), step.Key1, step.Key2, step.Hit, forward);
    wayBounds =
        LabelBounds(picture, step.Snapshot.get(),
                    PlacesOnTheWay(ActionRow(), step.Snapshot.get(), step.Meaning), IntervalText);
    if (showBounds)
        picture.bounds = wayBounds;
    atResult = false;
}

void Lesson::drawLiveTree()
{
    DrawTree(tree.Root.get(), NoKey, NoKey, 0, 0);
    wayBounds.clear();
}

void Lesson::emptyKeyField()
{
    controls.keyText.clear();
    controls.keyMaxLength = KeyFieldMaxLength(false);
}

void Lesson::endAutomaticStepping()
{
    autoMode = false;
}

void Lesson::stepByHand()
{
    endAutomaticStepping();
    controls.nextEnabled = true;
    controls.backEnabled = true;
}

void Lesson::forgetAnswers()
{
    practice.verdict.reset();
    practice.focus.reset();
}

void Lesson::resetToNewTree()
{
    forgetAnswers();
    controls.actionChoiceEnabled = true;
    controls.chosen.reset();
    controls.chosenItem = -1;
    controls.nextEnabled = false;
    controls.backEnabled = false;
    controls.autoEnabled = false;
    emptyKeyField();
    controls.keyFieldEnabled = false;
    controls.inOrderLine.clear();
    controls.inOrderLineEnabled = false;
    controls.handoutEnabled = false;
    nameAction();
    endAutomaticStepping();
    refreshPractice();
}

void Lesson::nameAction()
{
    const OperationRow *chosen = controls.chosen ? &Row(*controls.chosen) : nullptr;
    controls.actionCaption = chosen && chosen->choiceItem < 0
                                 ? chosen->caption
                                 : QT_TRANSLATE_NOOP("TForm1", "Действие");
    controls.walkCaption =
        chosen && chosen->walkCaption ? chosen->walkCaption : InOrderWalkRow().walkCaption;
}

void Lesson::showResult(std::string message)
{
    resultMessage = std::move(message);
    controls.resultCaption =
        resultMessage.empty() ? std::string() : Translate("Messages", resultMessage.c_str());
}

void Lesson::Retranslate()
{
    showResult(std::move(resultMessage));
    if (wayBounds.empty())
        return;
    for (BoundsLabel &label : wayBounds)
        label.text = IntervalText(label.interval);
    if (showBounds) {
        picture.bounds = wayBounds;
        ++draws;
    }
}

void Lesson::ShowBounds(bool on)
{
    if (on == showBounds)
        return;
    showBounds = on;
    picture.bounds = on ? wayBounds : std::vector<BoundsLabel>();
    ++draws;
}

void Lesson::ChooseAction(Operation operation)
{
    if (controls.chosen == operation)
        return;
    leaveSeries();
    startAction(operation);
    refreshPractice();
}

void Lesson::DeleteBy(Replacement replacement)
{
    if (replacement == deleteBy)
        return;
    deleteBy = replacement;
    // The run shown, if any, was by the other replacement: Delete starts again by this one.
    if (controls.chosen == Operation::Delete) {
        leaveSeries();
        startAction(Operation::Delete);
        refreshPractice();
    }
}

void Lesson::startAction(Operation operation)
{
    action = operation;
    const OperationRow &row = ActionRow();
    controls.chosen = operation;
    controls.chosenItem = row.choiceItem;
    nameAction();
    atResult = false;
    controls.autoEnabled = true;
    controls.inOrderLine.clear();
    prepared = false;
    controls.handoutEnabled = false;
    forgetAnswers();
    stepByHand();
    controls.inOrderLineEnabled = row.writesWalkLine;
    controls.keyFieldEnabled = row.takesKey;
    tree.StartHistoryAfresh();
    drawLiveTree();
    showResult({});
    stepPos = 0;
    refreshPractice();
}

void Lesson::prepareRun()
{
    tree.StartHistoryAfresh();
    stepPos = 1;
    showResult({});
    tree.ResultMessage.clear();
    const OperationRow &row = ActionRow();
    std::int32_t key = 0;
    if (row.takesKey) {
        try {
            key = KeyFromText(controls.keyText);
        } catch (const InputError &) {
            // Every tick would report the same error again: automatic stepping ends first.
            if (autoMode)
                stepByHand();
            throw;
        }
    }
    runKey = key;
    answeredSteps.clear();
    practice.rightFirstTime = practice.answered = 0;
    changeTree([&] { row.run(tree, key); });
    prepared = true;
    controls.handoutEnabled = true;
}

void Lesson::Next()
{
    if (practice.asked || (series && series->finished))
        return; // the student answers it
    if (series && atResult) {
        series->scores.push_back({practice.rightFirstTime, practice.answered, series->answers});
        series->answers.clear();
        if (++series->task < int(series->tasks.size())) {
            showTask();
        } else {
            series->finished = true;
            refreshPractice();
        }
        return;
    }
    if (!prepared) {
        prepareRun();
        // In practice the run starts from the tree before it, and its first step is asked.
        if (practice.on && QuestionAfter(tree.History, stepPos, ActionRow())) {
            drawStep(1);
            refreshPractice();
            return;
        }
    }
    if (stepPos < tree.History.StepCount() - 1) {
        ++stepPos;
        drawStep(1);
        endTaskAtLastStep();
    } else {
        showResult(tree.ResultMessage);
        atResult = true;
    }
    refreshPractice();
}

void Lesson::Back()
{
    if (stepPos > 1) {
        --stepPos;
        drawStep(0);
    }
    showResult({});
    atResult = false;
    refreshPractice();
}

void Lesson::Practise(bool on)
{
    if (practice.on == on)
        return;
    if (!on)
        leaveSeries();
    practice.on = on;
    practice.verdict.reset();
    practice.focus.reset();
    if (controls.chosen)
        stepByHand(); // automatic stepping ends either way
    refreshPractice();
}

void Lesson::Answer(const AnswerPlace &place)
{
    if (!practice.asked)
        return;
    const Question question = *practice.asked;
    const bool right = place == question.answer;
    if (series) {
        if (!series->answers.empty())
            series->answers += ' ';
        series->answers += AnswerText(place);
    }
    if (answeredSteps.insert(stepPos).second) {
        ++practice.answered;
        practice.rightFirstTime += right;
    }
    PracticeState::Verdict verdict{right, place, question.answer, {}, question.answerStep};
    if (!right)
        verdict.reason = WhyWrong(tree.History, stepPos, ActionRow(), question, place);
    while (stepPos < question.answerStep) {
        ++stepPos;
        drawStep(1);
    }
    endTaskAtLastStep();
    practice.verdict = verdict;
    ++practice.verdicts;
    practice.focus.reset();
    refreshPractice();
}

void Lesson::AnswerAt(Point point, int slack)
{
    if (!practice.asked)
        return;
    if (const std::optional<AnswerPlace> place = PlaceAt(picture, point, slack))
        Answer(*place);
}

void Lesson::MoveFocus(FocusMove move)
{
    if (!practice.asked)
        return;
    practice.focus = ::MoveFocus(picture, practice.focus, move);
    markPractice();
}

void Lesson::FocusKey(std::int32_t key)
{
    if (!practice.asked || !CentreOf(picture, NodePlace(key)))
        return;
    practice.focus = NodePlace(key);
    markPractice();
}

void Lesson::AnswerFocused()
{
    if (practice.asked) {
        if (const std::optional<AnswerPlace> place = practice.focus) {
            Answer(*place);
            // The ring stays on the answer, where the next arrow starts, while its place is
            // in the picture.
            practice.focus = place;
            markPractice();
        }
    } else if (practice.on && prepared && controls.nextEnabled) {
        Next(); // a run prepared steps on without asking for its key again: nothing throws
    }
}

void Lesson::StartSeries(std::uint32_t seed, int tasks, std::vector<SeriesState::Score> done)
{
    if (tasks < 1 || int(done.size()) >= tasks)
        throw std::invalid_argument("a series of no task, or over");
    const int task = int(done.size());
    series = SeriesState{seed, ExerciseSeries(seed, tasks), task, std::move(done), {}, false};
    practice.on = true;
    showTask();
}

void Lesson::showTask()
{
    const Exercise &task = series->tasks[std::size_t(series->task)];
    resetToNewTree();
    prepared = false;
    showResult({});
    changeTree([&] { loadKeys(task.keys); });
    startAction(task.operation);
    if (Row(task.operation).takesKey)
        controls.keyText = std::to_string(task.key);
    controls.keyMaxLength = KeyFieldMaxLength(controls.keyText.starts_with('-'));
    Next(); // the tree before the run, and its first question
}

void Lesson::endTaskAtLastStep()
{
    // The step shown is the last: the explanations show the run's result already, and a press
    // of «Далее» that only repeated it would be lost on the student.
    if (series && prepared && stepPos == tree.History.StepCount() - 1) {
        showResult(tree.ResultMessage);
        atResult = true;
    }
}

void Lesson::leaveSeries()
{
    series.reset();
}

void Lesson::refreshPractice()
{
    practice.asked.reset();
    // A new tree waits for an action: whatever run was prepared before it is not shown.
    if (practice.on && prepared && controls.chosen && stepPos >= 1)
        practice.asked = QuestionAfter(tree.History, stepPos, ActionRow());
    if (practice.verdict && practice.verdict->shownStep != stepPos)
        practice.verdict.reset();
    if (practice.on) {
        controls.autoEnabled = false;
        const bool finished = series && series->finished;
        controls.nextEnabled = controls.chosen && !practice.asked && !finished;
        controls.backEnabled = controls.chosen && !finished;
    } else {
        controls.autoEnabled = controls.chosen.has_value();
    }
    markPractice();
}

void Lesson::markPractice()
{
    const std::vector<OpenPlace> openBefore = std::exchange(picture.openPlaces, {});
    const std::optional<Point> focusBefore = std::exchange(picture.focusRing, std::nullopt);
    const std::vector<AnswerMark> marksBefore = std::exchange(picture.answerMarks, {});
    const Size sizeBefore = picture.size;
    const TNode *shown = prepared ? tree.History.Steps(stepPos).Snapshot.get() : nullptr;
    // A node's centre; an empty place's where its node would be, drawn as an open place.
    const auto centreOf = [&](const AnswerPlace &place) -> std::optional<Point> {
        if (place.node != NoKey)
            return CentreOf(picture, place);
        Point centre{picture.size.width / 2, Geometry::RootY}; // the empty tree's root place
        if (place.parent != NoKey) {
            const std::optional<Point> parent = CentreOf(picture, NodePlace(place.parent));
            if (!parent)
                return std::nullopt;
            centre = ChildCentre(picture, shown, *parent, place.left);
        }
        if (!PlaceAt(picture, centre, 0)) {
            picture.openPlaces.push_back({place.parent, place.left, centre});
            // Room below the place for its circle.
            picture.size.height =
                std::max(picture.size.height, centre.y + 2 * Geometry::NodeRadius);
        }
        return centre;
    };
    if (practice.asked)
        for (const AnswerPlace &place : practice.asked->emptyPlaces)
            centreOf(place);
    if (practice.verdict) {
        const PracticeState::Verdict &v = *practice.verdict;
        if (const std::optional<Point> centre = centreOf(v.given))
            picture.answerMarks.push_back({*centre, v.right});
        if (!v.right)
            if (const std::optional<Point> centre = centreOf(v.expected))
                picture.answerMarks.push_back({*centre, true});
    }
    if (practice.focus) {
        if (const std::optional<Point> centre = CentreOf(picture, *practice.focus))
            picture.focusRing = centre;
        else
            practice.focus.reset();
    }
    if (picture.openPlaces != openBefore || picture.focusRing != focusBefore ||
        picture.answerMarks != marksBefore || picture.size != sizeBefore)
        ++draws;
}

void Lesson::SwitchAutomatic()
{
    if (practice.on)
        return; // «Авто» is off in practice
    if (!autoMode) {
        controls.nextEnabled = false;
        controls.backEnabled = false;
        autoMode = true;
    } else {
        stepByHand();
    }
}

void Lesson::SetPace(int milliseconds)
{
    pace = std::clamp(milliseconds, FastestPace, SlowestPace);
}

void Lesson::EditKey(const std::string &text)
{
    controls.keyText = text;
    // The run shown stays for «Назад», but no question of it is asked or judged any more.
    prepared = false;
    controls.handoutEnabled = false;
    forgetAnswers();
    stepByHand();
    controls.keyMaxLength = KeyFieldMaxLength(text.starts_with('-'));
    leaveSeries();
    refreshPractice();
}

void Lesson::CreateEmptyTree()
{
    leaveSeries();
    changeTree([this] { tree.ClearTree(); });
    resetToNewTree();
    drawLiveTree();
    tree.StartHistoryAfresh();
}

void Lesson::StartAfresh()
{
    leaveSeries();
    changeTree([this] { tree.ClearTree(); });
    resetToNewTree();
    prepared = false;
    showResult({});
    controls.actionChoiceEnabled = false;
    picture = TreeLayout();
    wayBounds.clear();
    ++draws;
    tree.History.Empty();
    stepPos = 0;
}

void Lesson::LoadTreeFile(const std::function<std::vector<std::int32_t>()> &read)
{
    leaveSeries();
    resetToNewTree();
    prepared = false;
    // The whole file is read before the live tree changes.
    const std::vector<std::int32_t> keys = read();
    changeTree([&] { loadKeys(keys); });
}

void Lesson::CreateFromKeys(const std::vector<std::int32_t> &keys)
{
    leaveSeries();
    resetToNewTree();
    prepared = false;
    showResult({});
    changeTree([&] { loadKeys(keys); });
}

template <class Change> void Lesson::changeTree(Change change)
{
    std::vector<std::int32_t> before = PreOrderKeys(tree.Root.get());
    change();
    if (PreOrderKeys(tree.Root.get()) == before)
        return;
    undoTrees.push_back(std::move(before));
    if (undoTrees.size() > std::size_t(UndoDepth))
        undoTrees.pop_front();
    redoTrees.clear();
    showUndoState();
}

void Lesson::showUndoState()
{
    controls.undoEnabled = !undoTrees.empty();
    controls.redoEnabled = !redoTrees.empty();
}

void Lesson::restoreTree(const std::vector<std::int32_t> &keys)
{
    leaveSeries();
    prepared = false;
    showResult({});
    tree.ResultMessage.clear();
    if (controls.chosen) {
        // Ready for a new run of the action chosen, with the key typed.
        replaceTree(keys);
        startAction(*controls.chosen);
    } else {
        resetToNewTree();
        loadKeys(keys);
    }
    showUndoState();
}

void Lesson::Undo()
{
    if (undoTrees.empty())
        return;
    redoTrees.push_back(PreOrderKeys(tree.Root.get()));
    std::vector<std::int32_t> keys = std::move(undoTrees.back());
    undoTrees.pop_back();
    restoreTree(keys);
}

void Lesson::Redo()
{
    if (redoTrees.empty())
        return;
    undoTrees.push_back(PreOrderKeys(tree.Root.get()));
    std::vector<std::int32_t> keys = std::move(redoTrees.back());
    redoTrees.pop_back();
    restoreTree(keys);
}

void Lesson::OpenLink(const LessonLink &link)
{
    // The link's step is reached by stepping, which practice would stop at each question.
    const bool practising = practice.on;
    practice.on = false;
    openLink(link);
    practice.on = practising;
    if (link.series)
        StartSeries(*link.series);
    refreshPractice();
}

void Lesson::openLink(const LessonLink &link)
{
    CreateFromKeys(link.tree);
    if (!link.operation)
        return;
    if (link.operation == Operation::Delete)
        DeleteBy(link.deleteBy);
    ChooseAction(*link.operation);
    if (link.key)
        EditKey(std::to_string(*link.key));
    if (!link.step)
        return;
    Next(); // prepares the run and shows its first step, or its result when it has none
    const int steps = tree.History.StepCount() - 2;
    if (steps == 0)
        return;
    if (*link.step == 0) {
        Back();
        return;
    }
    for (int step = 1; step < *link.step; ++step)
        Next();
    if (*link.step == steps)
        Next(); // the result of the run
}

void Lesson::replaceTree(const std::vector<std::int32_t> &keys)
{
    tree.ClearTree();
    StepHistory::Pause quiet(tree.History);
    for (const std::int32_t key : keys)
        tree.InsertKey(tree.Root, key);
}

void Lesson::loadKeys(const std::vector<std::int32_t> &keys)
{
    replaceTree(keys);
    drawLiveTree();
    tree.StartHistoryAfresh();
    stepPos = 0;
    refreshPractice();
}
