#include "InputError.h"
#include "LessonShadow.h"
#include "MainWindowFixture.h"
#include "NodeColours.h"
#include "TreeFile.h"
#include "TreeShape.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

// A long random use of the main window, the timer stepping all the while. A lesson beside the
// window is fed the same doings of the user; after every event the lesson's tree, history and
// picture must agree with each other and with what the user did, and the window must show
// the lesson: its controls, its timer, and its picture where the scroll box shows it.

// Sizes in the failure messages as width x height.
static void PrintTo(const QSize &size, std::ostream *out)
{
    *out << size.width() << " x " << size.height();
}

namespace {

// One picture in this many, at random, is compared where it is seen with a draw from scratch;
// one in fewer when the tree drawn differs from the one drawn before.
constexpr int FreshDrawEvery = 40;
constexpr int FreshDrawOfAnotherTreeEvery = 5;

const QString NotFound = QStringLiteral("Искомый элемент не найден");
const QString Duplicate = QStringLiteral("Элемент с данным ключом уже содержится в дереве");
const QString DeleteNotFound = QStringLiteral("Удаляемый элемент в дереве не содержится");

// The ticks a soak delivers when KRONOLIS_SOAK_TICKS does not say; the build picks a smaller
// default under the sanitizers.
#ifndef KRONOLIS_SOAK_TICKS_DEFAULT
#define KRONOLIS_SOAK_TICKS_DEFAULT 20000
#endif

unsigned long numberFromEnvironment(const char *name, unsigned long fallback)
{
    const char *text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

std::vector<int> keysInOrder(const TNode *tree)
{
    std::vector<int> keys;
    auto walk = [&keys](auto &self, const TNode *node) -> void {
        if (!node)
            return;
        self(self, node->Left.get());
        keys.push_back(node->Key);
        self(self, node->Right.get());
    };
    walk(walk, tree);
    return keys;
}

// A search tree of keys a user can enter: in order, strictly increasing, each in -99..99.
testing::AssertionResult IsSearchTree(const TNode *tree)
{
    const std::vector<int> keys = keysInOrder(tree);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] < -99 || keys[i] > 99 || (i > 0 && keys[i - 1] >= keys[i]))
            return testing::AssertionFailure()
                   << "not a search tree of keys -99..99: " << Shape(tree);
    }
    return testing::AssertionSuccess();
}

int depthOf(const TNode *tree, int key)
{
    int depth = 0;
    for (const TNode *node = tree; node; ++depth) {
        if (node->Key == key)
            return depth;
        node = key < node->Key ? node->Left.get() : node->Right.get();
    }
    return -1;
}

// Where the picture of the tree puts the centre of the node holding the key. Trees of up to
// eight levels hang each child W / 2^(depth + 2) to the side of its parent; deeper trees give
// every node its own column of 30 pixels, in key order, centred in the picture.
QPoint centreOf(const TNode *tree, int key, QSize picture)
{
    const int y = 30 + 70 * depthOf(tree, key);
    const int width = picture.width();
    if (TreeLevels(tree) <= 8) {
        int x = width / 2;
        int depth = 0;
        for (const TNode *node = tree; node->Key != key; ++depth) {
            const int offset = width >> (depth + 2);
            x += key < node->Key ? -offset : offset;
            node = key < node->Key ? node->Left.get() : node->Right.get();
        }
        return {x, y};
    }
    const std::vector<int> keys = keysInOrder(tree);
    const int rank = int(std::find(keys.begin(), keys.end(), key) - keys.begin());
    const int left = (width - 30 * int(keys.size())) / 2;
    return {left + 30 * rank + 15, y};
}

// The key field's texts: what they convert to, or nothing when the conversion fails.
struct KeyText
{
    const char *typed;
    std::optional<int> key;
};

const KeyText unusualKeyTexts[] = {
    {" 7", 7},  {"+7", 7},    {"07", 7},  {"$F", 15}, {"x9", 9},  {"-$A", -10},
    {"-0", 0},  {"-99", -99}, {"99", 99}, {"-", {}},  {"", {}},   {"7 ", {}},
    {"--", {}}, {"$", {}},    {"0x", {}}, {"z", {}},  {"1,", {}}, {"-x", {}},
};

