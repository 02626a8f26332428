#include "MainWindowFixture.h"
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

// A long random use of the main window, the timer stepping all the while: after every event
// the live tree, the step history, the picture and the controls must still agree with each
// other and with what the user did.

// Sizes in the failure messages as width x height.
static void PrintTo(const QSize &size, std::ostream *out)
{
    *out << size.width() << " x " << size.height();
}

namespace {

const QColor Silver(192, 192, 192), Red(255, 0, 0), Green(25, 177, 0);

// One drawn picture in this many, at random, is compared whole with a draw from scratch; one
// in fewer when the tree drawn differs from the one drawn before.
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

class Soak : public MainWindowTest
{
protected:
    unsigned seed = 0;
    std::mt19937 random;
    QTemporaryDir folder;
    QStringList examples;
    std::map<QString, std::set<int>> exampleKeys;

    // What the window must hold, as the user's own doings say.
    std::set<int> keys;
    std::optional<int> fieldKey;         // the key in Edit1, empty when its text fails
    QString resultMessage;               // of the run prepared last
    QSize pictureSize = QSize(822, 449); // of the picture as drawn last
    QStringList errorsExpected;
    std::vector<int> markedBefore; // the nodes marked in the picture as drawn last
    std::string shapeDrawn;        // the tree of the picture as drawn last
    int ticks = 0;
    std::deque<QString> journal;

    // What the run went through, printed at its end.
    int runs[4] = {};
    int largestTree = 0, deepestTree = 0, longestRun = 0, errorsSeen = 0, freshDraws = 0;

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

    const TStep &shownStep() const { return form->History.Steps(form->History.StepPos); }

    // The timer's own tick: the timer event makes it emit timeout() as a real tick does,
    // without waiting out the interval.
    void deliverTick()
    {
        ASSERT_TRUE(form->Timer1->isActive());
        QTimerEvent tick(form->Timer1->timerId());
        QCoreApplication::sendEvent(form->Timer1, &tick);
    }

    // "Далее" or a tick: prepares the run if it is not prepared, then one step forward or the
    // result message.
    template <class Press> void stepForward(Press press)
    {
        const bool preparing = !form->Prepared;
        const bool walk = form->Action == Walk;
        const bool keyFails = preparing && !walk && !fieldKey;
        const int from = preparing ? 1 : form->History.StepPos;
        const std::set<int> before = keys;
        if (keyFails) {
            errorsExpected
                << QStringLiteral("'%1' is not a valid integer value.").arg(form->Edit1->text());
        } else if (preparing) {
            prepareModel();
        }
        press();
        if (keyFails) {
            EXPECT_FALSE(form->Prepared);
            EXPECT_FALSE(form->AutoMode);
            EXPECT_EQ(form->History.StepCount(), 2);
            EXPECT_EQ(form->History.StepPos, 1);
            return;
        }
        EXPECT_TRUE(form->Prepared);
        if (preparing) {
            expectSoundRun(before);
            ++runs[form->Action];
            longestRun = std::max(longestRun, form->History.StepCount() - 2);
        }
        if (form->History.StepPos == from + 1) {
            expectDrawnStep();
        } else {
            EXPECT_EQ(form->History.StepPos, from);
            EXPECT_EQ(form->History.StepPos, form->History.StepCount() - 1);
            EXPECT_EQ(form->Label2->text(), resultMessage);
        }
    }

