#include "MainWindowFixture.h"
#include "NodeColours.h"
#include "ProgramStart.h"
#include "StoredSettings.h"
#include "TreeShape.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <random>
#include <set>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The main window with a folder to save into and to load from.
class Saving : public MainWindowTest
{
protected:
    QTemporaryDir folder;

    void SetUp() override
    {
        QSettings().clear();
        MainWindowTest::SetUp();
    }

    QString path(const char *name) const { return folder.filePath(QString::fromUtf8(name)); }

    void chooseMenuItem(const char *name) { menuItem(name)->trigger(); }

    void saveTree(const QString &file)
    {
        nextSaveFile = file;
        nextSaveFilter = 0;
        chooseMenuItem("N10");
    }
    void load(const QString &file)
    {
        nextFile = file;
        click(button("Button2"));
    }
    // Loads a tree of keys in this order, through a file.
    void loadKeys(const std::vector<int> &keys)
    {
        QFile file(path("keys.btf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (int key : keys)
            file.write(QByteArray::number(key) + ' ');
        file.close();
        load(path("keys.btf"));
    }
    // Runs `answer` on the modal window of the type once it shows, from within the event loop
    // that the window runs. It looks every 10 ms for at most 10 s, and no longer once the
    // window `during` (when given) is gone.
    template <class Window>
    void answerModal(std::function<void(Window *)> answer, QPointer<QWidget> during = {},
                     int tries = 1000)
    {
        const bool watching = !during.isNull();
        QTimer::singleShot(10, form.get(), [this, answer, during, watching, tries] {
            if (watching && during.isNull())
                return;
            if (auto *window = qobject_cast<Window *>(QApplication::activeModalWidget()))
                answer(window);
            else if (tries > 0)
                answerModal<Window>(answer, during, tries - 1);
            else
                ADD_FAILURE() << "no " << Window::staticMetaObject.className() << " showed";
        });
    }

    // Saves through the real save dialog as the user does: chooses the filter in the list of
    // file types, types the name and clicks «Сохранить», then answers the question whether to
    // replace a file, if the dialog asks it. Returns the question, empty when none was asked.
    QString saveThroughDialog(const char *item, int filter, const QString &typed,
                              QMessageBox::StandardButton answer = QMessageBox::No)
    {
        QString question;
        answerModal<QFileDialog>([&](QFileDialog *dialog) {
            auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            QTest::keyClick(types, Qt::Key_Home);
            for (int i = 0; i < filter; ++i)
                QTest::keyClick(types, Qt::Key_Down);
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            // Letters beyond ASCII come as a keyboard layout gives them: a key Qt has no name for.
            for (const QChar c : typed) {
                if (c.unicode() < 128)
                    QTest::keyClick(name, char(c.unicode()));
                else
                    QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(c),
                                        Qt::NoModifier);
            }
            auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            answerModal<QMessageBox>(
                [&question, answer, buttons](QMessageBox *box) {
                    question = box->text();
                    QTest::mouseClick(box->button(answer), Qt::LeftButton);
                    // «Нет» goes back to the dialog, to choose another name: it is cancelled.
                    if (answer == QMessageBox::No)
                        QTimer::singleShot(0, buttons, [buttons] {
                            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel),
                                              Qt::LeftButton);
                        });
                },
                dialog);
            // The button rather than Enter, which would take the name the completer offers.
            QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
        });
        chooseMenuItem(item);
        return question;
    }

    // The tree in the window as the picture shows it, found by choosing the walk: the keys in
    // order, and the picture of the whole tree with nothing marked.
    QImage treeShown()
    {
        choose(Insert);
        choose(Find); // a fresh draw of the live tree, nothing marked
        return shown(QRect(QPoint(0, 0), shownSize().boundedTo(QSize(2000, 1000))));
    }
};

// Random trees saved and loaded again are the same trees: the same picture, and saved again,
// the same keys in pre-order, which fix a search tree's shape.
TEST_F(Saving, SavedTreeLoadsAsTheSameTree)
{
    std::mt19937 random(17);
    for (int round = 0; round < 12; ++round) {
        std::vector<int> keys(197);
        std::iota(keys.begin(), keys.end(), -98);
        std::shuffle(keys.begin(), keys.end(), random);
        keys.resize(std::min(keys.size(), std::size_t(1 + round * 16)));
        loadKeys(keys);
        const QImage before = treeShown();
        saveTree(path("saved.btf"));
        ASSERT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
        click(button("Button1")); // an empty tree in between
        load(path("saved.btf"));
        EXPECT_EQ(treeShown(), before) << "round " << round << ", " << keys.size() << " keys";
        saveTree(path("again.btf"));
        EXPECT_EQ(contents(path("again.btf")), contents(path("saved.btf")));
        EXPECT_EQ(contents(path("saved.btf")).count(' ') + contents(path("saved.btf")).count('\n'),
                  qsizetype(keys.size()));
    }
}

