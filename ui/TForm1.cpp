/*
 * Assembles the main window from its parts and routes what the user does into them. Signals of the
 * controls, the menu and the timer pass through handle(), which runs a handler and then mirror(),
 * so handlers change the lesson and leave most of the showing to one place. mirror() shows a new
 * picture only when the lesson's draw count has changed; the frames on the way to it come from
 * Motion through showFrame(). The explanations and presentation windows are made on first use and
 * kept, so their pointers are null until then.
 */
#include "TForm1.h"

#include "ErrorBox.h"
#include "Explanation.h"
#include "ExplanationWindow.h"
#include "Help1.h"
#include "Help2.h"
#include "KeyField.h"
#include "PaintBox.h"
#include "PresentationWindow.h"
#include "ProgramLook.h"
#include "RadioGroup.h"
#include "RandomTreeDialog.h"
#include "SeriesDialog.h"
#include "StoredSettings.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>

#include <optional>

namespace {

// The client area below the menu bar, which holds the controls.
QWidget *clientArea(QMainWindow *window)
{
    // Made while Panel is being constructed, so that centralWidget() already exists when View asks
    // for it. Its fixed size is also what the window's size constraint follows.
    auto *client = new QWidget(window);
    client->setFixedSize(TForm1::ClientWidth, TForm1::ClientHeight);
    window->setCentralWidget(client);
    return client;
}

} // namespace

// Members are built in the order the header declares them, and later ones take parts of earlier
// ones: View needs Panel's check box and Menu's N9, Files needs View, and Tools needs Files.
// Reordering the declarations would hand out parts not yet built.
TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent), Motion(this), Menu(this), Panel(clientArea(this), this, lesson),
      View(centralWidget(), lesson, Motion, Panel.CheckBox1, Menu.Item("N9")),
      Practice(lesson, View.PaintBox1), Files(this, lesson, View, Menu.Note),
      Tools(this, lesson, Files, Menu, Panel.CheckBox1)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Кронолис"));
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    UseButtonFaceBackground(this);
    restoreSettings();
    orderTabs();
    connectHandlers();

    // The client area below the menu bar is fixed; the user cannot resize the window.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(245, 223);

    FormCreate();

    // The about and help windows come after the main window, in this order.
    Form2 = new TForm2(this);
    Form3 = new TForm3(this);
}

TForm1::~TForm1() = default;

// setChecked() does not emit triggered, the signal the menu handlers are connected to, so
// restoring an item runs no handler. The lesson and Motion are therefore told the restored values
// here.
void TForm1::restoreSettings()
{
    Menu.Item("N9")->setChecked(StoredSettings::IsOn(Setting::ShapeMarks));
    QAction *N20 = Menu.Item("N20");
    N20->setChecked(StoredSettings::IsOn(Setting::SubtreeBounds));
    lesson.ShowBounds(N20->isChecked());
    const bool bySuccessor = StoredSettings::IsOn(Setting::DeleteBySuccessor);
    Menu.Item(bySuccessor ? "NDeleteBySuccessor" : "NDeleteByPredecessor")->setChecked(true);
    lesson.DeleteBy(bySuccessor ? Replacement::Successor : Replacement::Predecessor);
    Menu.Item("NSmoothTransitions")->setChecked(StoredSettings::IsOn(Setting::SmoothTransitions));
    Motion.SetOn(Menu.Item("NSmoothTransitions")->isChecked());
}

// Each call places its second widget right after its first, so the calls form one chain and their
// order matters. With three radio items the focus goes Button5, item 0, item 1, item 2, Edit1;
// with none, previous is still Button5 and the chain stays whole.
void TForm1::orderTabs()
{
    const StepPanel &p = Panel;
    QWidget::setTabOrder(p.Button1, p.Button2);
    QWidget::setTabOrder(p.Button2, p.Button3);
    QWidget::setTabOrder(p.Button3, p.Button4);
    QWidget::setTabOrder(p.Button4, p.Button5);
    QWidget *previous = p.Button5;
    for (int i = 0; i < p.RadioGroup1->count(); ++i) {
        QWidget::setTabOrder(previous, p.RadioGroup1->item(i));
        previous = p.RadioGroup1->item(i);
    }
    QWidget::setTabOrder(previous, p.Edit1);
    QWidget::setTabOrder(p.Edit1, p.CheckBox1);
    QWidget::setTabOrder(p.CheckBox1, p.TrackBar1);
    QWidget::setTabOrder(p.TrackBar1, View.PaintBox1);
    QWidget::setTabOrder(View.PaintBox1, p.Edit2);
}