// A step's picture as the user's doings say it must be drawn: the tree and its marks.
struct DrawnStep
{
    PNode tree;
    int key1 = NoKey, key2 = NoKey, hit = 0;
};

class Soak : public MainWindowTest
{
protected:
    unsigned seed = 0;
    std::mt19937 random;
    QTemporaryDir folder;
    QStringList examples;
    std::map<QString, std::set<int>> exampleKeys;

    // The lesson the window must show, fed what the user does to the window.
    Lesson lesson;

    // What the lesson must hold, as the user's own doings say.
    std::set<int> keys;
    std::optional<int> fieldKey;         // the key in the key field, empty when its text fails
    QString resultMessage;               // of the run prepared last
    QSize pictureSize = QSize(822, 449); // of the picture as drawn last
    DrawnStep drawn;                     // the picture as drawn last
    bool compareDrawn = false; // the picture shown is to be compared with a draw from scratch
    bool shrunk = false;       // the view the user chose with the check box
    QStringList errorsExpected;
    std::string shapeDrawn; // the tree of the picture as drawn last
    int ticks = 0;
    std::deque<QString> journal;

    // What the run went through, printed at its end.
    int runs[4] = {};
    int largestTree = 0, deepestTree = 0, longestRun = 0, errorsSeen = 0, freshDraws = 0,
        nodesSeen = 0;

    void SetUp() override
    {
        MainWindowTest::SetUp();
        const QDir folderOfExamples(QStringLiteral(KRONOLIS_SOURCE_DIR "/data/examples"));
        for (const QString &name : folderOfExamples.entryList({QStringLiteral("*.btf")})) {
            const QString path = folderOfExamples.filePath(name);
            examples << path;
            exampleKeys[path] = numbersOf(path);
        }
        ASSERT_FALSE(examples.isEmpty());
        QFile bad(folder.filePath(QStringLiteral("bad.btf")));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("5 abc 7\n");
    }

    // The keys of an example file, which holds plain decimal numbers only.
    static std::set<int> numbersOf(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        std::set<int> numbers;
        const QString text = QString::fromLatin1(file.readAll());
        for (const QString &token :
             text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int number = token.toInt(&ok);
            EXPECT_TRUE(ok) << path.toStdString() << ": " << token.toStdString();
            if (number >= -98 && number <= 98)
                numbers.insert(number);
        }
        return numbers;
    }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    void note(const QString &event)
    {
        journal.push_back(event);
        if (journal.size() > 30)
            journal.pop_front();
    }

    QString lastEvents() const
    {
        QStringList lines(journal.begin(), journal.end());
        return lines.join(QStringLiteral("\n  "));
    }

    const LessonControls &controls() const { return lesson.Controls(); }
    const StepHistory &history() const { return lesson.History(); }
    const TNode *liveTree() const { return lesson.Tree().Root.get(); }
    const TStep &shownStep() const { return history().Steps(lesson.StepPos()); }

    // The timer's own tick: the timer event makes it emit timeout() as a real tick does,
    // without waiting out the interval. The soak never runs the event loop, so no real tick
    // comes behind the lesson's back.
    void deliverTick()
    {
        ASSERT_TRUE(timer()->isActive());
        QTimerEvent tick(timer()->timerId());
        QCoreApplication::sendEvent(timer(), &tick);
    }

    // "Далее" or a tick: prepares the run if it is not prepared, then one step forward or the
    // result message.
    template <class Press> void stepForward(Press press)
    {
        const bool preparing = !lesson.Prepared();
        const bool walk = Row(lesson.Action()).choiceItem == Walk;
        const bool keyFails = preparing && !walk && !fieldKey;
        const int from = preparing ? 1 : lesson.StepPos();
        const std::set<int> before = keys;
        if (keyFails) {
            errorsExpected << QStringLiteral("'%1' is not a valid integer value.")
                                  .arg(QString::fromStdString(controls().keyText));
        } else if (preparing) {
            prepareModel();
        }
        press();
        try {
            lesson.Next();
        } catch (const InputError &error) {
            EXPECT_TRUE(keyFails) << error.what();
        }
        if (keyFails) {
            EXPECT_FALSE(lesson.Prepared());
            EXPECT_FALSE(lesson.AutoMode());
            EXPECT_EQ(history().StepCount(), 2);
            EXPECT_EQ(lesson.StepPos(), 1);
            return;
        }
        EXPECT_TRUE(lesson.Prepared());
        if (preparing) {
            expectSoundRun(before);
            ++runs[Row(lesson.Action()).choiceItem];
            longestRun = std::max(longestRun, history().StepCount() - 2);
        }
        if (lesson.StepPos() == from + 1) {
            expectDrawnStep();
        } else {
            EXPECT_EQ(lesson.StepPos(), from);
            EXPECT_EQ(lesson.StepPos(), history().StepCount() - 1);
            EXPECT_EQ(QString::fromStdString(controls().resultCaption), resultMessage);
        }
    }

