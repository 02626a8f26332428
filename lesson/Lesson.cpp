/*
 * Carries out what the user does in a lesson, keeping the live tree, its history, the controls and
 * the picture in step. The first Next of a run performs the whole operation on the live tree at
 * once; after that stepPos moves through the recorded snapshots, and the one reached is laid out
 * anew. Changes of the live tree go through changeTree, which records them for Undo, except when
 * Undo or Redo itself restores a tree. refreshPractice comes after the state it reads is settled,
 * because it works out the question and overrides buttons set earlier.
 */
#include "Lesson.h"

#include "InputError.h"
#include "Intervals.h"
#include "KeyRule.h"
#include "LessonLink.h"
#include "NumberText.h"
#include "Texts.h"

#include <algorithm>
#include <utility>

namespace {

// Removes the last key of the in-order line with the two spaces after it.
void trimLastKey(std::string &line)
{
    // From "5  12  " the two spaces go first, leaving "5  12", then the digits back to the next
    // space, leaving "5  ". An empty line stays empty.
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
    endAutomaticStepping();
    tree.History.Empty();
}

// Replaces the whole picture, so bounds and practice marks have to be put on it again afterwards.
// Forward matters only for an operation that writes a walk line: 1 adds to the line and 0 trims
// it. Drawing the live tree passes 0 too, which takes nothing away because its callers have
// cleared the line by then.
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
    // Worked out even while the bounds are hidden, so that ShowBounds can put them on the picture
    // without laying out the step again.
    wayBounds =
        LabelBounds(picture, step.Snapshot.get(),
                    PlacesOnTheWay(ActionRow(), step.Snapshot.get(), step.Meaning), IntervalText);
    if (showBounds)
        picture.bounds = wayBounds;
    // A step drawn is not yet the result. Whatever sets atResult for this step must therefore run
    // after drawStep, as endTaskAtLastStep does.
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

void Lesson::setAutomatic(bool on)
{
    autoMode = on;
    controls.autoCaption =
        on ? QT_TRANSLATE_NOOP("TForm1", "По шагам") : QT_TRANSLATE_NOOP("TForm1", "Авто");
    controls.paceCaption = on ? QT_TRANSLATE_NOOP("TForm1", "Время между шагами") : "";
}

void Lesson::endAutomaticStepping()
{
    setAutomatic(false);
}

void Lesson::stepByHand()
{
    endAutomaticStepping();
    controls.nextEnabled = true;
    controls.backEnabled = true;
}

// Leaves prepared, stepPos and the history alone; callers that load keys clear prepared before
// they do so. The choice is reset before nameAction and refreshPractice, since both read it.
void Lesson::resetToNewTree()
{
    practice.Forget();
    controls.actionChoiceEnabled = true;
    controls.linkItemsEnabled = true;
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
    // A negative choiceItem means that no item of the action choice stands for the operation, so
    // the caption has to name it.
    controls.actionCaption = chosen && chosen->choiceItem < 0
                                 ? chosen->caption
                                 : QT_TRANSLATE_NOOP("TForm1", "Действие");
    controls.walkCaption =
        chosen && chosen->walkCaption ? chosen->walkCaption : InOrderWalkRow().walkCaption;
}

// The message is kept untranslated beside its translated caption, so that Retranslate can
// translate it again after a change of language.
void Lesson::showResult(std::string message)
{
    resultMessage = std::move(message);
    controls.resultCaption =
        resultMessage.empty() ? std::string() : Translate("Messages", resultMessage.c_str());
}

void Lesson::Retranslate()
{
    // The message moves into the parameter and from there back into resultMessage, so it is not
    // lost.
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

// Gets the chosen operation ready to run without running it, on the live tree as it stands. The
// action is set first because ActionRow depends on it, and prepared is cleared before the history
// starts afresh, so no mark is looked up in a history that is gone. The closing refreshPractice
// may switch off buttons that stepByHand has just enabled.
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
    practice.Forget();
    stepByHand();
    controls.inOrderLineEnabled = row.writesWalkLine;
    controls.keyFieldEnabled = row.takesKey;
    tree.StartHistoryAfresh();
    drawLiveTree();
    showResult({});
    stepPos = 0;
    refreshPractice();
}

// Performs the operation to its end and leaves stepPos at entry 1, the tree before the run. The
// key is converted before the tree is touched: when that throws, the tree is unchanged, prepared
// stays false and the following Next tries again.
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
    practice.StartRun();
    // The run goes through changeTree, so one Undo takes back the whole operation, not a single
    // step.
    changeTree([&] { row.run(tree, key); });
    prepared = true;
    controls.handoutEnabled = true;
}