void TForm1::connectHandlers()
{
    // The handler is copied into the returned lambda, since the connection outlives this function.
    auto on = [this](std::function<void()> handler) {
        return [this, handler] { handle(handler); };
    };
    StepPanel &p = Panel;
    connect(p.Button1, &QPushButton::clicked, this, on([this] { Panel.Button1Click(); }));
    connect(p.Button2, &QPushButton::clicked, this, on([this] { Files.Button2Click(); }));
    connect(p.Button3, &QPushButton::clicked, this, on([this] { Panel.Button3Click(); }));
    connect(p.Timer1, &QTimer::timeout, this, on([this] { Panel.Button3Click(); }));
    connect(p.Button4, &QPushButton::clicked, this, on([this] { Panel.Button4Click(); }));
    connect(p.Button5, &QPushButton::clicked, this, on([this] { Panel.Button5Click(); }));
    connect(View.Button7, &QPushButton::clicked, this, on([this] { View.Button7Click(); }));
    // Painting skips handle(): a mirror() after every repaint could show the picture again from
    // within its own paint.
    View.PaintBox1->OnPaint = [this] { RunHandler([this] { View.Button7Click(); }); };
    connect(p.RadioGroup1, &RadioGroup::itemChosen, this,
            [this](int index) { handle([this, index] { Panel.RadioGroup1Click(index); }); });
    // clicked and textEdited are not emitted by setChecked() or setText(), so showing a state in
    // these controls does not come back as a handler call. The slider's valueChanged is emitted
    // for setValue() too.
    connect(p.CheckBox1, &QCheckBox::clicked, this, on([this] { View.CheckBox1Click(); }));
    connect(p.TrackBar1, &QSlider::valueChanged, this, on([this] { Panel.TrackBar1Change(); }));
    connect(p.Edit1, &QLineEdit::textEdited, this, on([this] { Panel.Edit1Change(); }));

    // The menu's items by their names in the table of menus.
    const std::pair<const char *, std::function<void()>> items[] = {
        {"N12", [this] { Tools.N12Click(); }},
        {"N13", [this] { Tools.N13Click(); }},
        {"N5", [this] { Files.Button2Click(); }},
        {"N10", [this] { Files.N10Click(); }},
        {"N11", [this] { Files.N11Click(); }},
        {"N14", [this] { Tools.N14Click(); }},
        {"N26", [this] { Tools.N26Click(); }},
        {"N27", [this] { Tools.N27Click(); }},
        {"N15", [this] { Tools.N15Click(); }},
        {"N16", [this] { Tools.N16Click(); }},
        {"N25", [this] { Tools.N25Click(); }},
        {"N6", [this] { N6Click(); }},
        {"N18", [this] { Tools.N18Click(); }},
        {"N19", [this] { Tools.N19Click(); }},
        {"N8", [this] { N8Click(); }},
        {"N9", [this] { N9Click(); }},
        {"N20", [this] { N20Click(); }},
        {"N28", [this] { N28Click(); }},
        {"NSmoothTransitions", [this] { NSmoothTransitionsClick(); }},
        {"NDeleteByPredecessor", [this] { Panel.DeleteByClick(false); }},
        {"NDeleteBySuccessor", [this] { Panel.DeleteByClick(true); }},
        {"N23", [this] { N23Click(); }},
        {"N24", [this] { N24Click(); }},
        {"N3", [this] { N3Click(); }},
        {"N4", [this] { N4Click(); }},
    };
    // triggered comes after a checkable item has flipped, so the handlers read isChecked() as the
    // new state.
    for (const auto &[name, handler] : items)
        connect(Menu.Item(name), &QAction::triggered, this, on(handler));
    for (std::size_t i = 0; i < Menu.OperationItems.size(); ++i)
        connect(Menu.OperationItems[i], &QAction::triggered, this,
                [this, i] { handle([this, i] { Panel.ChooseOperation(int(i)); }); });

    Motion.OnFrame = [this] { showFrame(); };

    View.PaintBox1->OnMouseDown = [this](QPoint at) {
        handle([this, at] { Practice.PaintBox1MouseDown(at); });
    };
    View.PaintBox1->OnKeyDown = [this](QKeyEvent *event) {
        // Stays false if the handler raises an error, so the key then counts as not taken.
        bool taken = false;
        handle([this, event, &taken] { taken = Practice.PaintBox1KeyDown(event); });
        return taken;
    };
    // The web page may have been installed or built since the menu was last open.
    connect(Menu.Menu("N1"), &QMenu::aboutToShow, this, [this] {
        Tools.FindLessonPage();
        Tools.ShowLessonPageItems();
    });
}

