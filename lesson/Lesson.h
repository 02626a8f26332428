#pragma once

#include "Operation.h"
#include "PracticeSession.h"
#include "SearchTree.h"
#include "Series.h"
#include "TreeLayout.h"
#include "TreeUndo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the main window's controls show of a lesson. The rest follows from AutoMode: while it
// is set, the timer runs at the pace and the pace slider shows.
struct LessonControls
{
    bool actionChoiceEnabled = false;
    // The lesson has a tree: a link to it, or the lesson saved as a page, can be made.
    bool linkItemsEnabled = false;
    std::optional<Operation> chosen; // the operation chosen, none before a choice
    int chosenItem = -1;             // its item in the action choice, -1 for none
    bool keyFieldEnabled = false;
    std::string keyText;
    int keyMaxLength = 2;
    bool inOrderLineEnabled = false;
    std::string inOrderLine; // the keys of a walk, each followed by two spaces
    // The captions, untranslated (context "TForm1"): the action choice's, «Действие», or the
    // name of the operation chosen when none of its items shows it; the walk line's, that of
    // the walk chosen, else the in-order walk's.
    const char *actionCaption = nullptr;
    const char *walkCaption = nullptr;
    bool nextEnabled = false;
    bool backEnabled = false;
    bool autoEnabled = false;
    // The automatic stepping button's caption, «Авто», or «По шагам» while stepping is
    // automatic; the pace slider's, «Время между шагами» while it shows, else empty (both
    // untranslated, context "TForm1").
    const char *autoCaption = nullptr;
    const char *paceCaption = nullptr;
    std::string resultCaption;   // the result message, once shown
    bool undoEnabled = false;    // a change of the tree can be taken back
    bool redoEnabled = false;    // a change taken back can be done again
    bool handoutEnabled = false; // a run is prepared, whose steps a handout can show
};

struct LessonLink;

// One lesson: the live tree and its recorded steps, the action chosen and its key, and
// stepping through a run by hand or automatically. Each operation is one thing the user does,
// with the rules of stepping; front ends forward the user's doings and show what results:
// the controls, and the picture of the step drawn last.
class Lesson
{
public:
    static constexpr int SlowestPace = 1000; // milliseconds between automatic steps
    static constexpr int FastestPace = 100;
    static constexpr int PaceTick = 20; // the pace slider's tick marks, in milliseconds
    // How many changes of the tree can be taken back.
    static constexpr int UndoDepth = TreeUndo::Depth;

    Lesson();
    Lesson(const Lesson &) = delete;
    Lesson &operator=(const Lesson &) = delete;

    // The user chose the operation; choosing the one chosen already does nothing.
    void ChooseAction(Operation operation);
    // «Удалять с заменой на»: the key that takes the place of a deleted node with two
    // children, the predecessor at first. A change while Delete is chosen starts it afresh.
    void DeleteBy(Replacement replacement);
    // The user changed the key field's text; this is its text now.
    void EditKey(const std::string &text);
    // "Далее", and each tick of automatic stepping: the first one of a run runs the chosen
    // operation. Throws InputError when the key does not convert; automatic stepping has
    // ended then, and the run is still to be prepared.
    void Next();
    // "Назад".
    void Back();
    // "Авто" or "По шагам".
    void SwitchAutomatic();
    // "Создать": an empty tree, waiting for an action.
    void CreateEmptyTree();
    // A tree file was chosen: the controls are those of a new tree, then the keys `read`
    // gives, in file order, replace the live tree. When `read` throws, the tree, the picture
    // and the history stay as they were, and the error goes on to the caller.
    void LoadTreeFile(const std::function<std::vector<std::int32_t>()> &read);
    // "Создать из списка…" and "Случайное дерево…": the keys, inserted in this order, replace
    // the live tree at once, with no run to step through; the controls are those of a new tree.
    void CreateFromKeys(const std::vector<std::int32_t> &keys);
    // "Отменить": the tree as it was before its last change (a run prepared that changed it,
    // «Создать», a load, a tree from keys, a link opened). Any run ends; the picture shows the
    // tree, ready for a new run of the action chosen, or for a choice when none is. The key
    // field keeps its text. Nothing when there is no change to take back.
    void Undo();
    // "Повторить": the change taken back last is done again, leaving the lesson as Undo does.
    // Any other change of the tree forgets the changes taken back.
    void Redo();
    // Opens the lesson of a link (ReadLessonLink has checked it): its tree replaces the live
    // tree as a load does, then its action is chosen, its key typed, and its run stepped to its
    // step, the result shown at the run's last step. A link with a series starts that series.
    void OpenLink(const LessonLink &link);
    // The lesson as a new one starts: no tree, nothing chosen, the picture empty, as when the
    // web page goes back to an address without a lesson. The tree before it can be taken back.
    void StartAfresh();
    // The slider of the pace moved: milliseconds between automatic steps.
    void SetPace(int milliseconds);
    // The user's language changed (another translator is set): the result caption shown and
    // the intervals in the picture are taken again in it.
    void Retranslate();
    // «Вид → Границы поддеревьев»: whether the picture writes the interval of keys beside each
    // place on the step's way. Off at first.
    void ShowBounds(bool on);