    // The run about to be prepared: its result message, and what it does to the keys.
    void prepareModel()
    {
        const bool present = keys.count(fieldKey.value_or(0)) > 0;
        switch (Row(lesson.Action()).choiceItem) {
        case Insert:
            resultMessage = present ? Duplicate : QString();
            keys.insert(*fieldKey);
            break;
        case Delete:
            resultMessage = present ? QString() : DeleteNotFound;
            keys.erase(*fieldKey);
            break;
        case Find:
            resultMessage = present ? QString() : NotFound;
            break;
        default:
            resultMessage.clear();
        }
    }

    // Every entry of a run just prepared: the start step of the tree before it, then at most
    // one step more than that tree has nodes, each marking nodes of its own snapshot or none,
    // and ending as the operation's outcome says.
    void expectSoundRun(const std::set<int> &before)
    {
        ASSERT_GE(history().StepCount(), 2);
        const std::vector<int> start = keysInOrder(history().Steps(1).Snapshot.get());
        EXPECT_EQ(std::set<int>(start.begin(), start.end()), before);
        const int steps = history().StepCount() - 2;
        EXPECT_LE(steps, int(before.size()) + 1);
        for (int n = 2; n < history().StepCount(); ++n) {
            const TStep &step = history().Steps(n);
            EXPECT_TRUE(IsSearchTree(step.Snapshot.get())) << "entry " << n;
            EXPECT_LE(step.Hit, 1) << "entry " << n;
            for (int key : {step.Key1, step.Key2})
                EXPECT_TRUE(key == NoKey || depthOf(step.Snapshot.get(), key) >= 0)
                    << "entry " << n << " marks " << key << " that its snapshot lacks";
        }

        const int key = fieldKey.value_or(NoKey);
        const bool present = before.count(key) > 0;
        auto isStep = [&](int n, int key1, int hit) {
            const TStep &step = history().Steps(n);
            return n >= 2 && n < history().StepCount() && step.Key1 == key1 && step.Key2 == key1 &&
                   step.Hit == hit;
        };
        const int last = history().StepCount() - 1;
        switch (Row(lesson.Action()).choiceItem) {
        case Insert:
            EXPECT_TRUE(isStep(last, key, present ? 0 : 1)) << "insertion's last step";
            break;
        case Delete:
            if (present) {
                EXPECT_TRUE(isStep(last, NoKey, 0)) << "deletion's final step";
            } else {
                EXPECT_TRUE(steps == 0 || history().Steps(last).Key1 != key);
            }
            break;
        case Find:
            if (present) {
                EXPECT_TRUE(isStep(last, key, 1) && isStep(last - 1, key, 0)) << "found";
            } else {
                EXPECT_TRUE(isStep(last, NoKey, 0)) << "search's final step";
            }
            break;
        default:
            ASSERT_EQ(steps, int(before.size())) << "one step per node";
            for (int n = 2; n <= last; ++n)
                EXPECT_TRUE(isStep(n, start[std::size_t(n - 2)], 0)) << "walk's entry " << n;
        }
    }

    // The step at StepPos has just been drawn.
    void expectDrawnStep()
    {
        const TStep &step = shownStep();
        for (int key : {step.Key1, step.Key2}) {
            if (key != NoKey) {
                ASSERT_GE(depthOf(step.Snapshot.get(), key), 0)
                    << "entry marks " << key << ", which its snapshot lacks";
            }
        }
        expectDrawn(step.Snapshot.get(), step.Key1, step.Key2, step.Hit);
    }