void TForm1::OpenTreeFile(const QString &path)
{
    handle([this, &path] { Files.LoadTreeFile(path); });
}

// The guard's destructor calls mirror() both on a normal return and while an error unwinds.
// mirror() must not let an exception out: one escaping a destructor ends the program.
void TForm1::handle(const std::function<void()> &handler)
{
    // The controls show where the handler left the lesson before an error box shows.
    struct Mirroring
    {
        TForm1 &form;
        ~Mirroring() { form.mirror(); }
    };
    RunHandler([this, &handler] {
        const Mirroring mirrored{*this};
        handler();
    });
}

// Compares draw counts so that a handler which draws nothing leaves the picture, and a transition
// under way, alone. If drawsShown is 4 and a handler brings Draws() to 5, the picture goes to
// Motion and 5 is remembered; the next call with 5 skips this step.
void TForm1::mirror()
{
    Panel.Mirror();
    if (drawsShown != lesson.Draws()) {
        drawsShown = lesson.Draws();
        // In automatic mode the pace goes into the transition's length; stepping by hand passes
        // nullopt.
        Motion.Show(
            lesson.Picture(),
            Transition::Length(lesson.AutoMode() ? std::optional(lesson.Pace()) : std::nullopt));
        View.ShowPicture();
        View.FollowFocus();
    }
    Menu.Mirror(lesson);
    Tools.ShowLessonPageItems();

    if (Explanations && Explanations->isVisible())
        Explanations->Show(Explain(lesson));
    if (Presentation)
        Presentation->Mirror();
}

void TForm1::showFrame()
{
    View.ShowPicture();
    View.FollowFocus();
    if (Presentation)
        Presentation->ShowFrame();
}

// drawsShown starts at 0, so mirror() shows no picture while the lesson's count is still 0; the
// direct ShowPicture() call covers that case.
void TForm1::FormCreate()
{
    // The lesson starts as the window does: no tree, nothing chosen, the picture white.
    mirror();
    View.ShowPicture();
}

void TForm1::N6Click()
{
    close();
}

void TForm1::N8Click()
{
    if (Menu.Item("N8")->isChecked()) {
        openExplanations();
    } else if (Explanations) {
        Explanations->hide();
        StoredSettings::SetOn(Setting::ExplanationsOpen, false);
    }
}

// View and the presentation window were handed the N9 item itself, so no value is passed on, only
// a request to draw again.
void TForm1::N9Click()
{
    StoredSettings::SetOn(Setting::ShapeMarks, Menu.Item("N9")->isChecked());
    View.ShowPicture();
    if (Presentation)
        Presentation->Picture->update();
}

// The picture is not shown from here: if ShowBounds() changes the lesson's draw count, mirror()
// notices and shows it.
void TForm1::N20Click()
{
    const bool on = Menu.Item("N20")->isChecked();
    StoredSettings::SetOn(Setting::SubtreeBounds, on);
    lesson.ShowBounds(on);
}

void TForm1::NSmoothTransitionsClick()
{
    const bool on = Menu.Item("NSmoothTransitions")->isChecked();
    StoredSettings::SetOn(Setting::SmoothTransitions, on);
    Motion.SetOn(on);
}

// handle() is passed in so that what the presentation window runs through it also ends in
// mirror(), which updates both windows.
void TForm1::N28Click()
{
    if (!Presentation)
        Presentation = new PresentationWindow(
            this, lesson, Motion, Panel, Menu.Item("N9"),
            [this](const std::function<void()> &handler) { handle(handler); });
    Presentation->Present();
}