TEST_F(Saving, EmptyTreeSavesAnEmptyFile)
{
    click(button("Button1"));
    saveTree(path("empty.btf"));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(QFile::exists(path("empty.btf")));
    EXPECT_EQ(contents(path("empty.btf")), QByteArray());
}

// Keys a tree file cannot hold: the tree is not saved, rather than saved without them.
TEST_F(Saving, TreeWithKeysBeyondTheFilesRangeIsNotSaved)
{
    buildTree({5, 99, -99});
    saveTree(path("tree.btf"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0],
              QStringLiteral("Дерево не сохранено: файлы деревьев хранят ключи от -98 до 98, "
                             "а в нём есть -99 и 99. Удалите этот ключ и сохраните снова."));
    EXPECT_FALSE(QFile::exists(path("tree.btf")));
    EXPECT_EQ(chooserCalls, 0) << "refused before a file is chosen";
}

// Saves that fail show what went wrong and where, and leave the old file whole.
TEST_F(Saving, FailedSavesShowTheErrorAndKeepTheOldFile)
{
    buildTree({50, 30});
    QFile old(path("tree.btf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("7 8 9\n");
    old.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.btf")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), path("full.btf")));

    saveTree(path("folder.btf"));
    saveTree(path("full.btf"));
    saveTree(path("no such folder/tree.btf"));
    const QString f = QDir::toNativeSeparators(folder.path());
    EXPECT_EQ(
        errors,
        (QStringList{
            QStringLiteral("Не удалось сохранить «%1/folder.btf»: под этим именем уже есть папка.")
                .arg(f),
            QStringLiteral("Не удалось сохранить «%1/full.btf»: это не обычный файл.").arg(f),
            QStringLiteral(
                "Не удалось сохранить «%1/no such folder/tree.btf»: папки «%1/no such folder» нет.")
                .arg(f)}));
    EXPECT_EQ(contents(path("tree.btf")), QByteArray("7 8 9\n"));
    EXPECT_EQ(QFile::symLinkTarget(path("full.btf")), QStringLiteral("/dev/full"));

    saveTree(path("tree.btf"));
    EXPECT_EQ(contents(path("tree.btf")), QByteArray("50 30\n"));
}

TEST_F(Saving, DialogsOpenInTheFolderLastUsed)
{
    // At first, the examples' folder when the working folder holds one.
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(KRONOLIS_SOURCE_DIR "/data")));
    load(QString());
    EXPECT_EQ(chooserFolder, QDir::current().filePath(QStringLiteral("examples")));
    ASSERT_TRUE(QDir::setCurrent(working));

    QTemporaryDir other;
    loadKeys({5, 3}); // from `folder`
    saveTree(other.filePath(QStringLiteral("t.btf")));
    EXPECT_EQ(QDir(chooserFolder).canonicalPath(), QDir(folder.path()).canonicalPath())
        << "where the load was";
    nextSaveFile.clear();
    chooseMenuItem("N11");
    EXPECT_EQ(QFileInfo(chooserFolder).dir().canonicalPath(), QDir(other.path()).canonicalPath())
        << "where the save was";
    EXPECT_EQ(QFileInfo(chooserFolder).fileName(), QStringLiteral("урок"))
        << "the lesson's name, the filter giving the extension";

    // Kept for the next run.
    form.reset();
    form = std::make_unique<TForm1>();
    form->show();
    load(QString());
    EXPECT_EQ(QDir(chooserFolder).canonicalPath(), QDir(other.path()).canonicalPath());
}

