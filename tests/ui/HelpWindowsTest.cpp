/*
 * Checks the two help dialogs through their real widgets, with simulated clicks and keys: TForm3,
 * whose memo shows Readme.txt, and TForm2, which holds fixed labels. The fixture makes a temporary
 * folder the working directory, so what a test puts there is what TForm3 finds. The file has to be
 * in place before the window is shown, because showing is what reads it. Modal behaviour goes
 * through modalShowingEndsBy, which acts from inside exec(), while focus and drawing are checked
 * after showActive.
 */
#include "Help1.h"
#include "Help2.h"
#include "HelpWindowParts.h"
#include "ProgramLook.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Readable failure output for texts and lists of texts.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Every test runs in an empty working directory of its own, where it may put a "Readme.txt".
class HelpWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Read before the switch below, since afterwards the old directory could no longer be
        // asked for.
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
    }
    // Leaves the folder before the fixture's destruction deletes it, as some platforms refuse to
    // remove a process's current directory. It also undoes a directory change made by a test
    // itself.
    void TearDown() override { QDir::setCurrent(previous); }

    // Writes the bytes exactly as given: without QIODevice::Text no line end is translated, and
    // the caller chooses the encoding. A failed ASSERT here returns from this helper only, so the
    // calling test is marked failed but runs on.
    void writeReadme(const std::string &bytes)
    {
        QFile file(folder.filePath(QStringLiteral("Readme.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    }

    QTemporaryDir folder;
    QString previous;
};

// The memo's lines as the user sees them, one per paragraph; an empty memo has none.
QStringList memoLines(const TForm3 &form)
{
    const QString text = Memo1(form)->toPlainText();
    // Splitting an empty string would give one empty line, not none, hence the separate case.
    // "a\nb" gives two lines.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// Shows the dialog modally, lets `act` close it from inside the modal loop, and tells whether
// the modal showing ended through it. A guard ends a loop that `act` failed to end.
bool modalShowingEndsBy(QDialog &dialog, const std::function<void()> &act)
{
    // Must differ from the results QDialog itself gives, Rejected (0) and Accepted (1), so that a
    // timeout can be told from a real close.
    constexpr int guard = 42;
    bool wasModal = false;
    // A zero timer cannot fire before an event loop runs, so this runs inside exec(), when the
    // dialog is already up. Capturing locals by reference works because exec() does not return
    // before the dialog ends.
    QTimer::singleShot(0, &dialog, [&] {
        wasModal = QApplication::activeModalWidget() == &dialog && dialog.isVisible();
        act();
    });
    // This timer may still be pending when the function returns. With the dialog as its context,
    // Qt drops it once the dialog is destroyed.
    QTimer::singleShot(10000, &dialog, [&] { dialog.done(guard); });
    const int result = dialog.exec();
    // All three must hold: `act` found the dialog modal and visible, the result is not the
    // guard's, and the dialog is hidden again.
    return wasModal && result != guard && !dialog.isVisible();
}

// Focus checks need this wait: QApplication::focusWidget() is null until one of the program's
// windows is active.
void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST_F(HelpWindows, NoReadableReadmeGivesEmptyMemoAndNoError)
{
    struct Row
    {
        const char *name;
        std::function<void()> prepare;
    };
    // In the last row the name exists but cannot be read as a file, which has to look the same as
    // a missing one.
    const std::vector<Row> rows = {
        {"no file", [] {}},
        {"empty file", [this] { writeReadme(""); }},
        {"a folder of that name", [this] { ASSERT_TRUE(QDir(folder.path()).mkdir("Readme.txt")); }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Clears what the row before left, be it a file or an empty folder; the call that does not
        // apply just returns false. Without this, mkdir in the last row would fail on the file of
        // the second.
        QFile::remove(QStringLiteral("Readme.txt"));
        QDir().rmdir(QStringLiteral("Readme.txt"));
        row.prepare();
        TForm3 form;
        EXPECT_TRUE(memoLines(form).isEmpty());
        // Starts false so that the check below also fails if the lambda never runs.
        bool emptyWhileOpen = false;
        EXPECT_TRUE(modalShowingEndsBy(form, [&] {
            emptyWhileOpen = memoLines(form).isEmpty();
            QTest::mouseClick(Button1(form), Qt::LeftButton);
        }));
        EXPECT_TRUE(emptyWhileOpen);
    }
}

TEST_F(HelpWindows, ReadmeFillsMemoLineByLine)
{
    // "Помощь" in Windows-1251, an empty first line, empty lines inside, mixed line ends,
    // and a line end after the last line.
    writeReadme("\r\n\xCF\xEE\xEC\xEE\xF9\xFC\r\n\r\nthird line\n\nlast\r\n");
    TForm3 form;
    form.show();
    const QStringList expected = {QString(), QStringLiteral("Помощь"),
                                  QString(), QStringLiteral("third line"),
                                  QString(), QStringLiteral("last")};
    EXPECT_EQ(memoLines(form), expected);
    // toPlainText() turns line separators inside a paragraph into '\n' too, so the list alone
    // cannot prove separate paragraphs. The block count does: six, with no seventh after the final
    // line end.
    EXPECT_EQ(Memo1(form)->document()->blockCount(), expected.size());
}

// The text is read when the window opens, each time, and not before: a changed or removed
// file shows as it is then.
TEST_F(HelpWindows, ReadmeIsReadEachTimeTheWindowOpens)
{
    // Built before the file exists, so a text read in the constructor would leave the memo empty
    // and fail the first check.
    TForm3 form;
    writeReadme("first\r\nsecond\r\n");
    QStringList whileOpen;
    const auto readAndClose = [&] {
        // Taken before the click, while the window is still open.
        whileOpen = memoLines(form);
        QTest::mouseClick(Button1(form), Qt::LeftButton);
    };
    EXPECT_TRUE(modalShowingEndsBy(form, readAndClose));
    EXPECT_EQ(whileOpen, QStringList({QStringLiteral("first"), QStringLiteral("second")}));

    writeReadme("changed\r\n");
    EXPECT_TRUE(modalShowingEndsBy(form, readAndClose));
    EXPECT_EQ(whileOpen, QStringList{QStringLiteral("changed")});

    ASSERT_TRUE(QFile::remove(QStringLiteral("Readme.txt")));
    EXPECT_TRUE(modalShowingEndsBy(form, readAndClose));
    // The list still holds "changed" from the showing before, so it is empty only if the memo was
    // read anew.
    EXPECT_EQ(whileOpen, QStringList());
}

// Of a help file of 20 MB, the first MiB is shown, then a line that says the rest is not.
TEST_F(HelpWindows, LargeReadmeShowsItsFirstMebibyte)
{
    // 99 letters and a line end make 100 bytes a line, which keeps the sums below simple.
    std::string line(99, 'a');
    line += '\n';
    std::string text;
    text.reserve(20'000'000);
    while (text.size() < 20'000'000)
        text += line;
    writeReadme(text);
    TForm3 form;
    showActive(form);
    const QStringList lines = memoLines(form);
    // 1 MiB is 1048576 bytes: 10485 whole lines, then 76 letters of the next one, then the notice,
    // 10487 in all.
    ASSERT_EQ(lines.size(), (1 << 20) / 100 + 2); // whole lines, a part of one, the notice
    EXPECT_EQ(lines.front(), QString(99, u'a'));
    EXPECT_EQ(lines[lines.size() - 2], QString((1 << 20) % 100, u'a'));
    EXPECT_EQ(lines.back(), QStringLiteral("[Дальше текст не показан: справка длиннее 1 МБ.]"));
}

TEST_F(HelpWindows, LongLineWrapsAtMemoWidth)
{
    std::string longLine;
    for (int i = 0; i < 40; ++i)
        longLine += "word ";
    writeReadme(longLine + "\r\nshort\r\n");
    TForm3 form;
    showActive(form);
    const QTextBlock first = Memo1(form)->document()->firstBlock();
    ASSERT_NE(first.layout(), nullptr);
    // A layout's line count is of lines on screen: the 200 characters are one paragraph but must
    // take several.
    EXPECT_GT(first.layout()->lineCount(), 1);
    for (int i = 0; i < first.layout()->lineCount(); ++i)
        EXPECT_LE(first.layout()->lineAt(i).naturalTextWidth(), Memo1(form)->viewport()->width());
    EXPECT_EQ(Memo1(form)->horizontalScrollBar()->maximum(), 0);
    // Wrapping is display only and adds no line breaks to the text.
    EXPECT_EQ(memoLines(form).size(), 2);
}

TEST_F(HelpWindows, CaretScrollsTheTextWithoutScrollBars)
{
    std::string text;
    for (int i = 1; i <= 100; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    writeReadme(text);
    TForm3 form;
    showActive(form);
    // The bar is hidden but still holds the scroll position, so its value tells how far the text
    // has moved.
    QScrollBar *lines = Memo1(form)->verticalScrollBar();
    EXPECT_FALSE(lines->isVisible());
    EXPECT_FALSE(Memo1(form)->horizontalScrollBar()->isVisible());
    EXPECT_EQ(lines->value(), 0);

    // The button has the focus first, the memo next.
    EXPECT_EQ(QApplication::focusWidget(), Button1(form));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Memo1(form));

    // The caret stays in view wherever the keys take it.
    const auto caretInView = [&] {
        // cursorRect() is in viewport coordinates, so it is compared with the viewport's rectangle
        // and not the memo's.
        return Memo1(form)->viewport()->rect().contains(Memo1(form)->cursorRect());
    };
    // 60 lines cannot fit in a memo 353 pixels high, so the caret forces a scroll. Each line is
    // too short to wrap, so one key press moves one paragraph.
    for (int i = 0; i < 60; ++i)
        QTest::keyClick(Memo1(form), Qt::Key_Down);
    EXPECT_EQ(Memo1(form)->textCursor().blockNumber(), 60);
    EXPECT_GT(lines->value(), 0);
    EXPECT_TRUE(caretInView());
    QTest::keyClick(Memo1(form), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Memo1(form)->textCursor().blockNumber(), 99);
    EXPECT_TRUE(caretInView());
    QTest::keyClick(Memo1(form), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(lines->value(), 0);
    EXPECT_TRUE(caretInView());
    EXPECT_EQ(memoLines(form).size(), 100);
}

TEST_F(HelpWindows, HelpWindowLayout)
{
    TForm3 form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Помощь"));
    EXPECT_EQ(form.size(), QSize(379, 424));
    // Equal limits mean that the user cannot resize the window.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.pos(), QPoint(443, 174));
    EXPECT_EQ(Button1(form)->geometry(), QRect(152, 392, 75, 25));
    EXPECT_EQ(Memo1(form)->geometry(), QRect(16, 24, 345, 353));
    // The two windows' captions look alike but use different alphabets, so the code points are
    // spelled out to keep a mix-up visible.
    EXPECT_EQ(Button1(form)->text(), QString::fromUtf16(u"\u004F\u004B")); // Latin O, K
    EXPECT_TRUE(Memo1(form)->isReadOnly());
    EXPECT_EQ(Memo1(form)->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

TEST_F(HelpWindows, AboutWindowLayout)
{
    TForm2 form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(form.size(), QSize(343, 133));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.pos(), QPoint(402, 568));
    EXPECT_EQ(Button1(form)->geometry(), QRect(136, 96, 65, 25));
    EXPECT_EQ(Button1(form)->text(), QString::fromUtf16(u"\u041E\u041A")); // Cyrillic О, К

    EXPECT_EQ(StaticText1(form)->text(), QStringLiteral("Кронолис "));
    EXPECT_TRUE(StaticText1(form)->font().bold());
    // Listed from top to bottom: StaticText4 stands above StaticText3, at 48 against 72.
    const std::vector<std::pair<QLabel *, QRect>> texts = {
        {StaticText1(form), {8, 8, 327, 17}},
        {StaticText2(form), {8, 32, 147, 17}},
        {StaticText4(form), {40, 48, 223, 17}},
        {StaticText3(form), {40, 72, 206, 17}},
    };
    for (const auto &[label, box] : texts) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->geometry(), box);
        EXPECT_FALSE(label->text().trimmed().isEmpty());
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_FALSE(StaticText2(form)->font().bold());
    EXPECT_TRUE(StaticText4(form)->text().startsWith(QLatin1Char('(')));
    EXPECT_TRUE(StaticText4(form)->text().endsWith(QLatin1Char(')')));
    EXPECT_TRUE(StaticText3(form)->text().contains(QStringLiteral("20")));
}

TEST_F(HelpWindows, EveryTextFitsItsControl)
{
    TForm2 about;
    TForm3 help;
    const std::vector<QWidget *> controls = {StaticText1(about), StaticText2(about),
                                             StaticText4(about), StaticText3(about),
                                             Button1(about),     Button1(help)};
    for (QWidget *control : controls) {
        // Read as a property because labels and buttons share no base class with a text() of its
        // own.
        const QString text = control->property("text").toString();
        SCOPED_TRACE(text.toStdString());
        const QFontMetrics metrics(control->font());
        int room = control->width();
        // A button's caption loses the style's margin on both sides: with a margin of 4, a width
        // of 65 leaves 57.
        if (qobject_cast<QPushButton *>(control))
            room -= 2 * control->style()->pixelMetric(QStyle::PM_ButtonMargin);
        EXPECT_LE(metrics.horizontalAdvance(text), room);
        EXPECT_LE(metrics.height(), control->height());
        // Only the family is compared, since StaticText1 is bold and StaticText2 is not, so their
        // whole fonts cannot both equal one font.
        EXPECT_EQ(control->font().family(), ProgramFont().family());
    }
}

TEST_F(HelpWindows, OnlyTheCloseBoxIsInTheFrame)
{
    TForm2 about;
    TForm3 help;
    for (QDialog *dialog : std::vector<QDialog *>{&about, &help}) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        const Qt::WindowFlags flags = dialog->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
        EXPECT_FALSE(dialog->windowIcon().isNull());
        EXPECT_EQ(dialog->font(), ProgramFont());
    }
}

TEST_F(HelpWindows, ButtonAndCloseBoxEachEndTheModalShowing)
{
    TForm2 about;
    TForm3 help;
    const std::vector<std::pair<QDialog *, QPushButton *>> windows = {{&about, Button1(about)},
                                                                      {&help, Button1(help)}};
    for (const auto &[dialog, button] : windows) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        // The init-capture copies the pointer under a new name, because C++17 does not let a
        // lambda capture a structured binding directly.
        EXPECT_TRUE(
            modalShowingEndsBy(*dialog, [b = button] { QTest::mouseClick(b, Qt::LeftButton); }));
        // close() sends the same close event as the frame's close box.
        EXPECT_TRUE(modalShowingEndsBy(*dialog, [d = dialog] { d->close(); }));
        // Closing only hides: the window can be shown again.
        EXPECT_TRUE(
            modalShowingEndsBy(*dialog, [b = button] { QTest::mouseClick(b, Qt::LeftButton); }));
    }
}

TEST_F(HelpWindows, AboutTextsTakeNoFocus)
{
    TForm2 about;
    showActive(about);
    EXPECT_EQ(QApplication::focusWidget(), Button1(about));
    // Tab would move on to any label that took focus; staying on the button shows that it is the
    // only stop.
    QTest::keyClick(Button1(about), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Button1(about));
}

TEST_F(HelpWindows, MemoLooksLikeTheWindowBehindIt)
{
    TForm3 help; // no Readme.txt: the memo is empty
    showActive(help);
    const QImage picture = help.grab().toImage();
    // A point outside the memo, which starts at (16, 24). Widget and picture coordinates agree
    // only at a device pixel ratio of 1.
    const QRgb background = picture.pixel(4, 4);
    const QRect memo = Memo1(help)->geometry();
    // No border and no fill of its own: its corners and middle are the window's colour.
    for (QPoint p :
         {memo.topLeft(), memo.topRight(), memo.bottomLeft(), memo.bottomRight(), memo.center()}) {
        SCOPED_TRACE(testing::Message() << p.x() << ", " << p.y());
        EXPECT_EQ(picture.pixel(p), background);
    }
    // Ties the sampled colour to the palette; the checks above only show that the memo and the
    // window agree.
    EXPECT_EQ(QColor(background), help.palette().color(QPalette::Button));
}

TEST_F(HelpWindows, ShippedHelpTextReadsAsRussian)
{
    // Leaves the temporary folder for the program's data folder, so the real Readme.txt is read.
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(KRONOLIS_DATA_DIR)));
    TForm3 form;
    form.show();
    const QString text = Memo1(form)->toPlainText();
    ASSERT_FALSE(text.isEmpty());
    // Qt's decoders put this character where bytes do not decode. A wrong code page can decode
    // without it, so the Russian names below are checked as well.
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
    // The names of the controls and the result messages, as the program writes them.
    for (const char *name :
         {"Создать", "Загрузить", "Добавить", "Удалить", "Найти", "Инфиксный обход", "Далее",
          "Назад", "Авто", "По шагам", "Время между шагами", "Сжимать рисунок до размеров экрана",
          "Искомый элемент не найден", "Элемент с данным ключом уже содержится в дереве",
          "Удаляемый элемент в дереве не содержится", "О программе", "Выход"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(text.contains(QString::fromUtf8(name)));
    }
}

} // namespace
