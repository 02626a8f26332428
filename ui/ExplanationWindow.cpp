/*
 * Shows one explanation at a time in a tool window whose labels are built once and refilled. The
 * constructor fixes the order of the parts from top to bottom; Show then writes the texts, hides
 * the optional parts that are empty, adds code lines when there are too few, and finally keeps the
 * grown frame on the screen. The member placed runs through the positioning code: it records where
 * the program put the window, so a differing pos() means that the user moved it. The destructor
 * uses that difference to decide whether the position is stored.
 */
#include "ExplanationWindow.h"

#include "Explanation.h"
#include "ProgramLook.h"
#include "StepLook.h"
#include "StoredSettings.h"
#include "TreePicture.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The style hint lets Qt choose another fixed-width font where this family is not installed, so
// that indented pseudocode keeps its columns.
QFont codeFont()
{
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(12);
    return font;
}

} // namespace

ExplanationWindow::ExplanationWindow(QWidget *mainWindow) : QWidget(mainWindow, Qt::Tool)
{
    setObjectName(QStringLiteral("Explanations"));
    setWindowTitle(tr("Пояснения"));
    setFont(ProgramFont());
    UseButtonFaceBackground(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(6);
    auto *top = new QHBoxLayout;
    progress = new QLabel(this);
    progress->setObjectName(QStringLiteral("Progress"));
    comparisons = new QLabel(this);
    comparisons->setObjectName(QStringLiteral("Comparisons"));
    QFont bold = progress->font();
    bold.setBold(true);
    progress->setFont(bold);
    top->addWidget(progress);
    top->addStretch();
    top->addWidget(comparisons);
    layout->addLayout(top);
    task = addLabel("Task", layout);
    task->setFont(bold);

    code = new QWidget(this);
    code->setObjectName(QStringLiteral("Code"));
    // A plain child widget does not fill its own background unless told to, so the white set in
    // the palette below would not show without this.
    code->setAutoFillBackground(true);
    QPalette paper = code->palette();
    paper.setColor(QPalette::Window, Qt::white);
    code->setPalette(paper);
    codeLayout = new QVBoxLayout(code);
    codeLayout->setContentsMargins(6, 6, 6, 6);
    codeLayout->setSpacing(0);
    layout->addWidget(code);

    sentence = addLabel("Sentence", layout);
    QFont larger = sentence->font();
    larger.setPixelSize(13);
    sentence->setFont(larger);
    // The verdict on the last answer stands above the question asked next, and once a task is
    // done, beside the button that goes on.
    auto *verdictRow = new QHBoxLayout;
    layout->addLayout(verdictRow);
    verdict = addLabel("Verdict", verdictRow);
    verdict->setFont(larger);
    // The verdict takes all the spare width of the row, and the button keeps its natural size at
    // the right.
    verdictRow->setStretchFactor(verdict, 1);
    nextTaskButton = new QPushButton(this);
    nextTaskButton->setObjectName(QStringLiteral("NextTask"));
    nextTaskButton->hide();
    verdictRow->addWidget(nextTaskButton, 0, Qt::AlignTop);
    // Signal to signal: the window only passes the click on, and whoever listens decides what
    // comes next.
    connect(nextTaskButton, &QPushButton::clicked, this, &ExplanationWindow::nextTask);
    question = addLabel("Question", layout);
    QFont largerBold = larger;
    largerBold.setBold(true);
    question->setFont(largerBold);
    score = addLabel("Score", layout);
    interval = addLabel("Interval", layout);
    queue = addLabel("Queue", layout);
    result = addLabel("Result", layout);
    result->setFont(bold);
    taskScores = addLabel("TaskScores", layout);
    hint = addLabel("Hint", layout);
    layout->addStretch();

    // Wide enough for the longest line of pseudocode; long sentences wrap.
    setMinimumWidth(490);
    resize(490, 280);
}

std::optional<QPoint> ExplanationWindow::SavedPosition()
{
    const QVariant saved = StoredSettings::Value(Setting::ExplanationsPosition);
    // An invalid value, or one of a kind that is not a point, counts as no saved place.
    if (!saved.canConvert<QPoint>())
        return std::nullopt;
    return saved.toPoint();
}

// Writes or clears the saved position by comparing three places. Put at a saved (100, 50) and left
// there, the window changes nothing; dragged to (300, 80), it stores that; put by the program at
// some other place and left there, it removes the old entry.
ExplanationWindow::~ExplanationWindow()
{
    // A place the program chose is chosen afresh next time, for the screens there are then.
    if (pos() != placed)
        StoredSettings::SetValue(Setting::ExplanationsPosition, pos());
    else if (SavedPosition() != placed)
        StoredSettings::Remove(Setting::ExplanationsPosition);
}

// Until this is called placed is (0, 0), and a window standing anywhere else would count as moved
// by the user.
void ExplanationWindow::Place(QPoint at)
{
    move(at);
    placed = at;
}

// A label's index in codeLines is the index of the pseudocode line it shows. The object name takes
// its number before the label is added, so the first is CodeLine0.
QLabel *ExplanationWindow::addCodeLine()
{
    auto *line = new QLabel(code);
    line->setObjectName(QStringLiteral("CodeLine%1").arg(codeLines.size()));
    line->setFont(codeFont());
    // Room for the descenders of Cyrillic letters, and a little air between lines.
    line->setMinimumHeight(line->fontMetrics().boundingRect(QStringLiteral("Ру")).height() + 2);
    line->setAutoFillBackground(true);
    // With automatic detection, text holding a < could be read as markup and lose characters.
    line->setTextFormat(Qt::PlainText);
    codeLayout->addWidget(line);
    codeLines.push_back(line);
    return line;
}

// Appends the label to the layout given, so the order of the calls is the order on screen.
QLabel *ExplanationWindow::addLabel(const char *name, QBoxLayout *layout)
{
    auto *label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    return label;
}

void ExplanationWindow::Show(const Explanation &explanation)
{
    const QString title =
        explanation.operation.empty()
            ? tr("Пояснения")
            : tr("Пояснения — %1").arg(QString::fromStdString(explanation.operation));
    if (windowTitle() != title)
        setWindowTitle(title);
    progress->setText(QString::fromStdString(explanation.progress));
    comparisons->setText(QString::fromStdString(explanation.comparisons));
    code->setVisible(!explanation.pseudocode.empty());
    // Labels are reused and never removed: after an action of 6 lines, one of 9 adds 3 labels, and
    // going back to 6 hides the last 3.
    while (codeLines.size() < explanation.pseudocode.size())
        addCodeLine();
    for (int i = 0; i < int(codeLines.size()); ++i) {
        QLabel *line = codeLines[std::size_t(i)];
        const bool shown = i < int(explanation.pseudocode.size());
        // A line number outside the pseudocode, such as -1, matches no label and leaves all lines
        // unmarked.
        const bool current = i == explanation.line;
        line->setVisible(shown);
        if (!shown)
            continue;
        line->setText(
            QString::fromStdString(CodeLineShown(explanation.pseudocode[std::size_t(i)], current)));
        line->setProperty("current", current);
        // The line carried out stands on a light band with a pointer before it, so that it shows
        // without relying on colour.
        QPalette look = line->palette();
        // The colour is set for the other lines too, because a reused label may still carry the
        // band from the step before.
        look.setColor(QPalette::Window,
                      current ? TreePicture::ColourOf(CurrentLineBand) : QColor(Qt::white));
        line->setPalette(look);
    }
    sentence->setText(QString::fromStdString(explanation.sentence));
    sentence->setVisible(!explanation.sentence.empty());
    interval->setText(QString::fromStdString(explanation.interval));
    interval->setVisible(!explanation.interval.empty());
    queue->setText(QString::fromStdString(explanation.queue));
    queue->setVisible(!explanation.queue.empty());
    result->setText(QString::fromStdString(explanation.result));
    result->setVisible(!explanation.result.empty());
    hint->setText(QString::fromStdString(explanation.hint));
    hint->setVisible(!explanation.hint.empty());

    const auto show = [](QLabel *label, const std::string &text) {
        label->setText(QString::fromStdString(text));
        label->setVisible(!text.empty());
    };
    show(task, explanation.task);
    show(question, explanation.question);
    // The words tell a right answer from a wrong one; the colour only adds to them.
    show(verdict, explanation.verdict);
    const Rgb ink = explanation.verdictRight ? StepLook::RightInk : StepLook::WrongInk;
    QPalette look = verdict->palette();
    look.setColor(QPalette::WindowText, TreePicture::ColourOf(ink));
    verdict->setPalette(look);
    show(score, explanation.score);
    nextTaskButton->setText(QString::fromStdString(explanation.nextTask));
    nextTaskButton->setVisible(!explanation.nextTask.empty());
    // One row per task; an empty list joins to an empty text, which hides the label.
    QStringList scores;
    for (const std::string &line : explanation.taskScores)
        scores << QString::fromStdString(line);
    show(taskScores, scores.join(QLatin1Char('\n')).toStdString());
    // Comes last, since the height of the window depends on every text and visibility set above.
    keepOnScreen();
}

// Shifts the window after its contents have changed its size. A hidden window is left alone, and
// is fitted by the first Show that finds it visible.
void ExplanationWindow::keepOnScreen()
{
    if (!isVisible())
        return;
    // The window grows with what it shows: at once, so that its grown frame stays on screen.
    layout()->activate();
    const QRect frame = frameGeometry();
    const QPoint fitted = FittedOnScreen(frame, screen()->availableGeometry());
    if (fitted == frame.topLeft())
        return;
    // A frame reaching from y 700 to 1100 where the screen is usable down to 1000 needs a shift of
    // (0, -100).
    const QPoint shift = fitted - frame.topLeft();
    // Compared before the move, while pos() is still the old place. Without moving placed along,
    // the destructor would take this shift for the user's own choice and store it.
    if (pos() == placed)
        placed += shift; // still at the program's place, only kept on screen
    move(pos() + shift);
}

void ExplanationWindow::closeEvent(QCloseEvent *event)
{
    // The base class handles the event first, so listeners are told afterwards. Hiding the window
    // with hide() sends no close event and so does not emit closed.
    QWidget::closeEvent(event);
    emit closed();
}
