/*
 * Shows the lesson's current step across a whole screen and passes the user's input on. Mirror
 * fills the caption first, because its height decides the room left, and calls placePicture when
 * the lesson has drawn anew, to work out the scale and the resting place. During a glide ShowFrame
 * moves the picture from movedFrom to placed, and the paint handler fills whatever size the
 * picture was given. Clicks and the picture's keys go through the runner to practice; keys the
 * picture leaves reach keyPressEvent, which clicks the step panel's buttons.
 */
#include "PresentationWindow.h"

#include "Explanation.h"
#include "Lesson.h"
#include "PaintBox.h"
#include "PictureMotion.h"
#include "Raster.h"
#include "StepLook.h"
#include "StepPanel.h"
#include "TForm1.h"
#include "TreePicture.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The caption's type, as a share of the screen's height: its digits a little above the keys'.
constexpr double CaptionShare = 0.04;

QLabel *captionLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->hide();
    return label;
}

void showText(QLabel *label, const std::string &text)
{
    label->setText(QString::fromStdString(text));
    // A hidden label takes no room in the layout, so an empty text leaves more to the picture.
    label->setVisible(!text.empty());
}

// Where the picture stands along one of its axes: the frame (from `start`, `length` long, in the
// picture's pixels, `scale` times larger on the screen) in the middle of the room where it fits,
// else as the view following the step has it (`followed`, the scroll in the picture's pixels),
// and in the middle again when it follows nothing.
int placeAlong(int start, int length, double scale, int room, std::optional<int> followed)
{
    // The middle of the frame is put on the middle of the room, and the result is where the
    // picture's own edge goes. With start 10, length 400, scale 2 and room 1000 it is 500 - 210 ×
    // 2 = 80, so the frame spans 100 to 900.
    if (length * scale <= room || !followed)
        return int(std::lround(room / 2.0 - (start + length / 2.0) * scale));
    // Negative, because showing a later part moves the picture back: a scroll of 50 at scale 2
    // puts it at -100.
    return -int(std::lround(*followed * scale));
}

} // namespace

PresentationWindow::PresentationWindow(QWidget *mainWindow, Lesson &theLesson,
                                       const PictureMotion &theMotion, const StepPanel &panel,
                                       const QAction *shapeMarksItem, Runner runner)
    : QWidget(mainWindow, Qt::Window), lesson(theLesson), motion(theMotion), Panel(panel),
      N9(shapeMarksItem), run(std::move(runner))
{
    setObjectName(QStringLiteral("Presentation"));
    setWindowTitle(TForm1::tr("Кронолис"));
    QPalette paper = palette();
    paper.setColor(QPalette::Window, TreePicture::ColourOf(StepLook::Paper));
    paper.setColor(QPalette::WindowText, TreePicture::ColourOf(StepLook::Ink));
    setPalette(paper);
    setAutoFillBackground(true);

    stage = new QWidget(this);
    stage->setObjectName(QStringLiteral("PresentationStage"));
    stage->installEventFilter(this);
    Picture = new PaintBox(stage);
    Picture->setObjectName(QStringLiteral("PresentationPicture"));
    practice.emplace(theLesson, Picture);

    caption = new QWidget(this);
    Sentence = captionLabel("PresentationSentence", caption);
    CodeLine = captionLabel("PresentationCodeLine", caption);
    QPalette band = CodeLine->palette();
    band.setColor(QPalette::Window, TreePicture::ColourOf(CurrentLineBand));
    CodeLine->setPalette(band);
    CodeLine->setAutoFillBackground(true);
    Verdict = captionLabel("PresentationVerdict", caption);
    Progress = captionLabel("PresentationProgress", caption);
    auto *captionLayout = new QVBoxLayout(caption);
    for (QLabel *label : {Sentence, CodeLine, Verdict, Progress})
        captionLayout->addWidget(label);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(stage, 1);
    layout->addWidget(caption);

    Leave = new QPushButton(QStringLiteral("×"), this);
    Leave->setObjectName(QStringLiteral("LeavePresentation"));
    // Keeps the keyboard with the picture: a focused button would take Space as a press, and Space
    // means the next step here.
    Leave->setFocusPolicy(Qt::NoFocus);
    Leave->setFlat(true);
    Leave->setToolTip(tr("Выйти из показа (Esc)"));
    Leave->setAccessibleName(Leave->toolTip());
    connect(Leave, &QPushButton::clicked, this, &QWidget::close);

    Picture->OnPaint = [this] {
        const Marks marks = N9->isChecked() ? Marks::ColourAndShape : Marks::Colour;
        if (motion.Moving())
            Picture->DrawFrame(QRect(QPoint(0, 0), Picture->size()), motion.Frame(), marks);
        else
            Picture->StretchDraw(QRect(QPoint(0, 0), Picture->size()), lesson.Picture(), marks);
    };
    Picture->OnMouseDown = [this](QPoint at) {
        run([this, at] { practice->PaintBox1MouseDown(at); });
    };
    Picture->OnKeyDown = [this](QKeyEvent *event) {
        bool taken = false;
        // The handler writes to a local variable, so the runner has to be done with it by the time
        // it returns. If the runner does not call it, the key counts as not taken.
        run([this, event, &taken] { taken = practice->PaintBox1KeyDown(event); });
        return taken;
    };
}

