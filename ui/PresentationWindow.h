#pragma once

#include "PracticeInput.h"
#include "ViewScale.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class Lesson;
class PaintBox;
class PictureMotion;
class QAction;
class QLabel;
class QPushButton;
class StepPanel;

// «Вид → Показ на весь экран»: the lesson for a hall, full screen. The step's picture fills the
// screen above a caption in large type: the step's sentence (in practice the question), the
// line of pseudocode carried out, the verdict on the last answer and «Шаг k из n». The picture
// is drawn at the scale that shows the tree whole with its keys' digits at least 3% of the
// screen's height (ViewScale.h), and follows the step's node where the tree is larger than the
// screen at that scale; its nodes keep their place while the tree stays the same. Space, → or
// Page Down go forward, ← or Page Up back, A starts or stops the automatic steps, as the step
// panel's buttons do; in practice a click answers, and the picture's keys move the focus ring
// and answer as on the main window's picture. Esc, or the button in the corner, leaves it.
class PresentationWindow : public QWidget
{
    Q_OBJECT

public:
    // Runs a handler of the user's doing as the main window runs its own, which then shows the
    // lesson's state in its parts and here.
    using Runner = std::function<void(const std::function<void()> &)>;

    PresentationWindow(QWidget *mainWindow, Lesson &theLesson, const PictureMotion &theMotion,
                       const StepPanel &panel, const QAction *shapeMarksItem, Runner run);

    // Full screen on the screen of the main window.
    void Present();
    // Shows the lesson's state: the picture when it was drawn again, and the caption.
    void Mirror();
    // A frame of the picture's way to the step drawn: the picture moves from where it stood to
    // where the step's picture stands, as large as the frame.
    void ShowFrame();

    // The key digits' height at natural size, in the picture's font.
    static double DigitHeight();
    double Scale() const { return scale; }

    PaintBox *Picture;
    QLabel *Sentence; // the step's sentence, the run's result, a hint; in practice the question
    QLabel *CodeLine;
    QLabel *Verdict;
    QLabel *Progress;
    QPushButton *Leave;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Sizes the picture for the screen and places it in its stage.
    void placePicture();
    void setCaptionType();

    Lesson &lesson;
    const PictureMotion &motion;
    const StepPanel &Panel;
    const QAction *N9;
    Runner run;
    std::optional<PracticeInput> practice; // on the picture
    QWidget *stage;                        // the picture's room, above the caption
    QWidget *caption;
    std::uint64_t drawsShown = 0;
    double scale = 1;
    QPoint movedFrom; // where the picture stood when the step was drawn
    QPoint placed;    // where the step's picture stands
    // The tree's drawing as shown: grown while the tree's nodes stay where they are, so that
    // they keep their place as places and marks come and go.
    Area frame;
    std::vector<std::int32_t> frameNodes; // key, x and y of each node the frame was made for
};
