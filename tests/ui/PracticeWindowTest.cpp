#include "Explanation.h"
#include "Lesson.h"
#include "MainWindowFixture.h"
#include "TreeShape.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>

#include <functional>
#include <string>
#include <utility>

namespace {

const std::vector<int> Small = {50, 30, 70, 20, 40};

// The main window in practice: questions answered by clicking the picture and by the keyboard,
// the verdicts and the score read in the explanations window.
class PracticeWindow : public MainWindowTest
{
protected:
    void SetUp() override
    {
        QSettings().clear();
        MainWindowTest::SetUp();
    }

    QWidget *explanations() const
    {
        return form->findChild<QWidget *>(QStringLiteral("Explanations"));
    }
    QString text(const char *name) const
    {
        auto *label = explanations()->findChild<QLabel *>(QLatin1String(name));
        return label && label->isVisibleTo(explanations()) ? label->text() : QString();
    }
    // Where the node of the key is drawn: the picture places nodes by the tree's shape alone.
    QPoint centreOf(int key) const
    {
        const LiveTree live(Small);
        for (const PlacedNode &node : LayOutTree(live.tree.Root.get(), NoKey, NoKey, 0).nodes)
            if (node.key == key)
                return QPoint(node.centre.x, node.centre.y);
        ADD_FAILURE() << "no node " << key;
        return {};
    }
    void clickPicture(QPoint at) { QTest::mouseClick(paintBox(), Qt::LeftButton, {}, at); }
    // Answers the modal dialog that the menu item opens, once it shows.
    void withDialog(const char *item, const std::function<void(QDialog *)> &answer)
    {
        QTimer::singleShot(0, form.get(), [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            answer(dialog);
        });
        menuItem(item)->trigger();
    }
    // «Создать из списка…» with the keys typed.
    void createFromList(const QString &keys)
    {
        withDialog("N12", [&](QDialog *dialog) {
            auto *list = dialog->findChild<QPlainTextEdit *>(QStringLiteral("KeyList"));
            list->selectAll();
            QTest::keyClicks(list, keys);
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Create")),
                              Qt::LeftButton);
        });
    }
    void press(Qt::Key key) { QTest::keyClick(paintBox(), key); }
};