double PresentationWindow::DigitHeight()
{
    // That of the lowest digit's outline, as it grows with the scale, so that every digit
    // reaches the height asked for (the round ones overshoot it), rounded down to the half
    // pixel, so that it does with its smoothed edges too.
    double least = std::numeric_limits<double>::max();
    for (char digit = '0'; digit <= '9'; ++digit) {
        QPainterPath outline;
        outline.addText(0, 0, Raster::Font(), QString(QLatin1Char(digit)));
        least = std::min(least, outline.boundingRect().height());
    }
    // For example, 8.7 doubles to 17.4, is cut to 17 and gives 8.5.
    return std::floor(least * 2) / 2;
}

void PresentationWindow::Present()
{
    const QScreen *screen = parentWidget()->screen();
    // Set before going full screen, so that the window opens on the main window's screen.
    setGeometry(screen->geometry());
    showFullScreen();
    raise();
    activateWindow();
    Picture->setFocus();
    Mirror();
}

void PresentationWindow::Mirror()
{
    if (!isVisible())
        return;
    const Explanation e = Explain(lesson);
    std::string said = e.question;
    // The sentence and the result are joined by a space only when both have text; the hint is used
    // when both are empty.
    if (said.empty())
        said = e.sentence + (e.sentence.empty() || e.result.empty() ? "" : " ") + e.result;
    if (said.empty())
        said = e.hint;
    showText(Sentence, said);
    std::string code;
    // A line outside the pseudocode, such as -1, leaves the text empty, and the label hides.
    if (e.line >= 0 && e.line < int(e.pseudocode.size())) {
        const QString line =
            QString::fromStdString(CodeLineShown(e.pseudocode[std::size_t(e.line)], false));
        code = line.trimmed().toStdString();
    }
    showText(CodeLine, code);
    showText(Verdict, e.verdict);
    QPalette ink = Verdict->palette();
    ink.setColor(QPalette::WindowText,
                 TreePicture::ColourOf(e.verdictRight ? StepLook::RightInk : StepLook::WrongInk));
    Verdict->setPalette(ink);
    showText(Progress, e.task.empty() || e.progress.empty() ? e.task + e.progress
                                                            : e.task + " · " + e.progress);
    // The caption's new size now, so that the picture is placed once, in the room left.
    caption->layout()->activate();
    // The caption's layout goes first, since the window's layout shares out the height by what the
    // caption asks for.
    layout()->activate();
    if (drawsShown != lesson.Draws()) {
        drawsShown = lesson.Draws();
        Picture->Describe(lesson.Picture());
        // placePicture overwrites placed, so the start of the glide is saved first.
        movedFrom = placed;
        placePicture();
    }
}

void PresentationWindow::ShowFrame()
{
    if (!isVisible())
        return;
    // The two methods cannot call each other endlessly: placePicture calls back here only while
    // the motion is on, and this branch runs only when it is off.
    if (!motion.Moving()) {
        placePicture();
        return;
    }
    const Size size = motion.Frame().size;
    Picture->SetSize(std::max(1, int(std::lround(size.width * scale))),
                     std::max(1, int(std::lround(size.height * scale))));
    const double e = motion.Reached();
    // From x 100 to x 300, a quarter of the way is 150.
    Picture->move(movedFrom + (placed - movedFrom) * e);
    Picture->update();
}

