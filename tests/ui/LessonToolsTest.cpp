#include "Handout.h"
#include "HandoutPdf.h"
#include "LessonLink.h"
#include "LessonPage.h"
#include "MainWindowFixture.h"
#include "NodeColours.h"
#include "PdfPages.h"
#include "RandomTree.h"
#include "TNode.h"
#include "TreeFile.h"
#include "TreeShape.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <set>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The main window with a folder to save into and load from, and a page of its own to save
// lessons in, or none.
class LessonTools : public MainWindowTest
{
protected:
    QTemporaryDir folder;
    QStringList previousPageFolders;

    void SetUp() override
    {
        QSettings().clear();
        previousPageFolders = LessonPage::SetFolders({folder.filePath(QStringLiteral("page"))});
        MainWindowTest::SetUp();
    }

    void TearDown() override
    {
        MainWindowTest::TearDown();
        LessonPage::SetFolders(previousPageFolders);
    }

    QString path(const char *name) const { return folder.filePath(QString::fromUtf8(name)); }

    // Runs `answer` on the modal dialog that the menu item opens, once it shows.
    void withDialog(const char *item, const std::function<void(QDialog *)> &answer)
    {
        bool answered = false;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            answered = true;
            answer(dialog);
        });
        menuItem(item)->trigger();
        EXPECT_TRUE(answered) << item << " opened no dialog";
    }

    void createFromList(const QString &text)
    {
        withDialog("N12", [&](QDialog *dialog) {
            auto *list = dialog->findChild<QPlainTextEdit *>(QStringLiteral("KeyList"));
            list->selectAll();
            typeLines(list, text);
            click(dialog->findChild<QPushButton *>(QStringLiteral("Create")));
        });
    }

    // Types the text, a line break by the Return key.
    static void typeLines(QWidget *field, const QString &text)
    {
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClicks(field, lines[i]);
        }
    }

    void createAtRandom(int count, int shapeIndex, int seed)
    {
        withDialog("N13", [&](QDialog *dialog) {
            auto *keys = dialog->findChild<QSpinBox *>(QStringLiteral("KeyCount"));
            keys->selectAll();
            QTest::keyClicks(keys, QString::number(count));
            dialog->findChild<QComboBox *>(QStringLiteral("Shape"))->setCurrentIndex(shapeIndex);
            auto *seedBox = dialog->findChild<QSpinBox *>(QStringLiteral("Seed"));
            seedBox->selectAll();
            QTest::keyClicks(seedBox, QString::number(seed));
            click(dialog->findChild<QPushButton *>(QStringLiteral("Create")));
        });
    }

    // The live tree's keys in pre-order, as «Сохранить дерево…» saves them.
    QByteArray savedTree()
    {
        nextSaveFile = path("saved.btf");
        nextSaveFilter = 0;
        QFile::remove(nextSaveFile);
        menuItem("N10")->trigger();
        return contents(nextSaveFile);
    }

    void loadKeys(const std::vector<std::int32_t> &keys)
    {
        QFile file(path("keys.btf"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::fromStdString(TreeFileText(keys)));
        file.close();
        nextFile = path("keys.btf");
        click(button("Button2"));
    }

    // A page of the program's kind in the folder the window looks in: the marks of the place
    // for a lesson, as the web page has them.
    void putPage()
    {
        QDir().mkpath(path("page"));
        QFile page(path("page/kronolis.html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<!DOCTYPE html><html><body><p>Кронолис</p>\n"
                   "<script type=\"application/json\" id=\"SavedLesson\">\"\"</script>\n"
                   "<script type=\"application/json\" id=\"CourseSeries\">null</script>\n"
                   "</body></html>");
    }

    // With the page there: «Найти 40» in 50 30 70 20 40, at its second step of four.
    void findMidRun()
    {
        putPage();
        openFileMenu();
        createFromList(QStringLiteral("50 30 70 20 40"));
        choose(Find);
        typeKey(QStringLiteral("40"));
        next();
        next();
    }

    // Runs `answer` on the next modal dialog, once it shows: one that a dialog opens.
    void whenDialogShows(const std::function<void(QDialog *)> &answer)
    {
        QTimer::singleShot(0, [answer] {
            QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            answer(dialog);
        });
    }

    // The confirmation shows in the menu bar's free room, right of the menus' titles, where it
    // covers no control.
    void expectNote(const QString &text)
    {
        auto *note = find<QLabel>("Note");
        ASSERT_TRUE(note->isVisible());
        EXPECT_EQ(note->text(), text);
        QMenuBar *bar = form->menuBar();
        EXPECT_EQ(note->parentWidget(), bar);
        EXPECT_TRUE(bar->rect().contains(note->geometry()));
        for (QAction *menu : bar->actions())
            EXPECT_FALSE(bar->actionGeometry(menu).intersects(note->geometry()))
                << menu->text().toStdString();
    }

    // Opens the file menu, which looks for the page again, and closes it.
    void openFileMenu()
    {
        auto *file = find<QMenu>("N1");
        QTimer::singleShot(0, file, [file] { file->close(); });
        file->exec(QPoint(0, 0));
    }
};

TEST_F(LessonTools, MenusHoldTheNewItemsAndTheEditMenuBeforeView)
{
    const QList<QAction *> menus = find<QMenuBar>("MainMenu1")->actions();
    ASSERT_EQ(menus.size(), 6);
    EXPECT_EQ(menus[1], find<QMenu>("N17")->menuAction());
    EXPECT_EQ(find<QMenu>("N17")->title(), QStringLiteral("Правка"));
    const std::pair<const char *, const char *> items[] = {
        {"N12", "Создать из списка…"},
        {"N13", "Случайное дерево…"},
        {"N14", "Ссылка на урок"},
        {"N26", "Ссылка на этот шаг"},
        {"N15", "Сохранить урок как страницу…"},
        {"N27", "Адрес страницы для ссылок…"},
        {"N16", "Раздаточный материал…"},
        {"N18", "Отменить"},
        {"N19", "Повторить"},
    };
    for (const auto &[name, text] : items)
        EXPECT_EQ(menuItem(name)->text(), QString::fromUtf8(text)) << name;
    EXPECT_EQ(menuItem("N18")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(menuItem("N19")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    for (const char *name : {"N14", "N26", "N15", "N16", "N18", "N19"})
        EXPECT_FALSE(menuItem(name)->isEnabled()) << name << " at the start";
}

// A tree from a list is the tree a tree file of the same keys loads: the same pre-order.
TEST_F(LessonTools, TreeFromAListIsTheTreeOfItsFile)
{
    createFromList(QStringLiteral("50, 30 70\n20 40,60 80 30 150"));
    EXPECT_EQ(savedTree(), QByteArray("50 30 20 40 70 60 80\n"));
    EXPECT_TRUE(actions()->isEnabled());
    EXPECT_EQ(actions()->ItemIndex(), -1);
    EXPECT_FALSE(button("Button3")->isEnabled()) << "no run to step through";
    EXPECT_TRUE(errors.isEmpty());

    loadKeys({50, 30, 70, 20, 40, 60, 80});
    EXPECT_EQ(savedTree(), QByteArray("50 30 20 40 70 60 80\n"));
}

// A list that does not read shows the tree file's error, and the dialog stays open with the
// text as typed, to be put right.
TEST_F(LessonTools, ListThatDoesNotReadKeepsTheDialogOpen)
{
    createFromList(QStringLiteral("5 3"));
    withDialog("N12", [&](QDialog *dialog) {
        auto *list = dialog->findChild<QPlainTextEdit *>(QStringLiteral("KeyList"));
        EXPECT_EQ(list->toPlainText(), QStringLiteral("5 3")) << "the text typed last";
        list->selectAll();
        QTest::keyClicks(list, QStringLiteral("8 x 1"));
        click(dialog->findChild<QPushButton *>(QStringLiteral("Create")));
        EXPECT_EQ(errors, QStringList{QStringLiteral(
                              "Строка 1: «x»\u00a0— не число. Дерево не изменено.")});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(list->toPlainText(), QStringLiteral("8 x 1"));
        list->selectAll();
        QTest::keyClicks(list, QStringLiteral("8 1"));
        click(dialog->findChild<QPushButton *>(QStringLiteral("Create")));
    });
    EXPECT_EQ(savedTree(), QByteArray("8 1\n"));
}

// A list with no key in range makes no empty tree of it: the tree stays, and the message says so.
TEST_F(LessonTools, ListWithoutAKeyInRangeKeepsTheTree)
{
    createFromList(QStringLiteral("5 3"));
    withDialog("N12", [&](QDialog *dialog) {
        auto *list = dialog->findChild<QPlainTextEdit *>(QStringLiteral("KeyList"));
        list->selectAll();
        QTest::keyClicks(list, QStringLiteral("99 -99 1000"));
        click(dialog->findChild<QPushButton *>(QStringLiteral("Create")));
        EXPECT_EQ(errors, QStringList{QStringLiteral("В списке нет ни одного ключа от -98 до 98. "
                                                     "Дерево не изменено.")});
        EXPECT_TRUE(dialog->isVisible());
        dialog->reject();
    });
    EXPECT_EQ(savedTree(), QByteArray("5 3\n"));
}

// A paste of megabytes (one number a line, as a spreadsheet's column) is read at once and shown
// as the keys it gives, which make the same tree; a long paste with a fault names it and leaves
// the list as it was. The dialog keeps no megabytes for its next opening.
TEST_F(LessonTools, LongPasteIsShownAsItsKeys)
{
    QString column;
    for (int i = 0; column.size() < 10'000'000; ++i)
        column += QString::number(i % 1000 - 500) + u'\n';
    const auto paste = [](QPlainTextEdit *list, const QString &text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
    };
    withDialog("N12", [&](QDialog *dialog) {
        auto *list = dialog->findChild<QPlainTextEdit *>(QStringLiteral("KeyList"));
        auto *note = dialog->findChild<QLabel *>(QStringLiteral("ListNote"));
        QTest::keyClicks(list, QStringLiteral("7 "));
        const QString head = column.left(column.indexOf(u'\n', 30000) + 1); // whole lines
        paste(list, head + QStringLiteral("\n12 oops 5"));
        const qsizetype line = head.count(u'\n') + 2;
        EXPECT_EQ(errors, QStringList{QStringLiteral("Строка %1: «oops»\u00a0— не число. "
                                                     "Список не вставлен.")
                                          .arg(line)});
        EXPECT_EQ(list->toPlainText(), QStringLiteral("7 ")) << "the list as it was";
        EXPECT_FALSE(note->isVisible());

        paste(list, column);
        EXPECT_LT(list->toPlainText().size(), 1000);
        EXPECT_TRUE(list->toPlainText().startsWith(QStringLiteral("7 -98 -97 -96")))
            << list->toPlainText().left(80).toStdString();
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(note->text().startsWith(
            QStringLiteral("Длинный список сокращён до ключей, которые войдут в дерево: 197 из ")))
            << note->text().toStdString();
        click(dialog->findChild<QPushButton *>(QStringLiteral("Create")));
    });
    std::vector<std::int32_t> keys{7};
    for (int key = -98; key <= 98; ++key)
        if (key != 7)
            keys.push_back(key);
    LiveTree expected(keys);
    EXPECT_EQ(savedTree(),
              QByteArray::fromStdString(TreeFileText(PreOrderKeys(expected.tree.Root.get()))));
    withDialog("N12", [&](QDialog *dialog) {
        auto *list = dialog->findChild<QPlainTextEdit *>(QStringLiteral("KeyList"));
        EXPECT_LT(list->toPlainText().size(), 1000) << "the keys, not the paste";
        dialog->reject();
    });
}

// The seed, count and shape give the core's tree, the one the web page makes of them too.
TEST_F(LessonTools, RandomTreeIsTheTreeOfItsSeed)
{
    createAtRandom(40, 0, 2024);
    LiveTree expected(RandomTreeKeys(40, TreeShape::RandomOrder, 2024));
    EXPECT_EQ(savedTree(),
              QByteArray::fromStdString(TreeFileText(PreOrderKeys(expected.tree.Root.get()))));

    createAtRandom(5, 4, 7); // a zigzag
    LiveTree zigzag(RandomTreeKeys(5, TreeShape::Zigzag, 7));
    EXPECT_EQ(savedTree(),
              QByteArray::fromStdString(TreeFileText(PreOrderKeys(zigzag.tree.Root.get()))));

    // The dialog opens again with the choice made last, its seed shown.
    withDialog("N13", [&](QDialog *dialog) {
        EXPECT_EQ(dialog->findChild<QSpinBox *>(QStringLiteral("Seed"))->value(), 7);
        EXPECT_EQ(dialog->findChild<QSpinBox *>(QStringLiteral("KeyCount"))->value(), 5);
        EXPECT_EQ(dialog->findChild<QComboBox *>(QStringLiteral("Shape"))->currentText(),
                  QStringLiteral("Зигзаг"));
        click(dialog->findChild<QPushButton *>(QStringLiteral("Cancel")));
    });

    // Seed 0 is a seed like any other: kept, not drawn afresh.
    createAtRandom(6, 0, 0);
    withDialog("N13", [&](QDialog *dialog) {
        EXPECT_EQ(dialog->findChild<QSpinBox *>(QStringLiteral("Seed"))->value(), 0);
        click(dialog->findChild<QPushButton *>(QStringLiteral("Cancel")));
    });
}

// Undo and redo by the menu and by their keys, over a load, a tree from a list and a run
// stepped back to its start.
TEST_F(LessonTools, UndoAndRedoTakeChangesBackAndDoThemAgain)
{
    loadKeys({50, 30, 70});
    createFromList(QStringLiteral("5 3 8"));
    choose(Insert);
    typeKey(QStringLiteral("4"));
    for (int press = 0; press < 4; ++press)
        next();
    for (int press = 0; press < 3; ++press)
        back();
    EXPECT_EQ(savedTree(), QByteArray("5 3 4 8\n"));
    EXPECT_TRUE(menuItem("N18")->isEnabled());
    EXPECT_FALSE(menuItem("N19")->isEnabled());

    // The menu's shortcuts work in the active window.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(savedTree(), QByteArray("5 3 8\n"));
    EXPECT_TRUE(menuItem("N19")->isEnabled());
    EXPECT_EQ(actions()->ItemIndex(), Insert) << "ready for a new run of the action";
    EXPECT_EQ(keyField()->text(), QStringLiteral("4"));
    for (int press = 0; press < 4; ++press)
        next();
    EXPECT_EQ(label("Label2")->text(), QString()) << "4 is inserted again, no duplicate";
    EXPECT_EQ(savedTree(), QByteArray("5 3 4 8\n"));

    menuItem("N18")->trigger();
    menuItem("N18")->trigger();
    EXPECT_EQ(savedTree(), QByteArray("50 30 70\n"));
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(savedTree(), QByteArray("5 3 8\n"));
    menuItem("N19")->trigger();
    EXPECT_EQ(savedTree(), QByteArray("5 3 4 8\n"));
    EXPECT_FALSE(menuItem("N19")->isEnabled());
}

TEST_F(LessonTools, WithoutThePageTheLinkAndThePageAreDisabledSayingWhy)
{
    createFromList(QStringLiteral("1 2"));
    openFileMenu();
    for (const char *name : {"N14", "N26", "N15"}) {
        EXPECT_FALSE(menuItem(name)->isEnabled()) << name;
        EXPECT_TRUE(menuItem(name)->toolTip().contains(QStringLiteral("kronolis.html")))
            << menuItem(name)->toolTip().toStdString();
    }
    EXPECT_TRUE(find<QMenu>("N1")->toolTipsVisible());

    putPage();
    openFileMenu();
    for (const char *name : {"N14", "N26", "N15"})
        EXPECT_TRUE(menuItem(name)->isEnabled()) << name;
}

// The lesson saved as a page, under the lesson's name: the page with the lesson's link in its
// place, from the run's first step, whatever step the teacher had reached; saving it is
// confirmed.
TEST_F(LessonTools, LessonSavedAsAPageStartsAtTheFirstStep)
{
    findMidRun();

    nextSaveFile = path("lesson.html");
    menuItem("N15")->trigger();
    EXPECT_TRUE(chooserFolder.endsWith(QStringLiteral("/поиск-40.html")))
        << chooserFolder.toStdString();
    const QByteArray saved = contents(path("lesson.html"));
    EXPECT_EQ(SavedLessonOf(saved.toStdString()),
              "tree=50,30,20,40,70&op=find&key=40&step=0&lang=ru");
    EXPECT_TRUE(saved.contains("<p>Кронолис</p>")) << "the page itself";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    expectNote(QStringLiteral("Сохранено: lesson.html"));
}

// Until the address where the page is published is set, «Ссылка на урок» says how and asks for
// it; an address that is none is refused with the dialog kept open. The links copied are built
// on it: from the first step, or at the step shown when asked, each confirmed by name.
TEST_F(LessonTools, LinksAreBuiltOnThePublishedAddress)
{
    findMidRun();

    QApplication::clipboard()->clear();
    bool asked = false;
    withDialog("N14", [&](QDialog *box) {
        EXPECT_EQ(box->objectName(), QStringLiteral("PublishingBox"));
        whenDialogShows([&](QDialog *dialog) {
            asked = true;
            auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("PageAddress"));
            auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("Ok"));
            QTest::keyClicks(field, QStringLiteral("ftp://school.example/kronolis.html"));
            click(ok);
            EXPECT_EQ(errors.size(), 1);
            EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
            // Pasted, as an address is copied from the course site.
            QApplication::clipboard()->setText(
                QStringLiteral(" https://school.example/курс/kronolis.html#tree=1 "));
            field->selectAll();
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            click(ok);
        });
        click(box->findChild<QPushButton *>(QStringLiteral("SetAddress")));
    });
    ASSERT_TRUE(asked);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], QStringLiteral("Адрес страницы не принят: «ftp://school.example/"
                                        "kronolis.html» не адрес в интернете, который "
                                        "начинается с https:// или http://."));
    const QString address =
        QStringLiteral("https://school.example/%D0%BA%D1%83%D1%80%D1%81/kronolis.html");
    EXPECT_EQ(QApplication::clipboard()->text(),
              address + QStringLiteral("#tree=50,30,20,40,70&op=find&key=40&step=0&lang=ru"));
    expectNote(QStringLiteral("Скопирована ссылка на урок «Найти: ключ 40»"));

    menuItem("N26")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(),
              address + QStringLiteral("#tree=50,30,20,40,70&op=find&key=40&step=2&lang=ru"));
    expectNote(QStringLiteral("Скопирована ссылка на шаг 2 из 4 урока «Найти: ключ 40»"));
}