void Lesson::Next()
{
    if (Practice().asked || (series && series->finished))
        return; // the student answers it
    // At a task's result there is nothing left to step through, so Next closes the task with its
    // score. Either the next task is shown, or only the buttons are refreshed.
    if (series && atResult) {
        if (series->EndTask(Practice().rightFirstTime, Practice().answered))
            showTask();
        else
            refreshPractice();
        return;
    }
    if (!prepared) {
        prepareRun();
        // In practice the run starts from the tree before it, and its first step is asked.
        if (practice.On() && QuestionAfter(tree.History, stepPos, ActionRow())) {
            drawStep(1);
            refreshPractice();
            return;
        }
    }
    // Entries 2 to StepCount() - 1 are the run's steps. With 5 entries the first press outside
    // practice prepares the run and shows entry 2, the third shows entry 4, and the fourth leaves
    // stepPos there and shows the result.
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
    // Entry 1, the tree before the run, is as far back as stepping goes; there Back only takes the
    // result away.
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
    if (practice.On() == on)
        return;
    if (!on)
        leaveSeries();
    practice.Switch(on);
    // Outside practice refreshPractice does not touch the Next and Back buttons, so stepByHand is
    // also what enables them again when practice ends while a question had Next switched off.
    if (controls.chosen)
        stepByHand(); // automatic stepping ends either way
    refreshPractice();
}

void Lesson::Answer(const AnswerPlace &place)
{
    if (!Practice().asked)
        return;
    if (series)
        series->Record(place);
    // Judged before any step is drawn, because the verdict belongs to the question asked at the
    // present stepPos.
    const PracticeState::Verdict verdict =
        practice.Judge(place, tree.History, stepPos, ActionRow());
    // Steps are drawn one by one up to the verdict's, not skipped, so that a walk's line gains the
    // keys of each.
    while (stepPos < verdict.shownStep) {
        ++stepPos;
        drawStep(1);
    }
    endTaskAtLastStep();
    practice.Give(verdict);
    refreshPractice();
}

void Lesson::AnswerAt(Point point, int slack)
{
    if (!Practice().asked)
        return;
    if (const std::optional<AnswerPlace> place = PlaceAt(picture, point, slack))
        Answer(*place);
}

void Lesson::MoveFocus(FocusMove move)
{
    if (!Practice().asked)
        return;
    practice.MoveFocus(picture, move);
    markPractice();
}

void Lesson::FocusKey(std::int32_t key)
{
    if (!Practice().asked || !practice.FocusKey(picture, key))
        return;
    markPractice();
}

void Lesson::AnswerFocused()
{
    if (Practice().asked) {
        // A copy of the focus, so that the place is still at hand after Answer, whatever becomes
        // of the focus in the practice state.
        if (const std::optional<AnswerPlace> place = Practice().focus) {
            Answer(*place);
            // The ring stays on the answer, where the next arrow starts, while its place is
            // in the picture.
            practice.FocusOn(*place);
            markPractice();
        }
    } else if (practice.On() && prepared && controls.nextEnabled) {
        Next(); // a run prepared steps on without asking for its key again: nothing throws
    }
}

void Lesson::StartSeries(std::uint32_t seed, int tasks, std::vector<SeriesState::Score> done)
{
    series = SeriesState::Start(seed, tasks, std::move(done));
    practice.Pause(true);
    showTask();
}