void PresentationWindow::placePicture()
{
    const TreeLayout &picture = lesson.Picture();
    std::vector<std::int32_t> nodes;
    for (const PlacedNode &node : picture.nodes)
        nodes.insert(nodes.end(), {node.key, node.centre.x, node.centre.y});
    const Area drawn = DrawnArea(picture);
    // A changed key or a moved centre starts the frame afresh. With the same nodes it becomes the
    // smallest area holding both the old frame and this drawing: 10 to 110 and 0 to 100 make 0 to
    // 110.
    if (nodes != frameNodes || frame.size.width <= 0) {
        frameNodes = std::move(nodes);
        frame = drawn;
    } else {
        const int right =
            std::max(frame.corner.x + frame.size.width, drawn.corner.x + drawn.size.width);
        const int bottom =
            std::max(frame.corner.y + frame.size.height, drawn.corner.y + drawn.size.height);
        // The corner changes only after right and bottom are known, since both are worked out from
        // the old one.
        frame.corner = {std::min(frame.corner.x, drawn.corner.x),
                        std::min(frame.corner.y, drawn.corner.y)};
        frame.size = {right - frame.corner.x, bottom - frame.corner.y};
    }

    const QSize room = stage->size();
    scale = ViewScale(frame.size, {room.width(), room.height()},
                      PresentationScales(height(), DigitHeight()));
    Picture->SetSize(std::max(1, int(std::lround(picture.size.width * scale))),
                     std::max(1, int(std::lround(picture.size.height * scale))));

    // Where the tree is larger than the screen, the view follows the step's node; with none,
    // it shows the tree's middle.
    std::optional<Point> scroll;
    if (const std::optional<Point> followed = StepLook::FollowedPoint(picture)) {
        // placed is in screen pixels and runs against the scroll: at scale 1.5 a picture at -300
        // is scrolled by 200 of its own pixels. The room is converted likewise, so 1920 pixels
        // show 1280 of the picture's.
        const Point now{int(std::lround(-placed.x() / scale)),
                        int(std::lround(-placed.y() / scale))};
        const Size view{int(room.width() / scale), int(room.height() / scale)};
        scroll = StepLook::ScrollToShow(*followed, now, view, picture.size);
    }
    const auto along = [](std::optional<Point> at, int Point::*axis) {
        return at ? std::optional<int>((*at).*axis) : std::nullopt;
    };
    placed = QPoint(
        placeAlong(frame.corner.x, frame.size.width, scale, room.width(), along(scroll, &Point::x)),
        placeAlong(frame.corner.y, frame.size.height, scale, room.height(),
                   along(scroll, &Point::y)));
    // placed now holds the glide's end; ShowFrame sets the size and position for the moment
    // reached, replacing the full size set above.
    if (motion.Moving()) {
        ShowFrame();
        return;
    }
    Picture->move(placed);
    Picture->update();
}

void PresentationWindow::setCaptionType()
{
    QFont type = font();
    // In a window 1080 high this is 43.2, so 43 pixels, with margins of 21 and 10. In a very low
    // window the type stays at 12.
    type.setPixelSize(std::max(12, int(std::lround(CaptionShare * height()))));
    for (QLabel *label : {Sentence, Verdict, Progress})
        label->setFont(type);
    const int margin = type.pixelSize() / 2;
    caption->layout()->setContentsMargins(margin, margin / 2, margin, margin);
    QFont code = type;
    code.setFamily(QStringLiteral("DejaVu Sans Mono"));
    code.setStyleHint(QFont::Monospace);
    CodeLine->setFont(code);
    Leave->setFont(type);
    Leave->adjustSize();
}

void PresentationWindow::keyPressEvent(QKeyEvent *event)
{
    // Going through the panel's own buttons keeps one set of rules: a step disabled there cannot
    // be taken here.
    const auto press = [](QPushButton *button) {
        if (button->isEnabled())
            button->click();
    };
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        press(Panel.Button3);
        break;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        press(Panel.Button4);
        break;
    case Qt::Key_A:
        press(Panel.Button5);
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void PresentationWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The fonts come first, as they set the button's size, from which its place in the corner is
    // worked out.
    setCaptionType();
    Leave->move(width() - Leave->width() - Leave->height() / 4, Leave->height() / 4);
    Leave->raise();
}

void PresentationWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    drawsShown = lesson.Draws() - 1; // the picture is placed again for this screen
    Mirror();
}

bool PresentationWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The stage also resizes when the caption grows or shrinks while the window keeps its size.
    // The event itself is still passed on.
    if (watched == stage && event->type() == QEvent::Resize)
        placePicture();
    return QWidget::eventFilter(watched, event);
}