// Until the address is set, the page can be saved from there, as it is, for publishing.
TEST_F(LessonTools, PageSavedForPublishing)
{
    putPage();
    openFileMenu();
    createFromList(QStringLiteral("5"));
    nextSaveFile = path("published.html");
    withDialog("N14", [&](QDialog *box) {
        click(box->findChild<QPushButton *>(QStringLiteral("SavePage")));
    });
    EXPECT_TRUE(chooserFolder.endsWith(QStringLiteral("/kronolis.html")))
        << chooserFolder.toStdString();
    EXPECT_EQ(contents(path("published.html")), contents(path("page/kronolis.html")));
    expectNote(QStringLiteral("Сохранено: published.html"));
    EXPECT_FALSE(QSettings().contains(QStringLiteral("links/pageAddress")));
}

// «Сохранить задания для курса…»: the series and pass mark chosen go into the package, under a
// name that says which series it is; no tree is needed.
TEST_F(LessonTools, SeriesSavedAsACoursePackage)
{
    putPage();
    openFileMenu();
    ASSERT_TRUE(menuItem("N25")->isEnabled());
    nextSaveFile = path("course.zip");
    withDialog("N25", [&](QDialog *dialog) {
        for (const auto &[name, value] :
             {std::pair{"Seed", 4321}, std::pair{"Tasks", 5}, std::pair{"PassMark", 80}}) {
            auto *box = dialog->findChild<QSpinBox *>(QLatin1String(name));
            box->selectAll();
            QTest::keyClicks(box, QString::number(value));
        }
        click(dialog->findChild<QPushButton *>(QStringLiteral("Save")));
    });
    EXPECT_TRUE(chooserFolder.endsWith(QStringLiteral("/задания-4321.zip")))
        << chooserFolder.toStdString();
    const QByteArray zip = contents(path("course.zip"));
    EXPECT_TRUE(zip.startsWith("PK\x03\x04"));
    EXPECT_TRUE(zip.contains("<adlcp:masteryscore>80</adlcp:masteryscore>"));
    EXPECT_TRUE(zip.contains(R"({"seed":4321,"tasks":5,"passMark":80})"));
    EXPECT_TRUE(zip.contains("<p>Кронолис</p>")) << "the page itself";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

class Handouts : public LessonTools
{
protected:
    // "Найти 42" in 50 30 70 20 40 45 42: five comparisons and the node found.
    void prepareFind()
    {
        loadKeys({50, 30, 70, 20, 40, 45, 42});
        choose(Find);
        typeKey(QStringLiteral("42"));
        next();
        next();
    }

    // «Раздаточный материал…» answered: the steps a page typed, the orientation and the kind
    // clicked, the PDF saved as `name`.
    QString saveHandout(const char *name, int perPage = 2, bool landscape = false,
                        bool worksheet = false)
    {
        const QString file = path(name);
        QFile::remove(file);
        nextSaveFile = file;
        withDialog("N16", [&](QDialog *dialog) {
            auto *steps = dialog->findChild<QSpinBox *>(QStringLiteral("StepsPerPage"));
            steps->selectAll();
            QTest::keyClicks(steps, QString::number(perPage));
            // Each item by its round indicator, as MainWindowTest::choose does.
            for (const QString &item :
                 {landscape ? QStringLiteral("Landscape") : QStringLiteral("Portrait"),
                  worksheet ? QStringLiteral("WorksheetKind") : QStringLiteral("HandoutKind")}) {
                auto *button = dialog->findChild<QRadioButton *>(item);
                QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
            }
            click(dialog->findChild<QPushButton *>(QStringLiteral("Save")));
        });
        return file;
    }

    static QStringList pagesOf(const QString &pdf)
    {
        return PopplerOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split(u'\f');
    }
};

// A handout of a run of 6 steps, two steps a page: the tree before the run and its steps on 4
// pages, each step with «Шаг k из 6», its sentence and its line; A4 both ways; the pictures as
// vectors. (One step a page before the dialog offered 2 to 4: 7 pages then.)
TEST_F(Handouts, PdfHasTheStepsOfTheRunTwoToAPage)
{
    EXPECT_FALSE(menuItem("N16")->isEnabled()) << "no run yet";
    prepareFind();
    ASSERT_TRUE(menuItem("N16")->isEnabled());
    const QString portrait = saveHandout("portrait.pdf");
    EXPECT_EQ(saveFilters, QStringList{QStringLiteral("Документ PDF (*.pdf)")});
    ASSERT_TRUE(QFile::exists(portrait));
    EXPECT_TRUE(contents(portrait).startsWith("%PDF-"));

    const QStringList pages = pagesOf(portrait);
    EXPECT_EQ(pages.size() - 1, 4) << pages.join(u'\f').toStdString();
    for (int step = 0; step <= 6; ++step) {
        const QString page = pages.value(step / 2);
        EXPECT_TRUE(page.contains(QStringLiteral("Шаг %1 из 6").arg(step))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("Найти: ключ 42"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("45"))) << "the picture's keys as text";
    }
    // A sentence may wrap in its column: read as words.
    EXPECT_TRUE(pages[0].simplified().contains(QStringLiteral("Дерево перед началом операции")))
        << pages[0].toStdString();
    EXPECT_TRUE(pages[3].contains(QStringLiteral("▶"))) << "the line carried out";
    EXPECT_TRUE(pages[3].simplified().contains(QStringLiteral("Сравнений ключей: 5")));

    const QString info = PopplerOutput(QStringLiteral("pdfinfo"), {portrait});
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           4"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts (A4)"))) << info.toStdString();
    const QString images =
        PopplerOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), portrait});
    EXPECT_EQ(images.split(u'\n', Qt::SkipEmptyParts).size(), 2) << "no raster image:\n"
                                                                 << images.toStdString();

    const QString landscape = saveHandout("landscape.pdf", 2, true);
    EXPECT_TRUE(PopplerOutput(QStringLiteral("pdfinfo"), {landscape})
                    .contains(QStringLiteral("842 x 595 pts (A4)")));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The keys of `keys` printed on each page, as words: at least `least` a page, none under