TEST_F(PracticeWindow, AnswersByClickingThePictureAndByTheKeyboard)
{
    buildTree(Small);
    chooseMenuItem("N22", "N23");
    EXPECT_TRUE(menuItem("N23")->isChecked());
    ASSERT_NE(explanations(), nullptr) << "the question is asked in the explanations";
    EXPECT_TRUE(explanations()->isVisible());
    EXPECT_FALSE(button("Button5")->isEnabled()) << "«Авто» is off in practice";

    typeKey(QStringLiteral("35"));
    next();
    EXPECT_EQ(text("Question"), QStringLiteral("Какой узел поиск рассмотрит следующим?"));
    EXPECT_FALSE(button("Button3")->isEnabled()) << "the answer shows the step, not «Далее»";

    // A click a little off the circle still counts; one on the wrong node is told why.
    clickPicture(centreOf(50) + QPoint(12, 3));
    EXPECT_EQ(text("Verdict"), QStringLiteral("Верно! Поиск всегда начинается с корня, узла 50"));
    EXPECT_EQ(text("Score"), QStringLiteral("Верных ответов: 1 из 1"));
    clickPicture(centreOf(70));
    // The verdict names the mistake: 70 lies on the side the comparison at 50 rules out.
    EXPECT_EQ(text("Verdict"), QStringLiteral("Нет: 35 < 50, поэтому поиск идёт в левое поддерево "
                                              "узла 50, а узел 70\u00a0— в правом"));
    EXPECT_EQ(text("Score"), QStringLiteral("Верных ответов: 1 из 2"));
    EXPECT_TRUE(paintBox()->hasFocus()) << "a click gives the picture the keyboard";

    // Typing a key moves the focus ring to its node, Enter answers with it.
    QTest::keyClicks(paintBox(), QStringLiteral("40"));
    press(Qt::Key_Return);
    // A right answer is told why, in the sentence of the step that went there.
    EXPECT_EQ(text("Verdict"), QStringLiteral("Верно! Добавляем 35: 35 > 30, значит, место ключа "
                                              "35\u00a0— в правом поддереве узла 30; переходим в "
                                              "него"));
    EXPECT_EQ(text("Question"), QStringLiteral("Куда встанет новый узел 35?"));
    // The arrows move over the dashed empty places too: the left one of 40 is the answer.
    QTest::keyClicks(paintBox(), QStringLiteral("40"));
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    press(Qt::Key_Left);
    press(Qt::Key_Enter);
    EXPECT_TRUE(text("Verdict").startsWith(QStringLiteral("Верно! ")));
    EXPECT_EQ(text("Score"), QStringLiteral("Верных ответов: 3 из 4"));
    EXPECT_EQ(text("Question"), QString());

    // Ctrl+T from the explanations window ends practice, as the menu does.
    QTest::keyClick(explanations(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(menuItem("N23")->isChecked());
    EXPECT_TRUE(button("Button5")->isEnabled());
}

// Every change of the tree ends the question waiting, its verdict and the focus ring: a click
// on the picture afterwards answers nothing, and the score stays as it was.
TEST_F(PracticeWindow, EveryChangeOfTheTreeEndsTheQuestion)
{
    const std::vector<std::pair<const char *, std::function<void()>>> states = {
        {"question", [] {}},
        {"verdict", [this] { clickPicture(centreOf(70)); }},
        {"series",
         [this] {
             withDialog("N24", [](QDialog *dialog) {
                 dialog->findChild<QSpinBox *>(QStringLiteral("Seed"))->setValue(7);
                 QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Start")),
                                   Qt::LeftButton);
             });
             press(Qt::Key_Down);
             press(Qt::Key_Return);
         }},
    };
    const std::vector<std::pair<const char *, std::function<void()>>> changes = {
        {"«Создать»", [this] { click(button("Button1")); }},
        {"undo", [this] { chooseMenuItem("N17", "N18"); }},
        {"list", [this] { createFromList(QStringLiteral("50 10000")); }},
    };
    buildTree(Small);
    chooseMenuItem("N22", "N23");
    for (const auto &[stateName, reach] : states) {
        for (const auto &[changeName, change] : changes) {
            SCOPED_TRACE(std::string(stateName) + ", then " + changeName);
            click(button("Button1"));
            createFromList(QStringLiteral("50 30 70 20 40"));
            choose(Find);
            typeKey(QStringLiteral("40"));
            next();
            paintBox()->setFocus();
            press(Qt::Key_Down);
            reach();
            ASSERT_FALSE(text("Question").isEmpty() && text("Verdict").isEmpty());
            const QString score = text("Score");
            change();
            EXPECT_EQ(text("Question"), QString());
            EXPECT_EQ(text("Verdict"), QString());
            for (const int key : {50, 30, 70})
                clickPicture(centreOf(key));
            press(Qt::Key_Down);
            press(Qt::Key_Return);
            EXPECT_EQ(text("Verdict"), QString());
            EXPECT_EQ(text("Question"), QString());
            EXPECT_TRUE(text("Score") == score || text("Score").isEmpty())
                << text("Score").toStdString();
        }
    }
}

// The explanations opened by practice are open again at the next start, as when «Вид →
// Пояснения» opened them.
TEST_F(PracticeWindow, ExplanationsOpenedByPracticeOpenAgainAtStart)
{
    chooseMenuItem("N22", "N23");
    ASSERT_TRUE(explanations()->isVisible());
    form->close();
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_NE(explanations(), nullptr);
    EXPECT_TRUE(explanations()->isVisible());
}

// Out of practice the arrows are the scroll area's, and the picture takes no typed keys.
TEST_F(PracticeWindow, KeysAreThePicturesOnlyInPractice)
{
    std::vector<int> wide;
    for (int key = -60; key <= 60; key += 4)
        wide.push_back(key);
    buildTree(wide);
    paintBox()->setFocus();
    QScrollBar *across = scrollBox()->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    across->setValue(0);
    press(Qt::Key_Right);
    EXPECT_GT(across->value(), 0);
}

// «Задания…» asks for the seed and starts the series in practice; its end shows every task's
// score.
TEST_F(PracticeWindow, ExercisesStartFromTheSeedAsked)
{
    EXPECT_EQ(find<QMenuBar>("MainMenu1")->actions()[4], find<QMenu>("N22")->menuAction());
    EXPECT_EQ(menuItem("N23")->text(), QStringLiteral("Тренировка"));
    EXPECT_EQ(menuItem("N23")->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    EXPECT_EQ(menuItem("N24")->text(), QStringLiteral("Задания…"));
    QTimer::singleShot(0, form.get(), [this] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *seed = dialog->findChild<QSpinBox *>(QStringLiteral("Seed"));
        EXPECT_EQ(seed->maximum(), 999999);
        seed->setValue(123456);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Start")),
                          Qt::LeftButton);
    });
    menuItem("N24")->trigger();
    EXPECT_TRUE(menuItem("N23")->isChecked());
    ASSERT_NE(explanations(), nullptr);
    EXPECT_EQ(text("Task"),
              QStringLiteral("Задание 1 из 10: выполните обход дерева в ширину · серия 123456"));
    EXPECT_FALSE(text("Question").isEmpty());
    // Turning practice off ends the series.
    menuItem("N23")->trigger();
    EXPECT_EQ(text("Task"), QString());
}

