#include "MainWindowFixture.h"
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
// key, stepped through to its end and back, in both views.

namespace {

const QColor Silver(192, 192, 192), Red(255, 0, 0), Green(25, 177, 0);

const QString Duplicate = QStringLiteral("Элемент с данным ключом уже содержится в дереве");

// A chain of consecutive keys in ascending order, each the right child of the one before.
struct Chain
{
    int lowest;
    int count;
    int highest() const { return lowest + count - 1; }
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
    std::vector<int> markedBefore; // by the step drawn last
    QSize sizeBefore;              // of the picture drawn last

    // The keys -98..98 in order from a file: the deepest tree a file can give.
    void loadChainOf197()
    {
        QStringList numbers;
        for (int key = -98; key <= 98; ++key)
            numbers << QString::number(key);
        nextFile = folder.filePath(QStringLiteral("chain.btf"));
        QFile file(nextFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(numbers.join(u' ').toLatin1());
        file.close();
        click(form->Button2);
    }

    // The keys -99..99 typed one by one with "Добавить": the deepest tree there can be.
    void typeChainOf199()
    {
        std::vector<int> keys;
        for (int key = -99; key <= 99; ++key)
            keys.push_back(key);
        buildTree(keys);
    }

    // Key-order columns: the node of in-order rank i at depth d has its centre at
    // (left + 30 i + 15, 30 + 70 d), with left = (width - 30 n) / 2. In a chain both the
    // rank and the depth of a key are its distance from the lowest key.
    QPoint centreOf(const Chain &chain, int key) const
    {
        const int left = (picture().width() - 30 * chain.count) / 2;
        const int i = key - chain.lowest;
        return {left + 30 * i + 15, 30 + 70 * i};
    }

    // The view of the picture as the window shows it: pixel for pixel, or shrunk to 825 wide.
    QSize expectedView() const
    {
        const QSize size = picture().size();
        if (!form->CheckBox1->isChecked())
            return size;
        return {825, int(std::nearbyint(size.height() / (size.width() / 825.0)))};
    }

    // The entry at StepPos as drawn: the picture sized for its chain, its marked nodes in
    // their colours and the others plain, in both views.
    void expectStepShown()
    {
        const TStep &step = form->History.Steps(form->History.StepPos);
        const Chain chain = chainOf(step.Snapshot.get());
        const QSize size(std::max(825, 30 * (chain.count + 1)),
                         std::max(449, 70 * chain.count + 30));
        ASSERT_EQ(picture().size(), size) << "entry " << form->History.StepPos;
        EXPECT_EQ(TreePicture::SizeFor(step.Snapshot.get()), size);

        const QColor marked = step.Hit == 1 ? Green : Red;
        for (int key : {step.Key1, step.Key2}) {
            if (key == NoKey)
                continue;
            const QPoint c = centreOf(chain, key);
            EXPECT_TRUE(HasColour(picture(), c.x() - 10, c.y(), marked))
                << "entry " << form->History.StepPos << ", key " << key;
        }
        // The nodes marked by the step drawn before, and the deepest node, are plain unless
        // this step marks them.
        std::vector<int> plain = markedBefore;
        plain.push_back(chain.highest());
        for (int key : plain) {
            if (key == step.Key1 || key == step.Key2 || key < chain.lowest || key > chain.highest())
                continue;
            const QPoint c = centreOf(chain, key);
            EXPECT_TRUE(HasColour(picture(), c.x() - 10, c.y(), Silver))
                << "entry " << form->History.StepPos << ", key " << key;
        }
        markedBefore.clear();
        for (int key : {step.Key1, step.Key2}) {
            if (key != NoKey)
                markedBefore.push_back(key);
        }

        // Where the tree grows or shrinks by a node, nothing of the picture before shows.
        if (size != sizeBefore) {
            EXPECT_TRUE(SameAsFreshDraw(picture(), step)) << "entry " << form->History.StepPos;
        }
        sizeBefore = size;

        EXPECT_EQ(shownSize(), expectedView());
        click(form->CheckBox1);
        EXPECT_EQ(shownSize(), expectedView());
    }

    // The node as the paint box shows it, in the view chosen: its colour near its centre.
    void expectNodeInView(const Chain &chain, int key, QColor colour)
    {
        const QPoint c = centreOf(chain, key);
        if (!form->CheckBox1->isChecked()) {
            const QImage area =
                form->PaintBox1->grab(QRect(c.x() - 20, c.y() - 20, 40, 40)).toImage();
            EXPECT_TRUE(HasColour(area, 10, 20, colour)) << "key " << key;
            return;
        }
        // Shrunk, the node is a few pixels wide; one of them near its centre has its colour.
        const QSize view = shownSize();
        const QPoint at(c.x() * view.width() / picture().width(),
                        c.y() * view.height() / picture().height());
        const QImage area = form->PaintBox1->grab(QRect(at - QPoint(4, 4), QSize(9, 9))).toImage();
        bool found = false;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                found = found || area.pixelColor(x, y) == colour;
        EXPECT_TRUE(found) << "key " << key << " near " << at.x() << ", " << at.y();
    }

    // The in-order line during a walk of the chain: the keys visited up to the step shown.
    void expectInOrderLine(const Chain &chain)
    {
        QString line;
        for (int i = 0; i < form->History.StepPos - 1; ++i)
            line += QString::number(chain.lowest + i) + QStringLiteral("  ");
        EXPECT_EQ(form->Edit2->text(), line);
    }

    // Chooses the action, types the key and steps through every recorded step to the result
    // message and back to the start step, looking at each step in both views. The first step
    // that marks the key is also looked at as the window shows it.
    void runThroughEveryStep(int action, int key, int steps, const QString &message = {})
    {
        SCOPED_TRACE(testing::Message() << "action " << action << ", key " << key);
        choose(action);
        markedBefore.clear();
        sizeBefore = picture().size();
        if (action != Walk)
            typeKey(QString::number(key));
        next();
        ASSERT_TRUE(form->Prepared);
        EXPECT_EQ(form->History.StepCount(), steps + 2);

        const Chain live = chainOf(form->Tree.Root.get());
        bool keySeen = false;
        for (int pos = 2; pos < form->History.StepCount(); ++pos) {
            if (pos > 2)
                next();
            ASSERT_EQ(form->History.StepPos, pos);
            expectStepShown();
            if (action == Walk)
                expectInOrderLine(live);
            if (HasFailure())
                return; // the first step that fails tells enough
            const TStep &step = form->History.Steps(pos);
            if (step.Key1 == key && !keySeen) {
                keySeen = true;
                const Chain chain = chainOf(step.Snapshot.get());
                const QColor colour = step.Hit == 1 ? Green : Red;
                expectNodeInView(chain, key, colour);
                click(form->CheckBox1);
                expectNodeInView(chain, key, colour);
                click(form->CheckBox1);
            }
        }
        EXPECT_TRUE(keySeen);
        if (action == Walk) {
            // After a whole walk of one tree drawn step after step, nothing of the earlier
            // steps shows.
            const TStep &last = form->History.Steps(form->History.StepPos);
            EXPECT_TRUE(SameAsFreshDraw(picture(), last));
        }
        next();
        EXPECT_EQ(form->Label2->text(), message);
        EXPECT_EQ(form->History.StepPos, steps + 1);

        for (int pos = steps; pos >= 1; --pos) {
            back();
            ASSERT_EQ(form->History.StepPos, pos);
            expectStepShown();
            if (action == Walk)
                expectInOrderLine(live);
            if (HasFailure())
                return;
        }
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }

    // Find the deepest key, insert below it, walk, delete the deepest and insert it back.
    // In this order the picture changes size only where the tree does: a size change of
    // the largest pictures costs a fresh raster of up to 335 MB.
    void everyOperationOnTheDeepest()
    {
        const Chain chain = chainOf(form->Tree.Root.get());
        runThroughEveryStep(Find, chain.highest(), chain.count + 1);
        ASSERT_FALSE(HasFailure());
        if (chain.highest() < 99) {
            runThroughEveryStep(Insert, chain.highest() + 1, chain.count + 1);
        } else {
            // Every key is taken: the insertion visits the whole chain and finds the key there.
            runThroughEveryStep(Insert, chain.highest(), chain.count, Duplicate);
        }
        const Chain grown = chainOf(form->Tree.Root.get());
        EXPECT_EQ(grown.highest(), std::min(chain.highest() + 1, 99));
        ASSERT_FALSE(HasFailure());
        runThroughEveryStep(Walk, grown.highest(), grown.count);
        ASSERT_FALSE(HasFailure());
        runThroughEveryStep(Delete, grown.highest(), grown.count + 1);
        EXPECT_EQ(chainOf(form->Tree.Root.get()).count, grown.count - 1);
        ASSERT_FALSE(HasFailure());
        runThroughEveryStep(Insert, grown.highest(), grown.count);
        EXPECT_EQ(chainOf(form->Tree.Root.get()).count, grown.count);
    }
};

TEST_F(DeepTrees, LoadedChainOf197)
{
    loadChainOf197();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    const Chain chain = chainOf(form->Tree.Root.get());
    EXPECT_EQ(chain.lowest, -98);
    EXPECT_EQ(chain.count, 197);
    EXPECT_EQ(picture().size(), QSize(5940, 13820));
    EXPECT_EQ(shownSize(), QSize(5940, 13820));
    everyOperationOnTheDeepest();
}

TEST_F(DeepTrees, TypedChainOf199)
{
#ifdef __SANITIZE_ADDRESS__
    // Each of the 199 insertions draws a picture one level deeper than the one before, so
    // the raster is made afresh 199 times, up to 335 MB; the address sanitizer's allocator
    // maps every one anew, which takes minutes here. The loaded chain of 197 goes through
    // the same operations under the sanitizers.
    GTEST_SKIP() << "too slow under the address sanitizer";
#endif
    typeChainOf199();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    const Chain chain = chainOf(form->Tree.Root.get());
    EXPECT_EQ(chain.lowest, -99);
    EXPECT_EQ(chain.count, 199);
    EXPECT_EQ(picture().size(), QSize(6000, 13960));
    EXPECT_EQ(shownSize(), QSize(6000, 13960));
    click(form->CheckBox1);
    EXPECT_EQ(shownSize(), QSize(825, 1920));
    click(form->CheckBox1);
    everyOperationOnTheDeepest();
}

} // namespace
