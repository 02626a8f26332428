#include "LessonLink.h"
#include "LessonPage.h"
#include "MainWindowFixture.h"
#include "RandomTree.h"
#include "TNode.h"
#include "TreeFile.h"
#include "TreeShape.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The output of a poppler tool run on a file, e.g. pdftotext's text, one form feed a page.
QString popplerOutput(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2")
            .arg(tool, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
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
        EXPECT_EQ(errors,
                  QStringList{QStringLiteral("Строка 1: «x» — не число. Дерево не изменено.")});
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
        EXPECT_EQ(errors, QStringList{QStringLiteral("Строка %1: «oops» — не число. "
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

    QString saveHandout(int filter)
    {
        const QString file = path(filter == 0 ? "portrait.pdf" : "landscape.pdf");
        QFile::remove(file);
        nextSaveFile = file;
        nextSaveFilter = filter;
        menuItem("N16")->trigger();
        return file;
    }
};

// A handout of a run of 6 steps: a page for the tree before it and one for each step, each
// with «Шаг k из 6», its sentence and the pseudocode; A4 both ways; the pictures as vectors.
TEST_F(Handouts, PdfHasAPageForEveryStepOfTheRun)
{
    EXPECT_FALSE(menuItem("N16")->isEnabled()) << "no run yet";
    prepareFind();
    ASSERT_TRUE(menuItem("N16")->isEnabled());
    const QString portrait = saveHandout(0);
    EXPECT_EQ(saveFilters.size(), 2);
    ASSERT_TRUE(QFile::exists(portrait));
    EXPECT_TRUE(contents(portrait).startsWith("%PDF-"));

    const QString text =
        popplerOutput(QStringLiteral("pdftotext"), {portrait, QStringLiteral("-")});
    EXPECT_EQ(text.count(u'\f'), 7) << text.toStdString();
    const QStringList pages = text.split(u'\f');
    for (int step = 0; step <= 6; ++step) {
        const QString page = pages.value(step);
        EXPECT_TRUE(page.contains(QStringLiteral("Шаг %1 из 6").arg(step))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("Найти: ключ 42"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("45"))) << "the picture's keys as text";
    }
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Дерево перед началом операции")))
        << pages[0].toStdString();
    EXPECT_TRUE(pages[6].contains(QStringLiteral("▶"))) << "the line carried out";

    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {portrait});
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           7"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts (A4)"))) << info.toStdString();
    const QString images =
        popplerOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), portrait});
    EXPECT_EQ(images.split(u'\n', Qt::SkipEmptyParts).size(), 2) << "no raster image:\n"
                                                                 << images.toStdString();

    const QString landscape = saveHandout(1);
    EXPECT_TRUE(popplerOutput(QStringLiteral("pdfinfo"), {landscape})
                    .contains(QStringLiteral("842 x 595 pts (A4)")));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
