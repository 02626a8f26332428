#include "LessonShadow.h"
#include "MainWindowFixture.h"
#include "NodeColours.h"
#include "TreeShape.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

// Sizes in the failure messages as width x height.
static void PrintTo(const QSize &size, std::ostream *out)
{
    *out << size.width() << " x " << size.height();
}

// The deepest trees the keys allow, built through the window: every operation on the deepest
// key, stepped through to its end and back, in both views. A lesson fed the same doings of the
// user tells which step the window must show; the pictures, 6000 x 13960 at most, are looked
// at in parts: around the nodes that matter, and where the scroll box shows them.

namespace {

const QString Duplicate = QStringLiteral("Элемент с данным ключом уже содержится в дереве");

// A chain of consecutive keys in ascending order, each the right child of the one before.
struct Chain
{
    int lowest;
    int count;
    int highest() const { return lowest + count - 1; }
    // Key-order columns, one per node, centred: the picture's size for the chain.
    QSize picture() const
    {
        return {std::max(825, 30 * (count + 1)), std::max(449, 70 * count + 30)};
    }
    // The node of in-order rank i at depth d has its centre at (left + 30 i + 15, 30 + 70 d),
    // with left = (width - 30 n) / 2; in a chain both are the key's distance from the lowest.
    QPoint centreOf(int key) const
    {
        const int left = (picture().width() - 30 * count) / 2;
        const int i = key - lowest;
        return {left + 30 * i + 15, 30 + 70 * i};
    }
};

Chain chainOf(const TNode *tree)
{
    const int count = NodeCount(tree);
    EXPECT_EQ(TreeLevels(tree), count) << "not a chain: " << Shape(tree);
    return {tree ? tree->Key : 0, count};
}

class DeepTrees : public MainWindowTest
{
protected:
    QTemporaryDir folder;
    Lesson lesson;                 // the lesson the window must show
    std::vector<int> markedBefore; // by the step shown last
    QSize sizeBefore;              // of the picture shown last

    // What the user does, done to the window and to the lesson alike.
    void pressNext()
    {
        next();
        lesson.Next();
    }
    void pressBack()
    {
        back();
        lesson.Back();
    }
    void chooseAction(int action)
    {
        choose(action);
        lesson.ChooseAction(OperationOfChoiceItem(action));
    }
    void enterKey(int key)
    {
        const std::string text = std::to_string(key);
        typeKey(QString::fromStdString(text));
        TypeKey(lesson, text);
        ASSERT_EQ(keyField()->text().toStdString(), text);
    }

    const TNode *liveTree() const { return lesson.Tree().Root.get(); }
    const TStep &stepShown() const { return lesson.History().Steps(lesson.StepPos()); }
    bool shrunk() const { return shrinkBox()->isChecked(); }