    // «Режим → Тренировка»: while it is on, a step that asks a question is not shown by
    // «Далее» but by the student's answer, and «Авто» is off.
    void Practise(bool on);
    // The student's answer to the question asked: the step is shown, and the verdict kept.
    // Nothing when no question is asked.
    void Answer(const AnswerPlace &place);
    // A click or tap at this point of the picture answers with the place there, if any;
    // `slack` pixels around a circle count as on it.
    void AnswerAt(Point point, int slack);
    // The arrow keys: the focus ring moves over the nodes and empty places.
    void MoveFocus(FocusMove move);
    // A key typed: the focus ring goes to its node, if the tree has it.
    void FocusKey(std::int32_t key);
    // Enter: the place in the focus ring is the answer, and the ring stays on it for the next
    // question while its place is in the picture. With no question waiting in a run,
    // Enter goes on as «Далее» does, so that the keyboard alone goes through a whole task.
    void AnswerFocused();
    // «Задания…»: the series of the seed starts in practice, at its first task. A task is done
    // once its run's last step shows, its result with it: «Далее» then goes on to the next
    // task, and after the last one shows the scores.
    // A series of `tasks` tasks of the seed; with the scores of tasks done (as a course site
    // kept them), it goes on at the next task.
    void StartSeries(std::uint32_t seed, int tasks = ExercisesInSeries,
                     std::vector<SeriesState::Score> done = {});
    const PracticeState &Practice() const { return practice.State(); }
    const std::optional<SeriesState> &Series() const { return series; }
    // A task of the series is done and «Далее» goes on to the next one (or to the scores).
    bool TaskDone() const { return series && !series->finished && atResult; }

    const LessonControls &Controls() const { return controls; }
    Operation Action() const { return action; }
    Replacement DeleteReplacement() const { return deleteBy; }
    // The row of the action as it runs, with the replacement chosen for Delete.
    const OperationRow &ActionRow() const { return Row(action, deleteBy); }
    bool Prepared() const { return prepared; }
    bool BoundsShown() const { return showBounds; }
    bool AutoMode() const { return autoMode; }
    int Pace() const { return pace; }
    // The history entry that stepping has reached; 0 until a run is prepared.
    int StepPos() const { return stepPos; }
    // The key of the run prepared last; 0 for an operation that takes none.
    std::int32_t RunKey() const { return runKey; }
    const SearchTree &Tree() const { return tree; }
    const StepHistory &History() const { return tree.History; }

    // The picture of the step drawn last: 822 x 449 and empty until the first draw; with the
    // intervals on the step's way while they are shown.
    const TreeLayout &Picture() const { return picture; }
    // Counts the draws, so that a front end knows when the picture has changed.
    std::uint64_t Draws() const { return draws; }

private:
    void DrawTree(const TNode *tree, std::int32_t Key1, std::int32_t Key2, std::uint8_t Hit,
                  std::uint8_t Forward);
    void drawStep(std::uint8_t forward);
    void drawLiveTree();
    void startAction(Operation operation);
    void nameAction();
    void prepareRun();
    void emptyKeyField();
    void setAutomatic(bool on);
    void endAutomaticStepping();
    void stepByHand();
    void resetToNewTree();
    void loadKeys(const std::vector<std::int32_t> &keys);
    void showResult(std::string message);
    // Runs a change of the live tree; when it changed the tree's keys or shape, the tree before
    // it can be taken back.
    template <class Change> void changeTree(Change change);
    void restoreTree(const std::vector<std::int32_t> &keys);
    // The keys, inserted in this order with no step recorded, replace the live tree.
    void replaceTree(const std::vector<std::int32_t> &keys);
    void showUndoState();
    void openLink(const LessonLink &link);
    void refreshPractice();
    void markPractice();
    void showTask();
    void endTaskAtLastStep();
    void leaveSeries();

    SearchTree tree;
    LessonControls controls;
    std::string resultMessage; // the result caption's message as the tree gave it, untranslated
    Operation action = Operation::Insert;
    Replacement deleteBy = Replacement::Predecessor;
    bool prepared = false;
    bool autoMode = false;
    int pace = FastestPace;
    int stepPos = 0;
    std::int32_t runKey = 0;
    TreeLayout picture;
    // The intervals on the way of the step drawn, kept while they are not shown.
    std::vector<BoundsLabel> wayBounds;
    bool showBounds = false;
    std::uint64_t draws = 0;
    PracticeSession practice;
    bool atResult = false; // the run's result is shown after its last step
    std::optional<SeriesState> series;
    TreeUndo undo;
};