// 10 points high.
void ExpectLegibleKeys(const QString &pdf, const std::set<QString> &keys, int least)
{
    const std::vector<std::vector<PdfWord>> pages = PdfWords(pdf);
    ASSERT_FALSE(pages.empty());
    for (std::size_t n = 0; n < pages.size(); ++n) {
        int found = 0;
        for (const PdfWord &word : pages[n]) {
            if (!keys.contains(word.text))
                continue;
            ++found;
            EXPECT_GE(word.box.height(), 10)
                << "page " << n + 1 << ", key " << word.text.toStdString();
        }
        EXPECT_GE(found, least) << "page " << n + 1;
    }
}

// Delete 50 (two children) and the level-order walk, from the window: 2 to 4 steps a page,
// keys of 10 pt and more (as a reader of the PDF measures them), the marks by shape on paper,
// the walk's line and queue under its steps.
TEST_F(Handouts, DeleteAndLevelOrderWalkPrintAsClassSheets)
{
    loadKeys({50, 30, 20, 40, 35, 38, 70, 60});
    choose(Delete);
    typeKey(QStringLiteral("50"));
    next();
    const std::set<QString> deleteKeys = {"20", "30", "35", "38", "40", "50", "60", "70"};
    for (const int perPage : {2, 3, 4}) {
        SCOPED_TRACE(perPage);
        const QString pdf = saveHandout("delete.pdf", perPage);
        const QStringList pages = pagesOf(pdf);
        EXPECT_EQ(pages.size() - 1, (5 + perPage - 1) / perPage);
        ExpectLegibleKeys(pdf, deleteKeys, perPage == 2 ? 7 : 3);
        EXPECT_TRUE(pages.last().contains(QStringLiteral("Ключ 50 удалён из дерева")) ||
                    pages[pages.size() - 2].contains(QStringLiteral("Ключ 50 удалён из дерева")));
    }
    // The marks by shape: the node found, green, has a second ring; the nodes looked at on the
    // way to its predecessor, red, a thick outline where a plain node has a thin one.
    const QString pdf = saveHandout("delete.pdf", 2);
    const QImage first = PdfPageImage(pdf, 1, 150), second = PdfPageImage(pdf, 2, 150);
    const std::vector<CircleEdge> found = CirclesFilled(first, Green, 20);
    ASSERT_EQ(found.size(), 1u) << "step 1: 50 found";
    EXPECT_GT(found[0].secondInk, 0) << "a second ring";
    EXPECT_GT(found[0].gap, 0);
    const std::vector<CircleEdge> plain = CirclesFilled(second, Silver, 20);
    const std::vector<CircleEdge> looked = CirclesFilled(second, Red, 20);
    ASSERT_EQ(looked.size(), 4u) << "steps 2 and 3: 50 and 30, then 50 and 40";
    ASSERT_FALSE(plain.empty());
    int thin = 0;
    for (const CircleEdge &circle : plain)
        thin = std::max(thin, circle.ink);
    for (const CircleEdge &circle : looked)
        EXPECT_GE(circle.ink, 2 * thin) << "a thick outline";

    loadKeys({50, 30, 70, 20, 40, 60, 80});
    chooseMenuItem("N21", "NOperation6");
    next();
    const QString walk = saveHandout("walk.pdf", 2);
    const QStringList walkPages = pagesOf(walk);
    EXPECT_EQ(walkPages.size() - 1, 4) << "8 steps, two a page";
    ExpectLegibleKeys(walk, {"20", "30", "40", "50", "60", "70", "80"}, 7);
    const QString last = walkPages[3].simplified();
    EXPECT_TRUE(last.contains(QStringLiteral("Результат обхода в ширину: 50 30 70 20 40 60 80")))
        << last.toStdString();
    EXPECT_TRUE(last.contains(QStringLiteral("Очередь пуста"))) << last.toStdString();
    EXPECT_TRUE(walkPages[1].simplified().contains(QStringLiteral("Очередь: 70 20 40")))
        << walkPages[1].toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The worksheet of delete 50: the steps with no node marked and no sentence, lines to write
// on, and the answer key on the last page: each step's marks and sentence.
TEST_F(Handouts, WorksheetLeavesBlanksAndEndsWithTheAnswers)
{
    loadKeys({50, 30, 20, 40, 35, 38, 70, 60});
    choose(Delete);
    typeKey(QStringLiteral("50"));
    next();
    const QString pdf = saveHandout("worksheet.pdf", 2, false, true);
    const QStringList pages = pagesOf(pdf);
    ASSERT_EQ(pages.size() - 1, 4) << "5 steps on 3 pages, then the answers";
    for (int n = 0; n < 3; ++n) {
        const QString page = pages[n].simplified();
        EXPECT_TRUE(page.contains(QStringLiteral("Удалить: ключ 50 — рабочий лист")));
        EXPECT_TRUE(page.contains(QStringLiteral("Что делает шаг:"))) << page.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("Удаляем 50"))) << page.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("Поддерево узла"))) << page.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("Ключ 50 удалён"))) << page.toStdString();
        const QImage image = PdfPageImage(pdf, n + 1, 100);
        EXPECT_TRUE(CirclesFilled(image, Red, 3).empty()) << "no node marked, page " << n + 1;
        EXPECT_TRUE(CirclesFilled(image, Green, 3).empty()) << "no node marked, page " << n + 1;
        EXPECT_FALSE(CirclesFilled(image, Silver, 10).empty());
    }
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Фамилия, имя:")));
    const QString answers = pages[3].simplified();
    EXPECT_TRUE(answers.contains(QStringLiteral("Ответы"))) << answers.toStdString();
    for (const char *words : {"Шаг 0 из 4", "Без отметок", "Шаг 1 из 4", "Двойное кольцо: 50",
                              "Удаляем 50: 50 = 50", "Поддерево узла 50", "Толстый контур: 50, 30",
                              "Толстый контур: 50, 40", "Ключ 50 удалён из дерева"})
        EXPECT_TRUE(answers.contains(QString::fromUtf8(words))) << words << "\n"
                                                                << answers.toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Every text of the pages fits the box the core gives it, in the fonts the PDF prints it in:
