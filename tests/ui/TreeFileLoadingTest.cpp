#include "MainWindowFixture.h"
#include "TreeShape.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QColor Silver(192, 192, 192), Red(255, 0, 0);

class TreeFileLoading : public MainWindowTest
{
protected:
    QTemporaryDir folder;

    QString file(const char *name, const QByteArray &bytes)
    {
        const QString path = folder.filePath(QString::fromUtf8(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    void load(const QString &path)
    {
        nextFile = path;
        click(form->Button2);
    }

    // The controls as a load leaves them: a new tree, no action chosen.
    void expectReset()
    {
        EXPECT_TRUE(form->RadioGroup1->isEnabled());
        EXPECT_EQ(form->RadioGroup1->ItemIndex(), -1);
        EXPECT_FALSE(form->Button3->isEnabled());
        EXPECT_FALSE(form->Button4->isEnabled());
        EXPECT_FALSE(form->Button5->isEnabled());
        EXPECT_EQ(form->Button5->text(), QStringLiteral("Авто"));
        EXPECT_FALSE(form->Edit1->isEnabled());
        EXPECT_EQ(form->Edit1->text(), QString());
        EXPECT_EQ(form->Edit1->maxLength(), 2);
        EXPECT_FALSE(form->Edit2->isEnabled());
        EXPECT_EQ(form->Edit2->text(), QString());
        EXPECT_FALSE(form->TrackBar1->isVisible());
        EXPECT_EQ(form->Label1->text(), QString());
        EXPECT_FALSE(form->AutoMode);
        EXPECT_FALSE(form->Timer1->isActive());
        EXPECT_FALSE(form->Prepared);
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
    const QString message = form->Label2->text();
    ASSERT_FALSE(message.isEmpty());

    load(file("full.btf", "50 30 70 20 40 60 80"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(Shape(form->Tree.Root.get()), "50(30(20,40),70(60,80))");
    expectReset();
    EXPECT_EQ(form->History.StepCount(), 2);
    EXPECT_EQ(form->History.StepPos, 0);
    EXPECT_EQ(Shape(form->History.Steps(1).Snapshot.get()), "50(30(20,40),70(60,80))");
    EXPECT_EQ(form->History.Steps(1).Key1, NoKey);
    EXPECT_EQ(form->Label2->text(), message);
    EXPECT_EQ(shownSize(), QSize(825, 449));
    for (QPoint c : {QPoint(412, 30), QPoint(206, 100), QPoint(721, 170)})
        EXPECT_TRUE(HasColour(shown(), c.x() - 10, c.y(), Silver));
}

TEST_F(TreeFileLoading, MenuItemLoadsToo)
{
    nextFile = file("chain.btf", "1 2 3 4 5\n");
    form->N5->trigger();
    EXPECT_EQ(Shape(form->Tree.Root.get()), "1(.,2(.,3(.,4(.,5))))");
    EXPECT_EQ(shownSize(), QSize(960, 449));
}

TEST_F(TreeFileLoading, CancelledDialogChangesNothing)
{
    buildTree({5, 3});
    choose(Find);
    typeKey(QStringLiteral("3"));
    click(form->Button5);
    const QImage before = shown();
    const int pos = form->History.StepPos;
    load(QString());
    EXPECT_EQ(chooserCalls, 1);
    EXPECT_TRUE(form->AutoMode);
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), Find);
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("3"));
    EXPECT_EQ(form->History.StepPos, pos);
    EXPECT_EQ(Shape(form->Tree.Root.get()), "5(3,.)");
    EXPECT_EQ(shown(), before);
}

TEST_F(TreeFileLoading, MissingFileKeepsTheOldTreeButResetsTheControls)
{
    buildTree({5, 3, 8});
    choose(Find);
    typeKey(QStringLiteral("8"));
    next();
    const QImage before = shown();
    load(folder.filePath(QStringLiteral("missing.btf")));
    EXPECT_EQ(errors, QStringList{QStringLiteral("File not found.")});
    expectReset();
    EXPECT_EQ(Shape(form->Tree.Root.get()), "5(3,8)");
    EXPECT_EQ(form->History.StepPos, 2);
    EXPECT_EQ(shown(), before);
}

TEST_F(TreeFileLoading, MissingFolderAndFolderAsFile)
{
    load(folder.filePath(QStringLiteral("nowhere/tree.btf")));
    load(folder.path());
    EXPECT_EQ(errors,
              (QStringList{QStringLiteral("Invalid filename."), QStringLiteral("I/O error 21.")}));
}

// A file that fails after it was opened changes no tree: the tree, its picture, the history
// and the step position stay as they were, whether the tree was built by hand or loaded.
TEST_F(TreeFileLoading, FailedLoadKeepsTheTreeAndItsPicture)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
    } files[] = {
        {"byte-order mark", QByteArray("\xef\xbb\xbf") + "10 20 30"},
        {"bad token after good ones", "10 20 abc 30"},
        {"beyond 32 bits", "10 20 2147483648 30"},
        {"UTF-16", QByteArray("\xff\xfe" "1\0" "0\0" " \0" "2\0" "0\0", 12)},
    };
    const QString example = file("example.btf", "40 20 60 10");
    for (const bool byHand : {true, false}) {
        for (const auto &row : files) {
            SCOPED_TRACE(std::string(row.name) + (byHand ? ", tree built by hand" : ", tree loaded"));
            errors.clear();
            if (byHand) {
                buildTree({50, 30, 70});
            } else {
                load(example);
                ASSERT_TRUE(errors.isEmpty());
            }
            choose(Find);
            typeKey(QStringLiteral("30"));
            next();
            next();
            const std::string shape = Shape(form->Tree.Root.get());
            const QImage before = shown();
            const int count = form->History.StepCount();
            const int pos = form->History.StepPos;
            std::vector<std::string> steps;
            for (int n = 1; n < count; ++n)
                steps.push_back(Shape(form->History.Steps(n).Snapshot.get()));

            load(file("bad.btf", row.bytes));
            EXPECT_EQ(errors, QStringList{QStringLiteral("Invalid numeric input.")});
            EXPECT_EQ(Shape(form->Tree.Root.get()), shape);
            EXPECT_EQ(shown(), before);
            EXPECT_EQ(form->History.StepCount(), count);
            EXPECT_EQ(form->History.StepPos, pos);
            for (int n = 1; n < count; ++n)
                EXPECT_EQ(Shape(form->History.Steps(n).Snapshot.get()), steps[std::size_t(n - 1)]);
            expectReset();

            // Choosing an action shows the tree that was kept.
            choose(Find);
            EXPECT_EQ(Shape(form->History.Steps(1).Snapshot.get()), shape);
            EXPECT_TRUE(HasColour(shown(), 412 - 10, 30, Silver));
        }
    }
}

// The file's keys go into the tree without recording a step; runs afterwards record theirs.
TEST_F(TreeFileLoading, LoadRecordsNoSteps)
{
    QByteArray ascending;
    for (int key = -98; key <= 98; ++key)
        ascending += QByteArray::number(key) + '\n';
    load(file("ascending.btf", ascending));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(NodeCount(form->Tree.Root.get()), 197);
    EXPECT_EQ(form->History.StepCount(), 2);

    choose(Find);
    typeKey(QStringLiteral("-98"));
    next();
    EXPECT_EQ(form->History.StepCount(), 4) << "recording goes on after the load";
}

TEST_F(TreeFileLoading, LoadDuringAutomaticSteppingStopsIt)
{
    buildTree({5, 3, 8});
    choose(Walk);
    click(form->Button5);
    QTRY_VERIFY_WITH_TIMEOUT(form->History.StepPos >= 2, 2000);
    load(file("walk.btf", "2 1 3"));
    expectReset();
    EXPECT_EQ(form->Button5->text(), QStringLiteral("Авто"));
    QTest::qWait(250);
    EXPECT_EQ(form->History.StepPos, 0);
    EXPECT_EQ(form->Edit2->text(), QString());
}

TEST_F(TreeFileLoading, EveryExampleLoads)
{
    const QDir examples(QStringLiteral(KRONOLIS_SOURCE_DIR "/data/examples"));
    const QStringList names = examples.entryList({QStringLiteral("*.btf")});
    ASSERT_GE(names.size(), 6);
    for (const QString &name : names) {
        load(examples.filePath(name));
        EXPECT_TRUE(errors.isEmpty())
            << name.toStdString() << ": " << errors.join(u' ').toStdString();
        EXPECT_NE(form->Tree.Root, nullptr) << name.toStdString();
        EXPECT_EQ(shownSize(), TreePicture::SizeFor(form->Tree.Root.get())) << name.toStdString();
    }
}

} // namespace