    // The live tree has just been drawn with no node marked.
    void expectLiveTreeDrawn() { expectDrawn(liveTree(), NoKey, NoKey, 0); }

    // The lesson's picture is the tree's: sized by its levels, every node placed and only
    // the marked ones marked, each marked node at its centre.
    void expectDrawn(const TNode *tree, int key1, int key2, int hit)
    {
        const TreeLayout &picture = lesson.Picture();
        pictureSize = QSize(picture.size.width, picture.size.height);
        const Size size = PictureSize(tree);
        ASSERT_EQ(pictureSize, QSize(size.width, size.height)) << Shape(tree);
        ASSERT_EQ(int(picture.nodes.size()), NodeCount(tree)) << Shape(tree);
        for (const PlacedNode &node : picture.nodes) {
            const bool marked = node.key == key1 || node.key == key2;
            const NodeKind kind = !marked    ? NodeKind::Plain
                                  : hit == 1 ? NodeKind::Target
                                             : NodeKind::Visited;
            EXPECT_EQ(node.kind, kind) << "node " << node.key << " in " << Shape(tree);
            if (marked) {
                EXPECT_EQ(QPoint(node.centre.x, node.centre.y),
                          centreOf(tree, node.key, pictureSize))
                    << "marked node " << node.key << " in " << Shape(tree);
            }
        }
        drawn = {CopyTree(tree), key1, key2, hit};
        compareDrawn = compareDrawn || compareWithFreshDraw(tree);
    }

    // Whether to compare this draw with a draw from scratch: now and then, and more often
    // when the tree is not the one drawn before.
    bool compareWithFreshDraw(const TNode *tree)
    {
        std::string shape = Shape(tree);
        const bool another = shape != shapeDrawn;
        shapeDrawn = std::move(shape);
        return below(another ? FreshDrawOfAnotherTreeEvery : FreshDrawEvery) == 0;
    }

    void tick()
    {
        note(QStringLiteral("tick"));
        stepForward([this] { deliverTick(); });
        ++ticks;
    }

    void pressNext()
    {
        note(QStringLiteral("Далее"));
        if (controls().nextEnabled)
            stepForward([this] { next(); });
        else
            next(); // disabled: the window must go on showing the lesson as it was
    }

    void pressBack()
    {
        note(QStringLiteral("Назад"));
        if (!controls().backEnabled) {
            back();
            return;
        }
        const int from = lesson.StepPos();
        back();
        lesson.Back();
        EXPECT_EQ(controls().resultCaption, "");
        if (from > 1) {
            EXPECT_EQ(lesson.StepPos(), from - 1);
            expectDrawnStep();
        } else {
            EXPECT_EQ(lesson.StepPos(), from);
        }
    }

    void pressAuto()
    {
        note(QStringLiteral("Авто / По шагам"));
        const bool enabled = controls().autoEnabled;
        const bool was = lesson.AutoMode();
        click(button("Button5"));
        if (enabled)
            lesson.SwitchAutomatic();
        EXPECT_EQ(lesson.AutoMode(), enabled ? !was : was);
    }

    void chooseAction()
    {
        const int action = std::discrete_distribution<int>({6, 1, 2, 1})(random);
        note(QStringLiteral("action %1").arg(action));
        const bool chosen = controls().actionChoiceEnabled && controls().chosenItem != action;
        choose(action);
        if (!chosen)
            return;
        lesson.ChooseAction(OperationOfChoiceItem(action));
        EXPECT_EQ(Row(lesson.Action()).choiceItem, action);
        EXPECT_EQ(controls().chosenItem, action);
        EXPECT_FALSE(lesson.Prepared());
        EXPECT_FALSE(lesson.AutoMode());
        EXPECT_EQ(lesson.StepPos(), 0);
        EXPECT_EQ(history().StepCount(), 2);
        EXPECT_EQ(controls().resultCaption, "");
        EXPECT_EQ(controls().keyFieldEnabled, action != Walk);
        expectLiveTreeDrawn();
    }