// The flag first is taken before the window is made and guards what must happen once: connecting
// the signals, since a second connect would run the lambdas twice per signal, and choosing the
// place.
void TForm1::openExplanations()
{
    const bool first = !Explanations;
    if (first) {
        Explanations = new ExplanationWindow(this);
        connect(Explanations, &ExplanationWindow::closed, this, [this] {
            Menu.Item("N8")->setChecked(false);
            StoredSettings::SetOn(Setting::ExplanationsOpen, false);
        });
        // The next task is answered on the picture: the keyboard goes back to it.
        connect(Explanations, &ExplanationWindow::nextTask, this, [this] {
            handle([this] { Panel.Button3Click(); });
            activateWindow();
            View.PaintBox1->setFocus();
        });
    }
    Menu.Item("N8")->setChecked(true);
    // Remembered however it opened: by «Вид → Пояснения», or by practice, which asks there.
    StoredSettings::SetOn(Setting::ExplanationsOpen, true);
    // The text goes in before placing, because placeExplanations() measures the window by its size
    // and minimumSizeHint().
    Explanations->Show(Explain(lesson));
    if (first)
        placeExplanations();
    Explanations->show();
    Explanations->raise();
}

void TForm1::placeExplanations()
{
    // The explanations window has no frame before it is first shown: the main window's
    // stands for it.
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    // For example, a client 851 wide at x 8..858 in a frame at 0..866 gives side margins of 8 and
    // 8, so an explanations window 300 wide is placed as 316.
    const QMargins frameMargins(client.left() - frame.left(), client.top() - frame.top(),
                                frame.right() - client.right(), frame.bottom() - client.bottom());
    const QSize size =
        Explanations->size().expandedTo(Explanations->minimumSizeHint()).grownBy(frameMargins);
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    QList<QRect> buttons;
    // Positions are mapped to global coordinates to match the frame and the screens. The search
    // covers nested children and includes check boxes and radio buttons.
    for (const QAbstractButton *button : centralWidget()->findChildren<QAbstractButton *>()) {
        if (button->isVisible())
            buttons << QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    }
    const ExplanationsPlacement place =
        ExplanationsPlace(size, ExplanationWindow::SavedPosition(), screens, frame,
                          screenOf(frame)->availableGeometry(), buttons);
    // The placement may shift the main window too. move() positions the frame, hence the
    // comparison with the frame's corner and not the client's.
    if (place.main != frame.topLeft())
        move(place.main);
    Explanations->Place(place.explanations);
}

QScreen *TForm1::screenOf(const QRect &frame) const
{
    QScreen *found = QGuiApplication::screenAt(frame.center());
    return found ? found : screen();
}

// Spontaneous show events come from the window system, as when a minimized window is restored, and
// must not move the window. The main window is fitted first, because the explanations are placed
// by its frame.
void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    const QRect frame = frameGeometry();
    move(FittedOnScreen(frame, screenOf(frame)->availableGeometry()));
    if (!Explanations && StoredSettings::IsOn(Setting::ExplanationsOpen))
        openExplanations();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Quitting closes the explanations window too, which is not the user closing it: it opens
    // again at the next start.
    if (Explanations)
        disconnect(Explanations, &ExplanationWindow::closed, this, nullptr);
    QMainWindow::closeEvent(event);
}

// exec() runs an event loop of its own: the mirror() of this handler follows only once the window
// is closed, while timer ticks can still arrive.
void TForm1::N3Click()
{
    Form3->exec();
}

void TForm1::N4Click()
{
    Form2->exec();
}

// Asks the lesson, not the menu item, whether practice is now on before opening the questions.
void TForm1::N23Click()
{
    lesson.Practise(Menu.Item("N23")->isChecked());
    if (lesson.Practice().on)
        showQuestions();
}

// Cancelling leaves the lesson as it was. The dialog is given a fresh seed, but the series uses
// the one it holds when accepted.
void TForm1::N24Click()
{
    SeriesDialog dialog(RandomTreeDialog::FreshSeed(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    lesson.StartSeries(dialog.Seed());
    showQuestions();
}

// A window already visible is neither raised nor refilled here; mirror() updates its text after
// the handler.
void TForm1::showQuestions()
{
    if (!Explanations || !Explanations->isVisible())
        openExplanations();
}