    // The run about to be prepared: its result message, and what it does to the keys.
    void prepareModel()
    {
        const bool present = keys.count(fieldKey.value_or(0)) > 0;
        switch (form->Action) {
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
        const StepHistory &history = form->History;
        ASSERT_GE(history.StepCount(), 2);
        const std::vector<int> start = keysInOrder(history.Steps(1).Snapshot.get());
        EXPECT_EQ(std::set<int>(start.begin(), start.end()), before);
        const int steps = history.StepCount() - 2;
        EXPECT_LE(steps, int(before.size()) + 1);
        for (int n = 2; n < history.StepCount(); ++n) {
            const TStep &step = history.Steps(n);
            EXPECT_TRUE(IsSearchTree(step.Snapshot.get())) << "entry " << n;
            EXPECT_LE(step.Hit, 1) << "entry " << n;
            for (int key : {step.Key1, step.Key2})
                EXPECT_TRUE(key == NoKey || depthOf(step.Snapshot.get(), key) >= 0)
                    << "entry " << n << " marks " << key << " that its snapshot lacks";
        }

        const int key = fieldKey.value_or(NoKey);
        const bool present = before.count(key) > 0;
        auto isStep = [&](int n, int key1, int hit) {
            const TStep &step = history.Steps(n);
            return n >= 2 && n < history.StepCount() && step.Key1 == key1 && step.Key2 == key1 &&
                   step.Hit == hit;
        };
        const int last = history.StepCount() - 1;
        switch (form->Action) {
        case Insert:
            EXPECT_TRUE(isStep(last, key, present ? 0 : 1)) << "insertion's last step";
            break;
        case Delete:
            if (present) {
                EXPECT_TRUE(isStep(last, NoKey, 0)) << "deletion's final step";
            } else {
                EXPECT_TRUE(steps == 0 || history.Steps(last).Key1 != key);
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

    // The step at StepPos has just been drawn: the picture's size is that of its snapshot,
    // its marked nodes have their colours, and the nodes marked before are plain again.
    void expectDrawnStep()
    {
        const TStep &step = shownStep();
        pictureSize = TreePicture::SizeFor(step.Snapshot.get());
        ASSERT_EQ(picture().size(), pictureSize);
        const std::vector<int> marked = {step.Key1, step.Key2};
        for (int key : marked) {
            if (key == NoKey)
                continue;
            ASSERT_GE(depthOf(step.Snapshot.get(), key), 0)
                << "entry marks " << key << ", which its snapshot lacks";
            const QPoint c = centreOf(step.Snapshot.get(), key, pictureSize);
            EXPECT_TRUE(HasColour(picture(), c.x() - 10, c.y(), step.Hit == 1 ? Green : Red))
                << "marked node " << key << " of entry " << form->History.StepPos << " in "
                << Shape(step.Snapshot.get());
        }
        expectDrawn(step.Snapshot.get(), marked);
        if (compareWithFreshDraw(step.Snapshot.get())) {
            EXPECT_TRUE(
                SameAsFreshDraw(picture(), step.Snapshot.get(), step.Key1, step.Key2, step.Hit));
        }
    }

    // The live tree has just been drawn with no node marked.
    void expectLiveTreeDrawn()
    {
        pictureSize = TreePicture::SizeFor(form->Tree.Root.get());
        ASSERT_EQ(picture().size(), pictureSize);
        expectDrawn(form->Tree.Root.get(), {});
        if (compareWithFreshDraw(form->Tree.Root.get())) {
            EXPECT_TRUE(SameAsFreshDraw(picture(), form->Tree.Root.get(), NoKey, NoKey, 0));
        }
    }

    // Whether to compare this draw with a draw from scratch: now and then, and more often
    // when the tree is not the one drawn before.
    bool compareWithFreshDraw(const TNode *tree)
    {
        std::string shape = Shape(tree);
        const bool another = shape != shapeDrawn;
        shapeDrawn = std::move(shape);
        const bool compare = below(another ? FreshDrawOfAnotherTreeEvery : FreshDrawEvery) == 0;
        freshDraws += compare;
        return compare;
    }

    // The nodes that the picture showed marked before, and that this draw does not mark,
    // are plain.
    void expectDrawn(const TNode *tree, const std::vector<int> &marked)
    {
        for (int key : markedBefore) {
            if (std::count(marked.begin(), marked.end(), key) || depthOf(tree, key) < 0)
                continue;
            const QPoint c = centreOf(tree, key, pictureSize);
            EXPECT_TRUE(HasColour(picture(), c.x() - 10, c.y(), Silver))
                << "node " << key << ", marked before, in " << Shape(tree);
        }
        markedBefore.clear();
        std::copy_if(marked.begin(), marked.end(), std::back_inserter(markedBefore),
                     [](int key) { return key != NoKey; });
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
        if (form->Button3->isEnabled())
            stepForward([this] { next(); });
        else
            expectNothingHappens([this] { next(); });
    }

    void pressBack()
    {
        note(QStringLiteral("Назад"));
        if (!form->Button4->isEnabled()) {
            expectNothingHappens([this] { back(); });
            return;
        }
        const int from = form->History.StepPos;
        back();
        EXPECT_EQ(form->Label2->text(), QString());
        if (from > 1) {
            EXPECT_EQ(form->History.StepPos, from - 1);
            expectDrawnStep();
        } else {
            EXPECT_EQ(form->History.StepPos, from);
        }
    }

    // A click on a disabled control changes nothing.
    template <class Click> void expectNothingHappens(Click clickIt)
    {
        const int pos = form->History.StepPos, count = form->History.StepCount();
        const bool prepared = form->Prepared;
        clickIt();
        EXPECT_EQ(form->History.StepPos, pos);
        EXPECT_EQ(form->History.StepCount(), count);
        EXPECT_EQ(form->Prepared, prepared);
    }

    void pressAuto()
    {
        note(QStringLiteral("Авто / По шагам"));
        const bool enabled = form->Button5->isEnabled();
        const bool was = form->AutoMode;
        click(form->Button5);
        EXPECT_EQ(form->AutoMode, enabled ? !was : was);
    }

    void chooseAction()
    {
        const int action = std::discrete_distribution<int>({6, 1, 2, 1})(random);
        note(QStringLiteral("action %1").arg(action));
        const bool chosen =
            form->RadioGroup1->isEnabled() && form->RadioGroup1->ItemIndex() != action;
        choose(action);
        if (!chosen)
            return;
        EXPECT_EQ(form->Action, action);
        EXPECT_EQ(form->RadioGroup1->ItemIndex(), action);
        EXPECT_FALSE(form->Prepared);
        EXPECT_FALSE(form->AutoMode);
        EXPECT_EQ(form->History.StepPos, 0);
        EXPECT_EQ(form->History.StepCount(), 2);
        EXPECT_EQ(form->Label2->text(), QString());
        EXPECT_EQ(form->Edit1->isEnabled(), action != Walk);
        expectLiveTreeDrawn();
    }

    void editKey()
    {
        if (!form->Edit1->isEnabled())
            return;
        KeyText text{"", {}};
        QString typed;
        const bool seeksKey = form->Action == Delete || form->Action == Find;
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
        const bool edits = !form->Edit1->text().isEmpty() || !typed.isEmpty();
        typeKey(typed);
        ASSERT_EQ(form->Edit1->text(), typed);
        fieldKey = text.key;
        if (edits) {
            EXPECT_FALSE(form->Prepared);
            EXPECT_FALSE(form->AutoMode);
            EXPECT_TRUE(form->Button3->isEnabled());
            EXPECT_TRUE(form->Button4->isEnabled());
        }
    }

    void toggleView()
    {
        note(QStringLiteral("view"));
        click(form->CheckBox1);
    }

    void moveSlider()
    {
        if (!form->TrackBar1->isVisible())
            return;
        const Qt::Key keysOfSlider[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                        Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
        const Qt::Key key = keysOfSlider[below(6)];
        note(QStringLiteral("slider key %1").arg(int(key)));
        form->TrackBar1->setFocus();
        QTest::keyClick(form->TrackBar1, key);
        EXPECT_TRUE(form->Timer1->isActive());
    }

    void create()
    {
        note(QStringLiteral("Создать"));
        click(form->Button1);
        keys.clear();
        fieldKey.reset();
        expectLiveTreeDrawn();
        EXPECT_EQ(pictureSize, QSize(825, 449));
        EXPECT_EQ(form->History.StepCount(), 2);
        EXPECT_EQ(form->History.Steps(1).Snapshot, nullptr);
        expectNewTreeControls();
    }

    // "Загрузить", by the button or the menu, with a file from the examples, a bad one, a
    // missing one, or the dialog cancelled.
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
        const bool wasAuto = form->AutoMode;
        const int pos = form->History.StepPos, count = form->History.StepCount();
        if (below(2))
            click(form->Button2);
        else
            form->N5->trigger();

        if (kind == 0) {
            EXPECT_EQ(form->AutoMode, wasAuto);
            return;
        }
        fieldKey.reset();
        expectNewTreeControls();
        EXPECT_FALSE(form->Prepared);
        if (kind == 1 || kind == 2) {
            // A failed load leaves the tree as it was.
            errorsExpected << (kind == 1 ? QStringLiteral("File not found.")
                                         : QStringLiteral("Invalid numeric input."));
            EXPECT_EQ(form->History.StepPos, pos);
            EXPECT_EQ(form->History.StepCount(), count);
            return;
        }
        keys = exampleKeys[nextFile];
        expectLiveTreeDrawn();
        EXPECT_EQ(form->History.StepPos, 0);
        EXPECT_EQ(form->History.StepCount(), 2);
    }

    void expectNewTreeControls()
    {
        EXPECT_TRUE(form->RadioGroup1->isEnabled());
        EXPECT_EQ(form->RadioGroup1->ItemIndex(), -1);
        EXPECT_FALSE(form->Button3->isEnabled());
        EXPECT_FALSE(form->Button4->isEnabled());
        EXPECT_FALSE(form->Button5->isEnabled());
        EXPECT_FALSE(form->Edit1->isEnabled());
        EXPECT_EQ(form->Edit1->text(), QString());
        EXPECT_FALSE(form->AutoMode);
    }

    void repaint()
    {
        note(QStringLiteral("repaint"));
        form->PaintBox1->repaint();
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
        const bool atEnd = form->Prepared && form->History.StepPos == form->History.StepCount() - 1;
        const bool wantsKey = form->Edit1->isEnabled() && !fieldKey;
        std::vector<double> weights;
        if (form->Timer1->isActive() && !atEnd)
            weights = {300, 1, 1, 2, 2, 4, 2, 2, 0.05, 0.1, 1};
        else if (form->Timer1->isActive())
            weights = {40, 1, 1, 5, 10, 30, 3, 3, 0.05, 0.1, 1};
        else if (form->RadioGroup1->ItemIndex() < 0)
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

    // What holds after every event, whatever it was.
    void expectSoundWindow()
    {
        const QStringList newErrors = errors;
        errors.clear();
        errorsSeen += int(newErrors.size());
        EXPECT_EQ(newErrors, errorsExpected);
        errorsExpected.clear();

        const TNode *root = form->Tree.Root.get();
        largestTree = std::max(largestTree, NodeCount(root));
        deepestTree = std::max(deepestTree, TreeLevels(root));
        EXPECT_TRUE(IsSearchTree(root));
        const std::vector<int> live = keysInOrder(root);
        EXPECT_EQ(std::set<int>(live.begin(), live.end()), keys) << Shape(root);

        const StepHistory &history = form->History;
        ASSERT_GE(history.StepCount(), 1);
        ASSERT_LE(history.StepCount(), StepHistory::MaxSteps + 1);
        // "Создать" keeps the position and the flag of the run before it; nothing reads them
        // until an action is chosen, which resets both.
        if (form->RadioGroup1->ItemIndex() >= 0) {
            ASSERT_GE(history.StepPos, form->Prepared ? 1 : 0);
            ASSERT_LT(history.StepPos, history.StepCount());
        }
        if (history.StepCount() >= 2) {
            const TStep &start = history.Steps(1);
            EXPECT_EQ(start.Key1, NoKey);
            EXPECT_EQ(start.Key2, NoKey);
            EXPECT_EQ(start.Hit, 0);
            EXPECT_TRUE(IsSearchTree(start.Snapshot.get()));
        }
        if (history.StepPos >= 1 && history.StepPos < history.StepCount()) {
            EXPECT_TRUE(IsSearchTree(shownStep().Snapshot.get()));
        }

        EXPECT_EQ(picture().size(), pictureSize);
        const QSize drawn = pictureSize;
        const QSize shown =
            form->CheckBox1->isChecked()
                ? QSize(825, int(std::nearbyint(drawn.height() / (drawn.width() / 825.0))))
                : drawn;
        EXPECT_EQ(shownSize(), shown);

        const bool on = form->AutoMode;
        EXPECT_EQ(form->Timer1->isActive(), on);
        EXPECT_EQ(form->TrackBar1->isVisible(), on);
        EXPECT_EQ(form->Label1->text(), on ? QStringLiteral("Время между шагами") : QString());
        EXPECT_EQ(form->Button5->text(), on ? QStringLiteral("По шагам") : QStringLiteral("Авто"));
        if (on) {
            EXPECT_FALSE(form->Button3->isEnabled());
            EXPECT_FALSE(form->Button4->isEnabled());
        }
        EXPECT_EQ(form->Timer1->interval(), form->TrackBar1->value());

        // The in-order line lists the keys the walk has visited up to the step shown.
        QString line;
        if (form->RadioGroup1->ItemIndex() == Walk) {
            for (int i = 0; i < history.StepPos - 1 && i < int(live.size()); ++i)
                line += QString::number(live[std::size_t(i)]) + QStringLiteral("  ");
        }
        EXPECT_EQ(form->Edit2->text(), line);
    }
};

TEST_F(Soak, TimerEventTicksAsTheTimerDoes)
{
    buildTree({50, 30, 70});
    choose(Find);
    typeKey(QStringLiteral("30"));
    click(form->Button5);
    QSignalSpy timeouts(form->Timer1, &QTimer::timeout);
    deliverTick();
    EXPECT_EQ(timeouts.size(), 1);
    EXPECT_TRUE(form->Prepared);
    EXPECT_EQ(form->History.StepPos, 2);
    deliverTick();
    EXPECT_EQ(timeouts.size(), 2);
    EXPECT_EQ(form->History.StepPos, 3);
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Timer1->interval(), 100);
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
        expectSoundWindow();
        if (HasFailure()) {
            ADD_FAILURE() << "seed " << seed << ", event " << events << ", last events:\n  "
                          << lastEvents().toStdString();
            return;
        }
    }
    EXPECT_EQ(ticks, int(target)) << "seed " << seed;
    std::printf("soak: %d ticks in %lu events, seed %u; runs: %d insert, %d delete, %d find, "
                "%d walk, the longest %d steps; trees up to %d keys and %d levels; %d errors; "
                "%d pictures compared with a draw from scratch\n",
                ticks, events, seed, runs[Insert], runs[Delete], runs[Find], runs[Walk], longestRun,
                largestTree, deepestTree, errorsSeen, freshDraws);
}

} // namespace