    void editKey()
    {
        if (!controls().keyFieldEnabled)
            return;
        KeyText text{"", {}};
        QString typed;
        const bool seeksKey =
            Row(lesson.Action()).choiceItem == Delete || Row(lesson.Action()).choiceItem == Find;
        if (below(10) > 0) {
            // Deletions and searches mostly name a key of the tree.
            if (seeksKey && !keys.empty() && below(10) < 7)
                text.key = *std::next(keys.begin(), below(int(keys.size())));
            else
                text.key = below(199) - 99;
            typed = QString::number(*text.key);
        } else {
            text = unusualKeyTexts[below(int(std::size(unusualKeyTexts)))];
            typed = QString::fromUtf8(text.typed);
        }
        note(QStringLiteral("key '%1'").arg(typed));
        const bool edits = !controls().keyText.empty() || !typed.isEmpty();
        typeKey(typed);
        ASSERT_EQ(keyField()->text(), typed);
        TypeKey(lesson, typed.toStdString());
        fieldKey = text.key;
        if (edits) {
            EXPECT_FALSE(lesson.Prepared());
            EXPECT_FALSE(lesson.AutoMode());
            EXPECT_TRUE(controls().nextEnabled);
            EXPECT_TRUE(controls().backEnabled);
        }
    }

    void toggleView()
    {
        note(QStringLiteral("view"));
        click(shrinkBox());
        shrunk = !shrunk;
        compareDrawn = compareDrawn || below(FreshDrawEvery) == 0;
    }