// The picture as PNG is the natural view pixel for pixel; as SVG, one circle and one text per
// key, where the picture puts them.
TEST_F(Saving, PictureAsPngAndSvg)
{
    loadKeys({50, 30, 70, 20, 40, 60, 80, 10, 5, 1});
    choose(Find);
    typeKey(QStringLiteral("1"));
    for (int press = 0; press < 4; ++press)
        next();
    nextSaveFile = path("picture.png");
    nextSaveFilter = 0;
    chooseMenuItem("N11");
    EXPECT_EQ(saveFilters, (QStringList{QStringLiteral("Рисунок PNG (*.png)"),
                                        QStringLiteral("Рисунок SVG (*.svg)")}));
    const QImage png(path("picture.png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32),
              shown().convertToFormat(QImage::Format_RGB32));

    nextSaveFile = path("picture.svg");
    nextSaveFilter = 1;
    chooseMenuItem("N11");
    QXmlStreamReader svg(contents(path("picture.svg")));
    std::set<std::pair<int, int>> circles;
    std::vector<QString> texts;
    while (!svg.atEnd()) {
        svg.readNext();
        if (svg.isStartElement() && svg.name() == QLatin1String("circle"))
            circles.insert({svg.attributes().value(QLatin1String("cx")).toInt(),
                            svg.attributes().value(QLatin1String("cy")).toInt()});
        if (svg.isStartElement() && svg.name() == QLatin1String("text"))
            texts.push_back(svg.readElementText());
    }
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_EQ(circles.size(), 10u);
    EXPECT_EQ(texts.size(), 10u);
    for (const auto &[x, y] : circles)
        EXPECT_TRUE(HasColour(shown(), x - 10, y, Silver) || HasColour(shown(), x - 10, y, Red))
            << x << ", " << y;
}

// What the save dialog asks before it replaces the file.
QString replaceQuestion(const char *file)
{
    return QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
        .arg(QString::fromUtf8(file));
}

bool isPng(const QByteArray &bytes)
{
    return bytes.startsWith("\x89PNG\r\n");
}

bool isSvg(const QByteArray &bytes)
{
    return bytes.contains("<svg");
}

// The dialog adds the filter's extension to a name typed without one before it asks whether
// to replace a file: the file it asks about is the file written, and «Нет» writes nothing.
TEST_F(Saving, ReplaceQuestionNamesTheFileWritten)
{
    buildTree({50, 30});
    for (const char *name : {"victim.btf", "precious.png", "precious.svg"}) {
        QFile old(path(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old\n");
    }
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), path("full.btf")));
    QSettings().setValue(StoredSettings::Key(Setting::Folder), folder.path());
    useRealSaveDialog();

    const struct
    {
        const char *item;
        int filter;
        const char *typed;
        QMessageBox::StandardButton answer;
        const char *asked;   // the file the question names, none when null
        const char *written; // the file the tree is written to, none when null
    } rows[] = {
        {"N10", 0, "victim", QMessageBox::No, "victim.btf", nullptr},
        {"N10", 0, "victim.btf", QMessageBox::No, "victim.btf", nullptr},
        {"N10", 0, "fresh", QMessageBox::No, nullptr, "fresh.btf"},
        {"N10", 0, "dot.", QMessageBox::No, nullptr, "dot."}, // the dot ends the name
        {"N11", 0, "precious", QMessageBox::No, "precious.png", nullptr},
        {"N11", 1, "precious", QMessageBox::No, "precious.svg", nullptr},
        {"N10", 0, "victim", QMessageBox::Yes, "victim.btf", "victim.btf"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        const QString asked =
            saveThroughDialog(row.item, row.filter, QString::fromUtf8(row.typed), row.answer);
        EXPECT_EQ(asked, row.asked ? replaceQuestion(row.asked) : QString());
        if (row.written) {
            EXPECT_EQ(contents(path(row.written)), QByteArray("50 30\n"));
        }
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
    }
    EXPECT_EQ(contents(path("victim.btf")), QByteArray("50 30\n"));
    EXPECT_EQ(contents(path("precious.png")), QByteArray("old\n"));
    EXPECT_EQ(contents(path("precious.svg")), QByteArray("old\n"));
    EXPECT_EQ(contents(path("dot.")), QByteArray("50 30\n"));
    EXPECT_EQ(QDir(folder.path())
                  .entryList({QStringLiteral("victim"), QStringLiteral("dot..btf"),
                              QStringLiteral("precious"), QStringLiteral("fresh")}),
              QStringList());

    // A name that stands for a device: asked about and answered «Да», the save fails as any
    // save to a device does, and the device stays.
    EXPECT_EQ(saveThroughDialog("N10", 0, QStringLiteral("full"), QMessageBox::Yes),
              replaceQuestion("full.btf"));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Не удалось сохранить «%1»: это не обычный файл.")
                                      .arg(QDir::toNativeSeparators(path("full.btf")))});
    EXPECT_EQ(QFile::symLinkTarget(path("full.btf")), QStringLiteral("/dev/full"));
}