// Uses startAction and sets the key text directly, because ChooseAction and EditKey both leave the
// series, which would end it at its own first task.
void Lesson::showTask()
{
    const Exercise &task = series->Task();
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

// Works out anew whether the step shown asks a question, and sets the buttons to match. In
// practice Next is off while a question waits, and both Next and Back are off once the series is
// finished. It can be called repeatedly, as it derives everything from the present state.
void Lesson::refreshPractice()
{
    // A new tree waits for an action: whatever run was prepared before it is not shown.
    const bool asks = practice.On() && prepared && controls.chosen && stepPos >= 1;
    practice.Ask(asks ? QuestionAfter(tree.History, stepPos, ActionRow()) : std::nullopt, stepPos);
    if (practice.On()) {
        controls.autoEnabled = false;
        const bool finished = series && series->finished;
        controls.nextEnabled = controls.chosen && !Practice().asked && !finished;
        controls.backEnabled = controls.chosen && !finished;
    } else {
        controls.autoEnabled = controls.chosen.has_value();
    }
    markPractice();
}

void Lesson::markPractice()
{
    // Without a prepared run the history may have no entry at stepPos, so none is read and Mark
    // gets null.
    const TNode *shown = prepared ? tree.History.Steps(stepPos).Snapshot.get() : nullptr;
    if (practice.Mark(picture, shown))
        ++draws;
}

void Lesson::SwitchAutomatic()
{
    if (practice.On())
        return; // «Авто» is off in practice
    // While steps come automatically both hand buttons are off; stepByHand turns them on again and
    // restores the captions.
    if (!autoMode) {
        controls.nextEnabled = false;
        controls.backEnabled = false;
        setAutomatic(true);
    } else {
        stepByHand();
    }
}

void Lesson::SetPace(int milliseconds)
{
    // The pace is a delay, so the fastest is the lower limit: 50 becomes 100, and 1500 becomes
    // 1000.
    pace = std::clamp(milliseconds, FastestPace, SlowestPace);
}

// The text is only stored here and converted when the next run is prepared. That run starts from
// the live tree as it is now, including what the previous run changed.
void Lesson::EditKey(const std::string &text)
{
    controls.keyText = text;
    // The run shown stays for «Назад», but no question of it is asked or judged any more.
    prepared = false;
    controls.handoutEnabled = false;
    practice.Forget();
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
    // These come after resetToNewTree, which enables both: here there is no tree to act on or link
    // to.
    controls.actionChoiceEnabled = false;
    controls.linkItemsEnabled = false;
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
    // When read throws, this is not reached, so neither the tree nor the undo record changes,
    // though the controls are already those of a new tree.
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

// Trees are compared and kept as their keys in pre-order, which tells a search tree's shape as
// well as its keys. Inserting 50, 30, 70 in that order gives back 50 with two children, while 30,
// 50, 70 would give a chain. If the change throws, nothing is recorded.
template <class Change> void Lesson::changeTree(Change change)
{
    std::vector<std::int32_t> before = PreOrderKeys(tree.Root.get());
    change();
    if (undo.Changed(std::move(before), PreOrderKeys(tree.Root.get())))
        showUndoState();
}

void Lesson::showUndoState()
{
    controls.undoEnabled = undo.CanUndo();
    controls.redoEnabled = undo.CanRedo();
}

// Does not go through changeTree, as restoring a tree must not count as a new change. With an
// action chosen, startAction draws the tree and restarts the history; otherwise loadKeys does
// both.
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
    // The present tree is handed over in exchange, so that Redo can bring it back.
    if (const std::optional<std::vector<std::int32_t>> keys =
            undo.Undo(PreOrderKeys(tree.Root.get())))
        restoreTree(*keys);
}

void Lesson::Redo()
{
    if (const std::optional<std::vector<std::int32_t>> keys =
            undo.Redo(PreOrderKeys(tree.Root.get())))
        restoreTree(*keys);
}

void Lesson::OpenLink(const LessonLink &link)
{
    // The link's step is reached by stepping, which practice would stop at each question.
    const bool practising = practice.On();
    practice.Pause(false);
    openLink(link);
    practice.Pause(practising);
    // Comes after practice is put back as it was, since a series switches practice on for itself.
    if (link.series)
        StartSeries(*link.series);
    refreshPractice();
}

void Lesson::openLink(const LessonLink &link)
{
    CreateFromKeys(link.tree);
    if (!link.operation)
        return;
    // Set before the action is chosen: nothing is chosen yet after CreateFromKeys, so this only
    // stores the replacement, and Delete then starts once, with the right one.
    if (link.operation == Operation::Delete)
        DeleteBy(link.deleteBy);
    ChooseAction(*link.operation);
    if (link.key)
        EditKey(std::to_string(*link.key));
    if (!link.step)
        return;
    Next(); // prepares the run and shows its first step, or its result when it has none
    // Entries 0 and 1 come before the run's steps. With 5 entries there are 3 steps: for a link to
    // step 3, the Next above shows step 1, the loop adds two more, and the last Next shows the
    // result. Step 0 is the tree before the run, one Back from step 1.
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
    // Holds recording off until the function returns, so the insertions leave no steps behind.
    // Drawing and restarting the history are left to the caller.
    StepHistory::Pause quiet(tree.History);
    for (const std::int32_t key : keys)
        tree.InsertKey(tree.Root, key);
}

// Callers clear prepared first, because refreshPractice would otherwise look for a step in the
// history just restarted.
void Lesson::loadKeys(const std::vector<std::int32_t> &keys)
{
    replaceTree(keys);
    drawLiveTree();
    tree.StartHistoryAfresh();
    stepPos = 0;
    refreshPractice();
}