    // The slider is the user's to move: the position it reaches is the pace asked for.
    void moveSlider()
    {
        if (!lesson.AutoMode())
            return;
        const Qt::Key keysOfSlider[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                        Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
        const Qt::Key key = keysOfSlider[below(6)];
        note(QStringLiteral("slider key %1").arg(int(key)));
        QSlider *slider = paceSlider();
        const int was = slider->value();
        slider->setFocus();
        QTest::keyClick(slider, key);
        if (slider->value() != was)
            lesson.SetPace(slider->value());
        EXPECT_EQ(lesson.Pace(), slider->value());
        EXPECT_TRUE(lesson.AutoMode());
    }

    void create()
    {
        note(QStringLiteral("Создать"));
        click(button("Button1"));
        lesson.CreateEmptyTree();
        keys.clear();
        fieldKey.reset();
        expectLiveTreeDrawn();
        EXPECT_EQ(pictureSize, QSize(825, 449));
        EXPECT_EQ(history().StepCount(), 2);
        EXPECT_EQ(history().Steps(1).Snapshot, nullptr);
        expectNewTreeControls();
    }

    // "Загрузить", by the button or the menu, with a file from the examples, a bad one, a
    // missing one, or the dialog cancelled. The menu item is triggered rather than clicked in
    // its open menu: showing the menu would run the event loop, and the running timer would
    // tick behind the lesson's back.
    void loadFile()
    {
        const int kind = below(8);
        if (kind == 0)
            nextFile = QString();
        else if (kind == 1)
            nextFile = folder.filePath(QStringLiteral("missing.btf"));
        else if (kind == 2)
            nextFile = folder.filePath(QStringLiteral("bad.btf"));
        else
            nextFile = examples[below(int(examples.size()))];
        note(QStringLiteral("load '%1'").arg(nextFile));
        const bool wasAuto = lesson.AutoMode();
        const int pos = lesson.StepPos(), count = history().StepCount();
        if (below(2))
            click(button("Button2"));
        else
            menuItem("N5")->trigger();

        if (kind == 0) {
            EXPECT_EQ(lesson.AutoMode(), wasAuto);
            return;
        }
        try {
            lesson.LoadTreeFile(
                [&] { return ReadTreeFile(QFile::encodeName(nextFile).toStdString()); });
        } catch (const InputError &error) {
            EXPECT_TRUE(kind == 1 || kind == 2) << error.what();
        }
        fieldKey.reset();
        expectNewTreeControls();
        EXPECT_FALSE(lesson.Prepared());
        if (kind == 1 || kind == 2) {
            // A failed load leaves the tree as it was.
            errorsExpected << (kind == 1 ? QStringLiteral("File not found.")
                                         : QStringLiteral("Invalid numeric input."));
            EXPECT_EQ(lesson.StepPos(), pos);
            EXPECT_EQ(history().StepCount(), count);
            return;
        }
        keys = exampleKeys[nextFile];
        expectLiveTreeDrawn();
        EXPECT_EQ(lesson.StepPos(), 0);
        EXPECT_EQ(history().StepCount(), 2);
    }

    void expectNewTreeControls()
    {
        EXPECT_TRUE(controls().actionChoiceEnabled);
        EXPECT_EQ(controls().chosenItem, -1);
        EXPECT_FALSE(controls().nextEnabled);
        EXPECT_FALSE(controls().backEnabled);
        EXPECT_FALSE(controls().autoEnabled);
        EXPECT_FALSE(controls().keyFieldEnabled);
        EXPECT_EQ(controls().keyText, "");
        EXPECT_FALSE(lesson.AutoMode());
    }

    void repaint()
    {
        note(QStringLiteral("repaint"));
        paintBox()->repaint();
    }

    enum Event
    {
        Tick,
        Next,
        Back,
        Auto,
        ChooseAction,
        EditKey,
        ToggleView,
        MoveSlider,
        Create,
        Load,
        Repaint
    };

    // One event of the timer's or the user's. While the timer runs, mostly its ticks; at the
    // end of a run mostly a new key; with no key that converts, mostly typing one. Trees grow,
    // since insertions are chosen most and new trees are rare.
    void randomEvent()
    {
        const bool atEnd = lesson.Prepared() && lesson.StepPos() == history().StepCount() - 1;
        const bool wantsKey = controls().keyFieldEnabled && !fieldKey;
        std::vector<double> weights;
        if (lesson.AutoMode() && !atEnd)
            weights = {300, 1, 1, 2, 2, 4, 2, 2, 0.05, 0.1, 1};
        else if (lesson.AutoMode())
            weights = {40, 1, 1, 5, 10, 30, 3, 3, 0.05, 0.1, 1};
        else if (controls().chosenItem < 0)
            weights = {0, 2, 2, 2, 60, 0, 3, 0, 0.5, 2, 1};
        else
            weights = {0, 20, 8, 35, 8, wantsKey ? 60.0 : 10.0, 4, 0, 0.1, 0.3, 1};
        switch (std::discrete_distribution<int>(weights.begin(), weights.end())(random)) {
        case Tick:
            return tick();
        case Next:
            return pressNext();
        case Back:
            return pressBack();
        case Auto:
            return pressAuto();
        case ChooseAction:
            return chooseAction();
        case EditKey:
            return editKey();
        case ToggleView:
            return toggleView();
        case MoveSlider:
            return moveSlider();
        case Create:
            return create();
        case Load:
            return loadFile();
        default:
            return repaint();
        }
    }

    // What holds of the lesson after every event, whatever it was.
    void expectSoundLesson()
    {
        const QStringList newErrors = errors;
        errors.clear();
        errorsSeen += int(newErrors.size());
        EXPECT_EQ(newErrors, errorsExpected);
        errorsExpected.clear();

        const TNode *root = liveTree();
        largestTree = std::max(largestTree, NodeCount(root));
        deepestTree = std::max(deepestTree, TreeLevels(root));
        EXPECT_TRUE(IsSearchTree(root));
        const std::vector<int> live = keysInOrder(root);
        EXPECT_EQ(std::set<int>(live.begin(), live.end()), keys) << Shape(root);

        ASSERT_GE(history().StepCount(), 1);
        ASSERT_LE(history().StepCount(), StepHistory::MaxSteps + 1);
        // "Создать" keeps the position and the flag of the run before it; nothing reads them
        // until an action is chosen, which resets both.
        if (controls().chosenItem >= 0) {
            ASSERT_GE(lesson.StepPos(), lesson.Prepared() ? 1 : 0);
            ASSERT_LT(lesson.StepPos(), history().StepCount());
        }
        if (history().StepCount() >= 2) {
            const TStep &start = history().Steps(1);
            EXPECT_EQ(start.Key1, NoKey);
            EXPECT_EQ(start.Key2, NoKey);
            EXPECT_EQ(start.Hit, 0);
            EXPECT_TRUE(IsSearchTree(start.Snapshot.get()));
        }
        if (lesson.StepPos() >= 1 && lesson.StepPos() < history().StepCount()) {
            EXPECT_TRUE(IsSearchTree(shownStep().Snapshot.get()));
        }
        EXPECT_EQ(QSize(lesson.Picture().size.width, lesson.Picture().size.height), pictureSize);

        const bool on = lesson.AutoMode();
        if (on) {
            EXPECT_FALSE(controls().nextEnabled);
            EXPECT_FALSE(controls().backEnabled);
        }

        // The in-order line lists the keys the walk has visited up to the step shown.
        std::string line;
        if (controls().chosenItem == Walk) {
            for (int i = 0; i < lesson.StepPos() - 1 && i < int(live.size()); ++i)
                line += std::to_string(live[std::size_t(i)]) + "  ";
        }
        EXPECT_EQ(controls().inOrderLine, line);
    }

    // The window shows the lesson: every control as the lesson has it, the timer running
    // exactly while automatic stepping is on, the picture's view sized as the view chosen
    // asks, and every node the scroll box shows in its colour.
    void expectWindowShowsLesson()
    {
        const LessonControls &c = controls();
        const bool on = lesson.AutoMode();
        auto text = [](const std::string &s) { return QString::fromStdString(s); };
        EXPECT_TRUE(button("Button1")->isEnabled());
        EXPECT_TRUE(button("Button2")->isEnabled());
        EXPECT_TRUE(button("Button7")->isHidden());
        EXPECT_EQ(actions()->isEnabled(), c.actionChoiceEnabled);
        EXPECT_EQ(actions()->ItemIndex(), c.chosenItem);
        EXPECT_EQ(keyField()->isEnabled(), c.keyFieldEnabled);
        EXPECT_EQ(keyField()->text(), text(c.keyText));
        EXPECT_EQ(keyField()->maxLength(), c.keyMaxLength);
        EXPECT_EQ(inOrderLine()->isEnabled(), c.inOrderLineEnabled);
        EXPECT_EQ(inOrderLine()->text(), text(c.inOrderLine));
        EXPECT_EQ(button("Button3")->isEnabled(), c.nextEnabled);
        EXPECT_EQ(button("Button4")->isEnabled(), c.backEnabled);
        EXPECT_EQ(button("Button5")->isEnabled(), c.autoEnabled);
        EXPECT_EQ(button("Button5")->text(),
                  on ? QStringLiteral("По шагам") : QStringLiteral("Авто"));
        EXPECT_EQ(paceSlider()->isVisible(), on);
        EXPECT_EQ(label("Label1")->text(), on ? QStringLiteral("Время между шагами") : QString());
        EXPECT_EQ(label("Label2")->text(), text(c.resultCaption));
        EXPECT_EQ(timer()->isActive(), on);
        EXPECT_EQ(timer()->interval(), lesson.Pace());
        EXPECT_EQ(shrinkBox()->isChecked(), shrunk);

        const QSize picture = pictureSize;
        const QSize view =
            shrunk ? QSize(825, int(std::nearbyint(picture.height() / (picture.width() / 825.0))))
                   : picture;
        ASSERT_EQ(shownSize(), view);
        expectNodesSeen(view);
    }

    // Every node the scroll box shows has its colour: pixel for pixel 10 pixels left of its
    // centre, away from its key; shrunk, near its scaled centre, within half its shrunk
    // radius (the key may cover the centre itself). The nodes of one level are looked at in
    // one band of the view across the scroll box. Now and then what the scroll box shows is
    // compared whole with a draw from scratch.
    void expectNodesSeen(QSize view)
    {
        const QRect seen = paintBox()->visibleRegion().boundingRect();
        if (seen.isEmpty())
            return;
        const bool natural = view == pictureSize;
        const double sx = double(view.width()) / pictureSize.width();
        const double sy = double(view.height()) / pictureSize.height();
        const double reach = natural ? 0 : std::max(1.0, 15 * std::min(sx, sy) / 2);
        std::map<int, QImage> bands; // by the centre's y in the picture
        for (const PlacedNode &node : lesson.Picture().nodes) {
            // Where to look: one pixel, or the pixels around the scaled centre.
            const QPointF c = natural ? QPointF(node.centre.x - 10 + 0.5, node.centre.y + 0.5)
                                      : QPointF(node.centre.x * sx, node.centre.y * sy);
            const QRect around(int(c.x() - reach), int(c.y() - reach), int(2 * reach) + 1,
                               int(2 * reach) + 1);
            if (!seen.contains(around))
                continue;
            auto band = bands.find(node.centre.y);
            if (band == bands.end()) {
                const QRect rows(seen.left(), around.top(), seen.width(), around.height());
                band = bands.emplace(node.centre.y, shown(rows)).first;
            }
            const QColor fill = FillFor(node.kind);
            bool found = false;
            for (int y = around.top(); y <= around.bottom() && !found; ++y)
                for (int x = around.left(); x <= around.right() && !found; ++x)
                    found = std::hypot(x + 0.5 - c.x(), y + 0.5 - c.y()) <= reach &&
                            PixelAt(band->second, x - seen.left(), y - around.top()) == fill;
            ++nodesSeen;
            EXPECT_TRUE(found) << "node " << node.key << " of kind " << int(node.kind) << " at ("
                               << node.centre.x << ", " << node.centre.y << ") of the picture, "
                               << (natural ? "unshrunk" : "shrunk") << ", in "
                               << Shape(drawn.tree.get());
        }
        if (compareDrawn && natural) {
            ++freshDraws;
            EXPECT_TRUE(SameAsFreshDraw(shown(seen), drawn.tree.get(), drawn.key1, drawn.key2,
                                        drawn.hit, seen.topLeft()));
        }
        compareDrawn = false;
        if (HasFailure())
            KeepPictureOnFailure(shown(seen), QStringLiteral("-seen"));
    }
};

TEST_F(Soak, TimerEventTicksAsTheTimerDoes)
{
    buildTree({50, 30, 70});
    BuildTree(lesson, {50, 30, 70});
    choose(Find);
    lesson.ChooseAction(OperationOfChoiceItem(Find));
    typeKey(QStringLiteral("30"));
    TypeKey(lesson, "30");
    click(button("Button5"));
    lesson.SwitchAutomatic();
    QSignalSpy timeouts(timer(), &QTimer::timeout);
    deliverTick();
    lesson.Next();
    EXPECT_EQ(timeouts.size(), 1);
    EXPECT_TRUE(HasColour(shown(), 412 - 10, 30, Red)); // the root, looked at first
    deliverTick();
    lesson.Next();
    EXPECT_EQ(timeouts.size(), 2);
    EXPECT_TRUE(HasColour(shown(), 412 - 10, 30, Silver));
    EXPECT_TRUE(HasColour(shown(), 206 - 10, 100, Red));
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(timer()->interval(), 100);
    pictureSize = QSize(825, 449);
    expectWindowShowsLesson();
}

TEST_F(Soak, RandomUseKeepsTreeHistoryAndPictureSound)
{
    const unsigned long fromEnvironment = numberFromEnvironment("KRONOLIS_SOAK_SEED", 0);
    seed = fromEnvironment ? unsigned(fromEnvironment) : std::random_device{}();
    random.seed(seed);
    std::printf("soak seed %u (KRONOLIS_SOAK_SEED=%u repeats this run)\n", seed, seed);
    const unsigned long target =
        numberFromEnvironment("KRONOLIS_SOAK_TICKS", KRONOLIS_SOAK_TICKS_DEFAULT);
    unsigned long events = 0;
    // A bound in case the ticks stop coming; while the timer is off, "Авто" is a likely event.
    while (ticks < int(target) && events < 50 * target + 1000) {
        ++events;
        randomEvent();
        expectSoundLesson();
        expectWindowShowsLesson();
        if (HasFailure()) {
            ADD_FAILURE() << "seed " << seed << ", event " << events << ", last events:\n  "
                          << lastEvents().toStdString();
            return;
        }
    }
    EXPECT_EQ(ticks, int(target)) << "seed " << seed;
    std::printf("soak: %d ticks in %lu events, seed %u; runs: %d insert, %d delete, %d find, "
                "%d walk, the longest %d steps; trees up to %d keys and %d levels; %d errors; "
                "%d node colours seen in the window; %d views compared with a draw from "
                "scratch\n",
                ticks, events, seed, runs[Insert], runs[Delete], runs[Find], runs[Walk], longestRun,
                largestTree, deepestTree, errorsSeen, nodesSeen, freshDraws);
}

} // namespace
