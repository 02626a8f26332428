/*
 * Drives the main window, its dialogs, the help and the explanations through their states and
 * compares what they display with literal English strings. One helper walks a window's visible
 * widgets, looking for Cyrillic letters and for text wider than its control; the tests call it
 * again after a state change, because captions change with the state. The window tests share a
 * fixture that starts from empty settings, while the wrong answers run as a separate table-driven
 * suite without that fixture.
 */
#include "Help1.h"
#include "Help2.h"
#include "HelpWindowParts.h"
#include "MainWindowFixture.h"
#include "WrongAnswers.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>

// The program started with English before Russian among the user's languages (the test runs
// with LANGUAGE=en): every text the user reads is English, and fits where it stands.

namespace {

// One letter from U+0400 to U+04FF anywhere in the text is enough; an empty text gives false, so
// widgets without a caption pass.
bool hasCyrillic(const QString &text)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

// The visible texts of a window and its menus: none Russian, each fitting its control.
void expectEnglishTextsThatFit(QWidget *window)
{
    EXPECT_FALSE(hasCyrillic(window->windowTitle())) << window->windowTitle().toStdString();
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Captions hidden in the present state are skipped, and so are the widgets of separate
        // windows parented to this one: such a window needs a call of its own.
        if (!widget->isVisibleTo(window) || widget->window() != window)
            continue;
        const std::string name = widget->objectName().toStdString();
        QString text;
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            text = button->text();
            // A push button's text with room on both sides; an item's indicator and text.
            const int needed = qobject_cast<QPushButton *>(button)
                                   ? button->fontMetrics().horizontalAdvance(text) + 12
                                   : button->sizeHint().width();
            // A push button whose text measures 100 pixels must be at least 112 wide; other
            // buttons are held to their own size hint.
            EXPECT_LE(needed, button->width()) << name << ": " << text.toStdString();
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            text = label->text();
            // A wrapping label may spread its text over several lines, so the width of the whole
            // text on one line says nothing about its fit.
            if (!label->wordWrap()) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->width()) << name;
            }
            // Within its parent, not running off the window.
            EXPECT_LE(label->geometry().right(), label->parentWidget()->width()) << name;
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            text = group->title();
            EXPECT_LE(group->fontMetrics().horizontalAdvance(text) + 20, group->width()) << name;
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            // An edit field can scroll its content, so only the language is checked, not the
            // width.
            text = edit->text();
        }
        EXPECT_FALSE(hasCyrillic(text)) << name << ": " << text.toStdString();
    }
}

class English : public MainWindowTest
{
protected:
    QTemporaryDir folder;
    void SetUp() override
    {
        // Settings outlive a form, and a new one restores choices from them, so they are emptied
        // before the base set-up runs.
        QSettings().clear();
        MainWindowTest::SetUp();
    }
};

TEST_F(English, MainWindowAndMenusSpeakEnglishAndTheirTextsFit)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Kronolis"));
    expectEnglishTextsThatFit(form.get());

    // Every state's captions: an action chosen, automatic stepping with its slider, a result.
    buildTree({50, 30, 70});
    choose(Insert);
    // The tree already holds 30, so the run ends in the duplicate-key message checked below
    // instead of a new node.
    typeKey(QStringLiteral("30"));
    click(button("Button5"));
    EXPECT_EQ(button("Button5")->text(), QStringLiteral("By hand"));
    EXPECT_EQ(label("Label1")->text(), QStringLiteral("Time between steps"));
    expectEnglishTextsThatFit(form.get());
    // The second click returns to stepping by hand, so the three presses below make the steps
    // rather than a timer.
    click(button("Button5"));
    for (int press = 0; press < 3; ++press)
        next();
    EXPECT_EQ(label("Label2")->text(),
              QStringLiteral("An element with this key is already in the tree"));
    expectEnglishTextsThatFit(form.get());

    // Each operation named in the action group's caption, each walk in the walk line's.
    for (QAction *item : find<QMenu>("N21")->actions()) {
        // Only the operations are triggered; the menu's other entries are passed over.
        if (!item->objectName().startsWith(QLatin1String("NOperation")))
            continue;
        item->trigger();
        expectEnglishTextsThatFit(form.get());
    }
    menuItem("NOperation10")->trigger();
    EXPECT_EQ(actions()->title(), QStringLiteral("Predecessor"));
    menuItem("NOperation6")->trigger();
    EXPECT_EQ(label("Label3")->text(), QStringLiteral("Result of the level-order walk"));

    const std::vector<std::pair<const char *, const char *>> menus = {
        {"N1", "File"}, {"N7", "View"}, {"N21", "Action"}, {"N22", "Mode"}, {"N2", "Help"}};
    for (const auto &[name, title] : menus)
        EXPECT_EQ(find<QMenu>(name)->title(), QLatin1String(title));
    // This reaches submenus and menus outside the table above too; separators have no text and
    // pass.
    for (QMenu *menu : form->findChildren<QMenu *>())
        for (QAction *item : menu->actions())
            EXPECT_FALSE(hasCyrillic(item->text())) << item->text().toStdString();
    EXPECT_EQ(menuItem("N10")->text(), QStringLiteral("Save tree…"));
}