// After a task's last answer one press goes on to the next task, whichever the student
// uses: Enter on the picture, «Далее», or the button beside the verdict. The whole task is
// answered by the keyboard, the answers told by a lesson kept beside the window.
TEST_F(PracticeWindow, OnePressAfterATaskStartsTheNext)
{
    struct Press
    {
        const char *name;
        std::function<void()> goOn;
        bool onThePicture; // the keyboard is on the picture afterwards
    };
    const std::vector<Press> presses = {
        {"Enter", [this] { press(Qt::Key_Return); }, true},
        {"«Далее»", [this] { next(); }, false},
        {"«Следующее задание»",
         [this] { click(explanations()->findChild<QPushButton *>(QStringLiteral("NextTask"))); },
         true},
    };
    for (const auto &[name, goOn, onThePicture] : presses) {
        SCOPED_TRACE(name);
        withDialog("N24", [](QDialog *dialog) {
            dialog->findChild<QSpinBox *>(QStringLiteral("Seed"))->setValue(123456);
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Start")),
                              Qt::LeftButton);
        });
        Lesson shadow;
        shadow.StartSeries(123456);
        auto *nextTask = explanations()->findChild<QPushButton *>(QStringLiteral("NextTask"));
        ASSERT_NE(nextTask, nullptr);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        paintBox()->setFocus();
        for (int guard = 0; guard < 50 && !shadow.TaskDone(); ++guard) {
            EXPECT_FALSE(nextTask->isVisible());
            ASSERT_TRUE(shadow.Practice().asked) << "a walk asks at every step";
            const std::int32_t key = shadow.Practice().asked->answer.node;
            QTest::keyClicks(paintBox(), QString::number(key));
            press(Qt::Key_Return);
            shadow.Answer(NodePlace(key));
            ASSERT_EQ(text("Verdict").toStdString(), Explain(shadow).verdict);
            ASSERT_TRUE(text("Verdict").startsWith(QStringLiteral("Верно!")));
        }
        ASSERT_TRUE(shadow.TaskDone());
        EXPECT_EQ(
            text("Task"),
            QStringLiteral("Задание 1 из 10: выполните обход дерева в ширину · серия 123456"));
        EXPECT_TRUE(nextTask->isVisible());
        EXPECT_EQ(nextTask->text(), QStringLiteral("Следующее задание"));
        EXPECT_TRUE(button("Button3")->isEnabled());
        goOn();
        shadow.Next();
        EXPECT_EQ(text("Task").toStdString(), Explain(shadow).task);
        EXPECT_TRUE(text("Task").startsWith(QStringLiteral("Задание 2 из 10: ")));
        EXPECT_FALSE(text("Question").isEmpty());
        EXPECT_FALSE(nextTask->isVisible());
        EXPECT_TRUE(!onThePicture || paintBox()->hasFocus())
            << "the next task is answered on the picture";
    }
}

} // namespace