// the handout and the worksheet of delete 50 and of the level-order walk, on every
// arrangement of the pages, in both languages' longest words.
TEST(HandoutTexts, FitTheirBoxes)
{
    struct Row
    {
        std::vector<std::int32_t> keys;
        Operation operation;
        const char *key;
    };
    QBuffer nowhere;
    nowhere.open(QIODevice::WriteOnly);
    QPdfWriter device(&nowhere);
    device.setResolution(300);
    for (const Row &row : {Row{{50, 30, 20, 40, 35, 38, 70, 60}, Operation::Delete, "50"},
                           Row{{50, 30, 70, 20, 40, 60, 80}, Operation::LevelOrderWalk, ""}}) {
        Lesson lesson;
        lesson.CreateFromKeys(row.keys);
        lesson.ChooseAction(row.operation);
        lesson.EditKey(row.key);
        lesson.Next();
        const Handout handout = MakeHandout(lesson);
        for (const HandoutKind kind : {HandoutKind::Handout, HandoutKind::Worksheet})
            for (const bool landscape : {false, true})
                for (int perPage = 2; perPage <= 4; ++perPage)
                    for (const PaperPage &page :
                         LayOutHandout(handout, {perPage, landscape, kind}).pages)
                        for (const PaperText &text : page.texts) {
                            const QFontMetricsF metrics(HandoutFont(text.font), &device);
                            const double dots = 300 / 25.4;
                            const QRectF needed = metrics.boundingRect(
                                QRectF(0, 0, text.box.width * dots, 1e6), Qt::TextWordWrap,
                                QString::fromStdString(text.text));
                            EXPECT_LE(needed.height(), text.box.height * dots + 0.5) << text.text;
                            EXPECT_LE(needed.width(), text.box.width * dots + 0.5) << text.text;
                        }
    }
}

} // namespace