TEST_F(English, MessagesDialogsAndQtsOwnTexts)
{
    // With no file name given, only the chooser's filter is of interest. The check of the first
    // error below also relies on this click reporting nothing.
    nextFile = QString();
    click(button("Button2"));
    EXPECT_EQ(chooserFilter, QStringLiteral("Example tree files (*.btf)"));

    QFile bad(folder.filePath(QStringLiteral("bad.btf")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The first token is a valid key and the second is not a number, so the load must be refused.
    bad.write("5 x");
    bad.close();
    nextFile = bad.fileName();
    click(button("Button2"));
    EXPECT_EQ(errors.value(0), QStringLiteral("Invalid numeric input."));

    click(button("Button1"));
    // The folder in this path does not exist, so the file cannot be created and the save has to
    // fail.
    nextSaveFile = folder.filePath(QStringLiteral("no such folder/t.btf"));
    menuItem("N10")->trigger();
    // This must stop the test on a mismatch, since the next line indexes the second error
    // directly.
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[1].startsWith(QStringLiteral("Could not save"))) << errors[1].toStdString();

    nextSaveFile = QString();
    menuItem("N11")->trigger();
    // Two filters are offered here; at twice the screen density DenseScreenTest expects a third
    // between them.
    EXPECT_EQ(saveFilters, (QStringList{QStringLiteral("PNG picture (*.png)"),
                                        QStringLiteral("SVG picture (*.svg)")}));

    // The caption of a standard button comes from Qt's own translation, not the program's.
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));

    TForm2 about;
    about.show();
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    expectEnglishTextsThatFit(&about);
    // The size hint also counts a label's margins, and hidden labels are included here, unlike in
    // the helper.
    for (QLabel *text : about.findChildren<QLabel *>())
        EXPECT_LE(text->sizeHint().width(), text->width()) << text->text().toStdString();
}

// The English help text, where the program finds its help.
TEST_F(English, HelpShowsTheEnglishText)
{
    // The current directory belongs to the whole process, so it is put back as soon as the text is
    // read, before the checks and later tests.
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(KRONOLIS_SOURCE_DIR "/data")));
    TForm3 help;
    help.show();
    const QString text = Memo1(help)->toPlainText();
    QDir::setCurrent(working);
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Help"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("KRONOLIS"))) << text.left(40).toStdString();
    EXPECT_FALSE(hasCyrillic(text));
    // The controls and results as the program names them in English.
    for (const char *name :
         {"New", "Load", "Insert", "Delete", "Find", "In-order walk", "Next", "Back", "Auto",
          "By hand", "Time between steps", "Shrink the picture to the window", "Save tree...",
          "The key sought is not in the tree", "Explanations", "Marks not by colour alone",
          "Result of the in-order walk"})
        EXPECT_TRUE(text.contains(QLatin1String(name))) << name;
}

TEST_F(English, ExplanationsSpeakEnglish)
{
    buildTree({50, 30, 70, 20, 40});
    // The window is made when first opened, so it can be looked up only after this.
    menuItem("N8")->trigger();
    auto *explanations = form->findChild<QWidget *>(QStringLiteral("Explanations"));
    ASSERT_NE(explanations, nullptr);
    choose(Delete);
    typeKey(QStringLiteral("50"));
    // Entry i here and entry i of the intervals describe the same step, so both lists must keep
    // the same length and order.
    const QStringList sentences = {
        QStringLiteral("Delete 50: 50 = 50, the node is found. It has two children, so its place "
                       "goes to the largest key in its left subtree, the predecessor of 50: find "
                       "it now"),
        QStringLiteral("Start at the left child of node 50: P = 30. Node 30 has a right child, 40, "
                       "with a larger key: go right"),
        QStringLiteral("Node 40 has no right child, so 40 is the largest key in the left subtree "
                       "of node 50: the predecessor of 50"),
        QStringLiteral("Key 40 moves into the node that held 50, and the old node 40, a leaf, is "
                       "removed"),
    };
    // The root has no bounds; going left from 50 sets the upper bound to 50, and going right from
    // 30 sets the lower to 30, giving (30, 50). In the last step 40 stands at the root, so both
    // ends are open again.
    const QStringList intervals = {
        QStringLiteral("Subtree of node 50: keys in the interval (−∞, +∞)"),
        QStringLiteral("Subtree of node 30: keys in the interval (−∞, 50)"),
        QStringLiteral("Subtree of node 40: keys in the interval (30, 50)"),
        QStringLiteral("Subtree of node 40: keys in the interval (−∞, +∞)"),
    };
    for (int i = 0; i < sentences.size(); ++i) {
        next();
        EXPECT_EQ(explanations->findChild<QLabel *>(QStringLiteral("Sentence"))->text(),
                  sentences[i]);
        EXPECT_EQ(explanations->findChild<QLabel *>(QStringLiteral("Interval"))->text(),
                  intervals[i]);
        expectEnglishTextsThatFit(explanations);
    }
    EXPECT_EQ(explanations->findChild<QLabel *>(QStringLiteral("Result"))->text(),
              QStringLiteral("Key 50 is deleted from the tree"));
    EXPECT_EQ(explanations->findChild<QLabel *>(QStringLiteral("Progress"))->text(),
              QStringLiteral("Step 4 of 4"));
}

} // namespace

namespace {

class EnglishWrongAnswers : public testing::TestWithParam<WrongAnswer>
{};

// Each kind of wrong answer gets its reason in English, through the program's translation.
TEST_P(EnglishWrongAnswers, NameTheMistake)
{
    std::string question;
    // The call also fills in the question, so it has to come before the check on the next line.
    EXPECT_EQ(VerdictOn(GetParam(), &question), GetParam().english);
    EXPECT_FALSE(hasCyrillic(QString::fromStdString(question))) << question;
}

// Row names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, EnglishWrongAnswers, testing::ValuesIn(WrongAnswers()),
                         [](const auto &row) { return std::string(row.param.name); });

} // namespace
