/*
 * Drives the main window through loading a tree from a text file of whitespace-separated keys, and
 * checks what a load changes and what it leaves alone. Tests write a file into a temporary folder,
 * hand its path to the window through the fixture's nextFile, and click the load button or choose
 * the menu item. The outcome is read from the window itself: its picture, its controls and the
 * errors it reported. Pictures are compared with a fresh drawing of a tree built from the expected
 * keys, so key order matters as much as the key set.
 */
#include "MainWindowFixture.h"
#include "NodeColours.h"
#include "TreeFile.h"
#include "TreeShape.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const std::vector<int> T = {50, 30, 70, 20, 40, 60, 80};
const char *const FilterDescription = "Файлы с примерами деревьев (*.btf)";

// The picture of the tree that these keys give, nothing marked, drawn from scratch.
testing::AssertionResult ShowsTree(const QImage &view, const std::vector<int> &keys)
{
    const LiveTree tree(keys);
    return SameAsFreshDraw(view, tree.tree.Root.get(), NoKey, NoKey, 0);
}

class TreeFileLoading : public MainWindowTest
{
protected:
    // Google Test makes a new fixture for each test, so files written by one test are not there
    // for the next; the folder is deleted with the fixture.
    QTemporaryDir folder;

    // Writes the bytes unchanged and replaces a file of the same name. The local QFile closes on
    // return, which flushes the data before a load reads it. A plain literal passed as bytes ends
    // at its first zero byte, so data with zeros needs an explicit length.
    QString file(const char *name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(QString::fromUtf8(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // The path must be set before the click, because the click asks for the file. An empty path
    // stands for a cancelled dialog.
    void load(const QString &path)
    {
        nextFile = path;
        click(button("Button2"));
    }

    // The controls as a load leaves them: a new tree, no action chosen.
    void expectReset()
    {
        EXPECT_TRUE(actions()->isEnabled());
        EXPECT_EQ(actions()->ItemIndex(), -1);
        EXPECT_FALSE(button("Button3")->isEnabled());
        EXPECT_FALSE(button("Button4")->isEnabled());
        EXPECT_FALSE(button("Button5")->isEnabled());
        EXPECT_EQ(button("Button5")->text(), QStringLiteral("Авто"));
        EXPECT_FALSE(keyField()->isEnabled());
        EXPECT_EQ(keyField()->text(), QString());
        EXPECT_EQ(keyField()->maxLength(), 2);
        EXPECT_FALSE(inOrderLine()->isEnabled());
        EXPECT_EQ(inOrderLine()->text(), QString());
        EXPECT_FALSE(paceSlider()->isVisible());
        EXPECT_EQ(label("Label1")->text(), QString());
        EXPECT_FALSE(timer()->isActive());
    }
};

TEST_F(TreeFileLoading, GoodFileReplacesTheTreeAndWaitsForAnAction)
{
    buildTree({1, 2});
    choose(Delete);
    typeKey(QStringLiteral("9"));
    next();
    next();
    next();
    const QString message = label("Label2")->text();
    // An empty message would make the later comparison with Label2 prove nothing, so the test
    // stops here.
    ASSERT_FALSE(message.isEmpty());

    load(file("full.btf", "50 30 70 20 40 60 80"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(chooserFilter, QString::fromUtf8(FilterDescription));
    expectReset();
    // A load clears Label1 but leaves the last message in Label2.
    EXPECT_EQ(label("Label2")->text(), message);
    EXPECT_EQ(shownSize(), QSize(825, 449));
    // One node from each level, 50, 30 and 80: x is a half, a quarter and seven eighths of the
    // width 825, rounded down, and y grows by 70 from 30.
    for (QPoint c : {QPoint(412, 30), QPoint(206, 100), QPoint(721, 170)})
        EXPECT_TRUE(HasColour(shown(), c.x() - 10, c.y(), Silver));
    EXPECT_TRUE(ShowsTree(shown(), T));
}

TEST_F(TreeFileLoading, MenuItemLoadsToo)
{
    nextFile = file("chain.btf", "1 2 3 4 5\n");
    chooseMenuItem("N1", "N5");
    EXPECT_EQ(chooserCalls, 1);
    EXPECT_EQ(shownSize(), QSize(960, 449));
    EXPECT_TRUE(ShowsTree(shown(), {1, 2, 3, 4, 5}));
}

TEST_F(TreeFileLoading, CancelledDialogChangesNothing)
{
    buildTree({5, 3});
    choose(Find);
    typeKey(QStringLiteral("3"));
    click(button("Button5"));
    // The timer is running, and a tick would draw a step, so nothing that waits belongs between
    // here and the comparison.
    const QImage before = shown();
    load(QString());
    EXPECT_EQ(chooserCalls, 1);
    EXPECT_EQ(chooserFilter, QString::fromUtf8(FilterDescription));
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(button("Button5")->text(), QStringLiteral("По шагам"));
    EXPECT_TRUE(paceSlider()->isVisible());
    EXPECT_EQ(actions()->ItemIndex(), Find);
    EXPECT_EQ(keyField()->text(), QStringLiteral("3"));
    EXPECT_EQ(shown(), before);
    EXPECT_TRUE(errors.isEmpty());

    // Choosing an action draws the live tree: still the one built before.
    choose(Insert);
    EXPECT_TRUE(ShowsTree(shown(), {5, 3}));
}

TEST_F(TreeFileLoading, MissingFileKeepsTheOldTreeButResetsTheControls)
{
    buildTree({5, 3, 8});
    choose(Find);
    typeKey(QStringLiteral("8"));
    next();
    // The find has drawn a step by now, so an equal picture afterwards shows that the failed load
    // did not redraw even the unchanged tree.
    const QImage before = shown();
    load(folder.filePath(QStringLiteral("missing.btf")));
    EXPECT_EQ(errors, QStringList{QStringLiteral("File not found.")});
    expectReset();
    EXPECT_EQ(shown(), before);
    choose(Find);
    EXPECT_TRUE(ShowsTree(shown(), {5, 3, 8}));
}

TEST_F(TreeFileLoading, MissingFolderAndFolderAsFile)
{
    load(folder.filePath(QStringLiteral("nowhere/tree.btf")));
    load(folder.path());
    // Errors add up over both loads, in order.
    EXPECT_EQ(errors,
              (QStringList{QStringLiteral("Invalid filename."), QStringLiteral("I/O error 21.")}));
}

// A file that fails after it was opened changes no tree: the tree and its picture stay as they
// were, whether the tree was built by hand or loaded.
TEST_F(TreeFileLoading, FailedLoadKeepsTheTreeAndItsPicture)
{
    const struct
    {
        const char *name;
        // The UTF-16 row holds zero bytes, hence its length: 2 for the mark and 2 for each of 5
        // characters, 12 in all. Its literal is split because a digit right after \0 would join
        // the octal escape.
        QByteArray bytes;
    } files[] = {
        {"byte-order mark", QByteArray("\xef\xbb\xbf") + "10 20 30"},
        {"bad token after good ones", "10 20 abc 30"},
        {"beyond 32 bits", "10 20 2147483648 30"},
        {"UTF-16", QByteArray("\xff\xfe"
                              "1\0"
                              "0\0"
                              " \0"
                              "2\0"
                              "0\0",
                              12)},
    };
    const QString example = file("example.btf", "40 20 60 10");
    for (const bool byHand : {true, false}) {
        for (const auto &row : files) {
            SCOPED_TRACE(std::string(row.name) +
                         (byHand ? ", tree built by hand" : ", tree loaded"));
            // All rows share one window, so the errors of the previous row must go first.
            errors.clear();
            const std::vector<int> keys =
                byHand ? std::vector<int>{50, 30, 70} : std::vector<int>{40, 20, 60, 10};
            if (byHand) {
                buildTree(keys);
            } else {
                load(example);
                ASSERT_TRUE(errors.isEmpty());
            }
            choose(Find);
            // 30 is a node of the hand-built tree, but in the loaded one the search passes 40 and
            // 20 and ends at the empty place right of 20.
            typeKey(QStringLiteral("30"));
            next();
            next();
            const QImage before = shown();

            load(file("bad.btf", row.bytes));
            EXPECT_EQ(errors, QStringList{QStringLiteral("Invalid numeric input.")});
            EXPECT_EQ(shown(), before);
            expectReset();

            // Choosing an action shows the tree that was kept.
            choose(Find);
            EXPECT_TRUE(HasColour(shown(), 412 - 10, 30, Silver));
            EXPECT_TRUE(ShowsTree(shown(), keys));
        }
    }
}

// The longest file a tree takes, 197 keys in ascending order: a chain, each key in its own
// column; a find run afterwards shows its steps.
TEST_F(TreeFileLoading, LongestChainLoadsAndAFindShowsItsSteps)
{
    QByteArray ascending;
    std::vector<int> keys;
    for (int key = -98; key <= 98; ++key) {
        ascending += QByteArray::number(key) + '\n';
        keys.push_back(key);
    }
    load(file("ascending.btf", ascending));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(shownSize(), QSize(30 * 198, 70 * 197 + 30));

    choose(Find);
    // The smallest key came first, so it is the root and the search path has a single place.
    typeKey(QStringLiteral("-98"));
    const LiveTree chain(keys);
    // The whole picture is 5940 by 13820 pixels, about 82 million, so just this part is compared.
    const QRect corner(0, 0, 200, 200); // the root and its child
    next();
    EXPECT_TRUE(SameAsFreshDraw(shown(corner), chain.tree.Root.get(), -98, -98, 0));
    next();
    EXPECT_TRUE(SameAsFreshDraw(shown(corner), chain.tree.Root.get(), -98, -98, 1));
    next();
    EXPECT_EQ(label("Label2")->text(), QString());
}

TEST_F(TreeFileLoading, LoadDuringAutomaticSteppingStopsIt)
{
    buildTree({5, 3, 8});
    choose(Walk);
    click(button("Button5"));
    // Text in this line shows that a tick has already made a step, so the load really interrupts a
    // running walk.
    QTRY_VERIFY_WITH_TIMEOUT(!inOrderLine()->text().isEmpty(), 2000);
    load(file("walk.btf", "2 1 3"));
    expectReset();
    EXPECT_EQ(button("Button5")->text(), QStringLiteral("Авто"));
    // Runs the event loop, giving a timer left active the chance to fire and spoil the picture.
    QTest::qWait(250);
    EXPECT_TRUE(ShowsTree(shown(), {2, 1, 3})) << "no tick has drawn a step since";
    EXPECT_EQ(inOrderLine()->text(), QString());
}

TEST_F(TreeFileLoading, EveryExampleLoads)
{
    const QDir examples(QStringLiteral(KRONOLIS_SOURCE_DIR "/data/examples"));
    const QStringList names = examples.entryList({QStringLiteral("*.btf")});
    // A wrong folder gives an empty list, and the loop would then pass without checking anything.
    ASSERT_GE(names.size(), 6);
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        load(examples.filePath(name));
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
        // The keys are read again without the window, as the expectation for its picture.
        const std::vector<std::int32_t> keys =
            ReadTreeFile(QFile::encodeName(examples.filePath(name)).toStdString());
        ASSERT_FALSE(keys.empty());
        const LiveTree tree(keys);
        const Size size = PictureSize(tree.tree.Root.get());
        EXPECT_EQ(shownSize(), QSize(size.width, size.height));
        EXPECT_TRUE(ShowsTree(shown(), keys));
    }
}

} // namespace