    // The keys -98..98 in order from a file: the deepest tree a file can give.
    void loadChainOf197()
    {
        QStringList numbers;
        std::vector<std::int32_t> keys;
        for (int key = -98; key <= 98; ++key) {
            numbers << QString::number(key);
            keys.push_back(key);
        }
        nextFile = folder.filePath(QStringLiteral("chain.btf"));
        QFile file(nextFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(numbers.join(u' ').toLatin1());
        file.close();
        click(button("Button2"));
        lesson.LoadTreeFile([&] { return keys; });
    }

    // The keys -99..99 typed one by one with "Добавить" and pressed through: the deepest tree
    // there can be. An insertion into a tree of n nodes records at most n + 1 steps.
    void typeChainOf199()
    {
        std::vector<int> keys;
        for (int key = -99; key <= 99; ++key)
            keys.push_back(key);
        buildTree(keys);
        BuildTree(lesson, keys);
    }

    // The view of a picture as the window shows it: pixel for pixel, or shrunk to 825 wide.
    QSize expectedView(QSize picture) const
    {
        if (!shrunk())
            return picture;
        return {825, int(std::nearbyint(picture.height() / (picture.width() / 825.0)))};
    }

    // Where the view shows a point of the picture; the shrunk view scales it, as its height
    // is rounded, by each side on its own.
    QPointF inView(QPoint p, QSize picture) const
    {
        const QSize view = expectedView(picture);
        return {p.x() * double(view.width()) / picture.width(),
                p.y() * double(view.height()) / picture.height()};
    }

    // The node as the paint box shows it, in the view chosen, painted in a small part. Pixel
    // for pixel, its fill is 10 pixels left of its centre; shrunk, it is a dot of its colour
    // alone, at its scaled centre.
    void expectNodeInView(const Chain &chain, int key, QColor colour)
    {
        const QPoint c = chain.centreOf(key);
        if (!shrunk()) {
            EXPECT_TRUE(HasColour(shown(QRect(c - QPoint(20, 20), QSize(41, 41))), 10, 20, colour))
                << "key " << key;
            return;
        }
        const QPointF at = inView(c, chain.picture());
        const QPoint pixel(int(at.x()), int(at.y()));
        EXPECT_TRUE(HasColour(shown(QRect(pixel - QPoint(4, 4), QSize(9, 9))), 4, 4, colour))
            << "key " << key << " near (" << at.x() << ", " << at.y() << ")";
    }

    // Scrolls the scroll box to the node: the scroll box shows it in its colour, and what it
    // shows of the picture is what painting the lesson's picture afresh gives there.
    void expectSeenAfterScrolling(const Chain &chain, int key, QColor colour)
    {
        const QPointF at = inView(chain.centreOf(key), chain.picture());
        scrollBox()->ensureVisible(int(at.x()), int(at.y()), 60, 60);
        QWidget *viewport = scrollBox()->viewport();
        const QPoint inViewport = QPoint(int(at.x()), int(at.y())) + paintBox()->pos();
        ASSERT_TRUE(viewport->rect().contains(inViewport)) << "key " << key << " not scrolled to";
        const QImage seen = viewport->grab().toImage();
        const QPoint fill = shrunk() ? inViewport : inViewport - QPoint(10, 0);
        EXPECT_TRUE(HasColour(seen, fill.x(), fill.y(), colour)) << "key " << key << " as seen";
        if (!shrunk()) {
            const QRect visible = paintBox()->visibleRegion().boundingRect();
            EXPECT_TRUE(
                SameImage(shown(visible), TreePicture::PaintedArea(lesson.Picture(), visible)))
                << "around key " << key;
        }
    }

    // The entry at StepPos as shown: the view sized for its chain, its marked nodes in their
    // colours and the nodes marked by the step before, and the deepest, plain. Then the view
    // is switched, so that the steps are looked at in both views in turn.
    void expectStepShown()
    {
        const int pos = lesson.StepPos();
        const TStep &step = stepShown();
        const Chain chain = chainOf(step.Snapshot.get());
        const QSize size = chain.picture();
        ASSERT_EQ(QSize(lesson.Picture().size.width, lesson.Picture().size.height), size)
            << "entry " << pos;
        ASSERT_EQ(shownSize(), expectedView(size)) << "entry " << pos;

        const QColor marked = step.Hit == 1 ? Green : Red;
        for (int key : {step.Key1, step.Key2}) {
            if (key != NoKey)
                expectNodeInView(chain, key, marked);
        }
        std::vector<int> plain = markedBefore;
        plain.push_back(chain.highest());
        for (int key : plain) {
            if (key == step.Key1 || key == step.Key2 || key < chain.lowest || key > chain.highest())
                continue;
            expectNodeInView(chain, key, Silver);
        }
        markedBefore.clear();
        for (int key : {step.Key1, step.Key2}) {
            if (key != NoKey)
                markedBefore.push_back(key);
        }

        // Where the tree grows or shrinks by a node, the picture is the new tree's.
        if (size != sizeBefore && step.Key1 != NoKey)
            expectSeenAfterScrolling(chain, step.Key1, marked);
        sizeBefore = size;

        click(shrinkBox());
        EXPECT_EQ(shownSize(), expectedView(size)) << "entry " << pos;
    }

    // The in-order line during a walk of the chain: the keys visited up to the step shown.
    void expectInOrderLine(const Chain &chain)
    {
        QString line;
        for (int i = 0; i < lesson.StepPos() - 1; ++i)
            line += QString::number(chain.lowest + i) + QStringLiteral("  ");
        EXPECT_EQ(inOrderLine()->text(), line);
    }

    // Chooses the action, types the key and steps through every recorded step to the result
    // message and back to the start step, looking at each step. The first step that marks
    // the key is also looked at in both views, scrolled to.
    void runThroughEveryStep(int action, int key, int steps, const QString &message = {})
    {
        SCOPED_TRACE(testing::Message() << "action " << action << ", key " << key);
        chooseAction(action);
        markedBefore.clear();
        sizeBefore = QSize(lesson.Picture().size.width, lesson.Picture().size.height);
        if (action != Walk)
            enterKey(key);
        pressNext();
        ASSERT_TRUE(lesson.Prepared());
        EXPECT_EQ(lesson.History().StepCount(), steps + 2);

        const Chain live = chainOf(liveTree());
        bool keySeen = false;
        for (int pos = 2; pos < lesson.History().StepCount(); ++pos) {
            if (pos > 2)
                pressNext();
            ASSERT_EQ(lesson.StepPos(), pos);
            expectStepShown();
            if (action == Walk)
                expectInOrderLine(live);
            if (HasFailure())
                return; // the first step that fails tells enough
            const TStep &step = lesson.History().Steps(pos);
            if (step.Key1 == key && !keySeen) {
                keySeen = true;
                const Chain chain = chainOf(step.Snapshot.get());
                const QColor colour = step.Hit == 1 ? Green : Red;
                for (int view = 0; view < 2; ++view) {
                    expectNodeInView(chain, key, colour);
                    expectSeenAfterScrolling(chain, key, colour);
                    click(shrinkBox());
                }
            }
        }
        EXPECT_TRUE(keySeen);
        if (action == Walk) {
            // After a whole walk of one tree drawn step after step, the picture is the last
            // step's, wherever it is looked at.
            expectSeenAfterScrolling(live, live.highest(), Red);
            expectSeenAfterScrolling(live, live.lowest, Silver);
        }
        pressNext();
        EXPECT_EQ(label("Label2")->text(), message);
        EXPECT_EQ(QString::fromStdString(lesson.Controls().resultCaption), message);
        EXPECT_EQ(lesson.StepPos(), steps + 1);

        for (int pos = steps; pos >= 1; --pos) {
            pressBack();
            ASSERT_EQ(lesson.StepPos(), pos);
            expectStepShown();
            if (action == Walk)
                expectInOrderLine(live);
            if (HasFailure())
                return;
        }
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }

    // Find the deepest key, insert below it, walk, delete the deepest and insert it back.
    void everyOperationOnTheDeepest()
    {
        const Chain chain = chainOf(liveTree());
        runThroughEveryStep(Find, chain.highest(), chain.count + 1);
        ASSERT_FALSE(HasFailure());
        if (chain.highest() < 99) {
            runThroughEveryStep(Insert, chain.highest() + 1, chain.count + 1);
        } else {
            // Every key is taken: the insertion visits the whole chain and finds the key there.
            runThroughEveryStep(Insert, chain.highest(), chain.count, Duplicate);
        }
        const Chain grown = chainOf(liveTree());
        EXPECT_EQ(grown.highest(), std::min(chain.highest() + 1, 99));
        ASSERT_FALSE(HasFailure());
        runThroughEveryStep(Walk, grown.highest(), grown.count);
        ASSERT_FALSE(HasFailure());
        runThroughEveryStep(Delete, grown.highest(), grown.count + 1);
        EXPECT_EQ(chainOf(liveTree()).count, grown.count - 1);
        ASSERT_FALSE(HasFailure());
        runThroughEveryStep(Insert, grown.highest(), grown.count);
        EXPECT_EQ(chainOf(liveTree()).count, grown.count);
    }
};

TEST_F(DeepTrees, LoadedChainOf197)
{
    loadChainOf197();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    const Chain chain = chainOf(liveTree());
    EXPECT_EQ(chain.lowest, -98);
    EXPECT_EQ(chain.count, 197);
    EXPECT_EQ(shownSize(), QSize(5940, 13820));
    // The window shows the tree the file gives: its deepest node at the bottom right.
    expectSeenAfterScrolling(chain, 98, Silver);
    expectSeenAfterScrolling(chain, -98, Silver);
    everyOperationOnTheDeepest();
}

TEST_F(DeepTrees, TypedChainOf199)
{
    // The chain grows in the shrunk view, where the whole of it can be watched.
    click(shrinkBox());
    typeChainOf199();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    const Chain chain = chainOf(liveTree());
    EXPECT_EQ(chain.lowest, -99);
    EXPECT_EQ(chain.count, 199);
    EXPECT_EQ(shownSize(), QSize(825, 1920));
    // The last insertion's last step: 99 green at the bottom right.
    expectSeenAfterScrolling(chain, 99, Green);
    click(shrinkBox());
    EXPECT_EQ(shownSize(), QSize(6000, 13960));
    expectSeenAfterScrolling(chain, 99, Green);
    everyOperationOnTheDeepest();
}

} // namespace