// A name typed with a picture's extension chooses the format, whatever the filter; without
// one, the filter chooses.
TEST_F(Saving, TypedExtensionChoosesThePictureFormat)
{
    buildTree({50, 30, 70});
    QSettings().setValue(StoredSettings::Key(Setting::Folder), folder.path());
    useRealSaveDialog();
    const struct
    {
        int filter; // 0 PNG, 1 SVG
        const char *typed;
        const char *written;
        bool svg;
    } rows[] = {
        {0, "typed.svg", "typed.svg", true}, {1, "typed2.png", "typed2.png", false},
        {0, "upper.SVG", "upper.SVG", true}, {1, "plain", "plain.svg", true},
        {0, "plain", "plain.png", false},    {1, "other.txt", "other.txt", true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(saveThroughDialog("N11", row.filter, QString::fromUtf8(row.typed)), QString());
        const QByteArray bytes = contents(path(row.written));
        EXPECT_EQ(isSvg(bytes), row.svg);
        EXPECT_EQ(isPng(bytes), !row.svg);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
}

// A save into a folder that is not there, or a remembered folder removed since, does not
// become the folder the next dialog opens in.
TEST_F(Saving, OnlyFoldersThatExistAreRemembered)
{
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(KRONOLIS_SOURCE_DIR "/data")));
    const QString examples = QDir::current().filePath(QStringLiteral("examples"));
    loadKeys({5, 3});
    saveTree(path("no such folder/tree.btf"));
    ASSERT_EQ(errors.size(), 1);
    load(QString());
    EXPECT_EQ(chooserFolder, folder.path());

    auto other = std::make_unique<QTemporaryDir>();
    saveTree(QDir(other->path()).filePath(QStringLiteral("t.btf")));
    load(QString());
    EXPECT_EQ(chooserFolder, other->path());
    other.reset();
    load(QString());
    EXPECT_EQ(chooserFolder, examples);
    ASSERT_TRUE(QDir::setCurrent(working));
}

// A name too long for its folder (130 Cyrillic letters take 260 bytes): the error box shows
// the whole of it, wrapped, so that the extension that made it too long is seen.
TEST_F(Saving, ErrorBoxShowsALongNameWhole)
{
    buildTree({5});
    QSettings().setValue(StoredSettings::Key(Setting::Folder), folder.path());
    useRealSaveDialog();
    useRealErrorBox();
    const QString typed(130, u'д');
    const QString expected =
        QStringLiteral("Не удалось сохранить «%1.btf»: слишком длинное имя файла.")
            .arg(QDir::toNativeSeparators(folder.filePath(typed)));
    bool shown = false;
    answerModal<QMessageBox>([&](QMessageBox *box) {
        shown = true;
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().remove(QChar(0x200B)), expected);
        const QRect room = label->contentsRect();
        const QRect needed =
            label->fontMetrics().boundingRect(room, Qt::TextWordWrap, label->text());
        EXPECT_LE(needed.width(), room.width());
        EXPECT_LE(needed.height(), room.height());
        EXPECT_LE(label->mapTo(box, room.bottomRight()).x(), box->width());
        EXPECT_TRUE(box->screen()->availableGeometry().contains(box->frameGeometry()));
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    saveThroughDialog("N10", 0, typed);
    EXPECT_TRUE(shown);
}

// The menu items have the usual shortcuts, and Ctrl+O opens the file dialog.
TEST_F(Saving, MenuShortcuts)
{
    EXPECT_EQ(menuItem("N5")->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(menuItem("N10")->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(menuItem("N6")->shortcut(), QKeySequence(QKeySequence::Quit));
    EXPECT_EQ(menuItem("N3")->shortcut(), QKeySequence(QKeySequence::HelpContents));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(chooserCalls, 1);
}

// Qt's own texts are in Russian, as the program's.
TEST_F(Saving, QtsOwnTextsAreRussian)
{
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
}

// A tree file named on the command line, by its path or by its URL, loads as «Загрузить» would.
TEST_F(Saving, FileGivenAtStart)
{
    QFile good(path("good.btf"));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write("50 30 70\n");
    good.close();
    QFile bad(path("bad.btf"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("5 abc\n");
    bad.close();

    const struct
    {
        QString file;
        QString error;
    } rows[] = {
        {path("good.btf"), {}},
        {path("bad.btf"), QStringLiteral("Invalid numeric input.")},
        {path("missing.btf"), QStringLiteral("File not found.")},
        {QUrl::fromLocalFile(path("good.btf")).toString(), {}},
        {QStringLiteral("file://localhost") + path("good.btf"), {}},
        {QUrl::fromLocalFile(path("a tree #1.btf")).toString(QUrl::FullyEncoded), {}},
    };
    ASSERT_TRUE(QFile::copy(path("good.btf"), path("a tree #1.btf")));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.file.toStdString());
        errors.clear();
        form = std::make_unique<TForm1>();
        StartProgram(*form, TreeFileFromCommandLine({QStringLiteral("kronolis"), row.file}));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY_WITH_TIMEOUT(actions()->isEnabled(), 2000);
        EXPECT_EQ(errors, row.error.isEmpty() ? QStringList() : QStringList{row.error});
        EXPECT_TRUE(HasColour(shown(), 412 - 10, 30, row.error.isEmpty() ? Silver : White));
        EXPECT_FALSE(button("Button3")->isEnabled());
    }
}

} // namespace
