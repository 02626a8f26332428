#include "TForm1.h"

#include "ErrorBox.h"
#include "Explanation.h"
#include "ExplanationWindow.h"
#include "Help1.h"
#include "Help2.h"
#include "KeyField.h"
#include "KeyRule.h"
#include "LessonPage.h"
#include "MenuBarNote.h"
#include "OperationShortcut.h"
#include "PaintBox.h"
#include "ProgramLook.h"
#include "RadioGroup.h"
#include "SettingsKeys.h"
#include "StepLook.h"
#include "WindowPlacement.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QTimer>

namespace {

template <class Control>
Control *place(const char *name, Control *control, int left, int top, int width, int height)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(left, top, width, height);
    return control;
}

QLabel *autoSizedLabel(const char *name, const QString &text, QWidget *parent, int left, int top)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

// The items of the action choice: the operations that have one, in its order.
QStringList choiceItems()
{
    QStringList items;
    for (const Operation operation : Operations()) {
        const OperationRow &row = Row(operation);
        if (row.choiceItem < 0)
            continue;
        if (items.size() <= row.choiceItem)
            items.resize(row.choiceItem + 1);
        items[row.choiceItem] = QCoreApplication::translate("TForm1", row.caption);
    }
    return items;
}

// Labels are sized to their text.
void setCaption(QLabel *label, const QString &text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    label->adjustSize();
}

} // namespace

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Кронолис"));
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    UseButtonFaceBackground(this);
    createMenu();
    createControls();
    connectHandlers();
    lessonPagePath = LessonPage::Path();

    // The client area below the menu bar is fixed; the user cannot resize the window.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(245, 223);

    FormCreate();

    // The about and help windows come after the main window, in this order.
    Form2 = new TForm2(this);
    Form3 = new TForm3(this);
}

TForm1::~TForm1() = default;

void TForm1::createMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    auto named = [](auto *item, const char *name) {
        item->setObjectName(QLatin1String(name));
        return item;
    };
    N1 = named(MainMenu1->addMenu(tr("Файл")), "N1");
    N12 = named(N1->addAction(tr("Создать из списка…")), "N12");
    N13 = named(N1->addAction(tr("Случайное дерево…")), "N13");
    N5 = named(N1->addAction(tr("Загрузить")), "N5");
    N10 = named(N1->addAction(tr("Сохранить дерево…")), "N10");
    N11 = named(N1->addAction(tr("Сохранить рисунок…")), "N11");
    N1->addSeparator();
    N14 = named(N1->addAction(tr("Ссылка на урок")), "N14");
    N26 = named(N1->addAction(tr("Ссылка на этот шаг")), "N26");
    N27 = named(N1->addAction(tr("Адрес страницы для ссылок…")), "N27");
    N15 = named(N1->addAction(tr("Сохранить урок как страницу…")), "N15");
    N16 = named(N1->addAction(tr("Раздаточный материал…")), "N16");
    N25 = named(N1->addAction(tr("Сохранить задания для курса…")), "N25");
    N1->addSeparator();
    N6 = named(N1->addAction(tr("Выход")), "N6");
    // The disabled items' tooltips say why they are disabled.
    N1->setToolTipsVisible(true);
    N17 = named(MainMenu1->addMenu(tr("Правка")), "N17");
    N18 = named(N17->addAction(tr("Отменить")), "N18");
    N19 = named(N17->addAction(tr("Повторить")), "N19");
    N7 = named(MainMenu1->addMenu(tr("Вид")), "N7");
    N8 = named(N7->addAction(tr("Пояснения")), "N8");
    N8->setCheckable(true);
    N9 = named(N7->addAction(tr("Метки не только цветом")), "N9");
    N9->setCheckable(true);
    N9->setChecked(QSettings().value(SettingsKeys::ShapeMarks, false).toBool());
    N20 = named(N7->addAction(tr("Границы поддеревьев")), "N20");
    N20->setCheckable(true);
    N20->setChecked(QSettings().value(SettingsKeys::SubtreeBounds, false).toBool());
    lesson.ShowBounds(N20->isChecked());
    createActionMenu();
    N22 = named(MainMenu1->addMenu(tr("Режим")), "N22");
    N23 = named(N22->addAction(tr("Тренировка")), "N23");
    N23->setCheckable(true);
    N23->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    // From the explanations window too, where the question is asked.
    N23->setShortcutContext(Qt::ApplicationShortcut);
    N24 = named(N22->addAction(tr("Задания…")), "N24");
    N2 = named(MainMenu1->addMenu(tr("Справка")), "N2");
    N3 = named(N2->addAction(tr("Помощь")), "N3");
    N4 = named(N2->addAction(tr("О программе")), "N4");

    // The menu's usual shortcuts; the window's controls have none.
    N5->setShortcut(QKeySequence::Open);
    N10->setShortcut(QKeySequence::Save);
    N6->setShortcut(QKeySequence::Quit);
    N3->setShortcut(QKeySequence::HelpContents);
    N18->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    N19->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    Note = new MenuBarNote(MainMenu1);
}

void TForm1::createActionMenu()
{
    N21 = MainMenu1->addMenu(tr("Действие"));
    N21->setObjectName(QStringLiteral("N21"));
    // Checked as the lesson says: no item while nothing is chosen.
    auto *operations = new QActionGroup(N21);
    operations->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const std::span<const Operation> all = Operations();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const OperationRow &row = Row(all[i]);
        if (i > 0 && Row(all[i - 1]).menuGroup != row.menuGroup)
            N21->addSeparator();
        QAction *item = N21->addAction(QCoreApplication::translate("TForm1", row.caption));
        item->setObjectName(QStringLiteral("NOperation%1").arg(i));
        item->setCheckable(true);
        item->setShortcut(
            QKeySequence(QString::fromStdString(ShortcutAt(i)), QKeySequence::PortableText));
        // From the explanations window too; a modal window still keeps them.
        item->setShortcutContext(Qt::ApplicationShortcut);
        operations->addAction(item);
        OperationItems.push_back(item);
    }
    N21->addSeparator();
    auto *replacements = new QActionGroup(N21);
    DeleteByPredecessor = N21->addAction(tr("Удалять с заменой на предшественника"));
    DeleteByPredecessor->setObjectName(QStringLiteral("NDeleteByPredecessor"));
    DeleteBySuccessor = N21->addAction(tr("Удалять с заменой на преемника"));
    DeleteBySuccessor->setObjectName(QStringLiteral("NDeleteBySuccessor"));
    for (QAction *item : {DeleteByPredecessor, DeleteBySuccessor}) {
        item->setCheckable(true);
        replacements->addAction(item);
    }
    const bool bySuccessor = QSettings().value(SettingsKeys::DeleteBySuccessor, false).toBool();
    (bySuccessor ? DeleteBySuccessor : DeleteByPredecessor)->setChecked(true);
    lesson.DeleteBy(bySuccessor ? Replacement::Successor : Replacement::Predecessor);
}

void TForm1::createControls()
{
    auto *client = new QWidget(this);
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);

    Label2 = autoSizedLabel("Label2", QStringLiteral("Label2"), client, 504, 600);
    Label3 = autoSizedLabel("Label3", tr("Результат инфиксного обхода"), client, 8, 608);

    GroupBox2 = place("GroupBox2", new QGroupBox(tr("Создать дерево"), client), 8, 8, 233, 121);
    Button1 = place("Button1", new QPushButton(tr("Создать"), GroupBox2), 136, 32, 75, 57);
    Button2 = place("Button2", new QPushButton(tr("Загрузить"), GroupBox2), 16, 32, 75, 57);

    GroupBox3 = place("GroupBox3", new QGroupBox(tr("Пройти по шагам алгоритма"), client), 248, 8,
                      593, 121);
    Label1 = autoSizedLabel("Label1", tr("Время между шагами"), GroupBox3, 384, 104);
    Label4 = autoSizedLabel("Label4", tr("Значение элемента"), GroupBox3, 144, 40);
    Button3 = place("Button3", new QPushButton(tr("Далее"), GroupBox3), 496, 16, 75, 25);
    Button4 = place("Button4", new QPushButton(tr("Назад"), GroupBox3), 288, 16, 75, 25);
    Button5 = place("Button5", new QPushButton(tr("Авто"), GroupBox3), 392, 16, 75, 25);
    RadioGroup1 = place("RadioGroup1", new RadioGroup(tr("Действие"), choiceItems(), GroupBox3), 8,
                        24, 129, 81);
    Edit1 = place("Edit1", new KeyField(GroupBox3), 160, 64, 65, 21);
    Edit1->setMaxLength(KeyFieldMaxLength(false));
    CheckBox1 =
        place("CheckBox1", new QCheckBox(tr("Сжимать рисунок до размеров экрана"), GroupBox3), 320,
              48, 225, 17);
    TrackBar1 = place("TrackBar1", new QSlider(Qt::Horizontal, GroupBox3), 288, 72, 289, 33);
    TrackBar1->setRange(Lesson::FastestPace, Lesson::SlowestPace);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(Lesson::PaceTick);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(2);
    TrackBar1->setValue(lesson.Pace());

    Button7 = place("Button7", new QPushButton(tr("Перерисовать"), client), 824, -16, 19, 25);
    Button7->hide();

    ScrollBox1 = place("ScrollBox1", new QScrollArea(client), 8, 136, 833, 457);
    ScrollBox1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ScrollBox1->setLineWidth(2);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->viewport()->setBackgroundRole(QPalette::Window);
    ScrollBox1->viewport()->setAutoFillBackground(true);
    PaintBox1 = new PaintBox;
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->resize(825, 449);
    ScrollBox1->setWidget(PaintBox1);

    Edit2 = place("Edit2", new QLineEdit(QStringLiteral("Edit2"), client), 8, 624, 833, 21);
    Edit2->setReadOnly(true);

    OpenDialog1.Filter = tr("Файлы с примерами деревьев (*.btf)|*.btf");
    SaveDialog1.Filter = OpenDialog1.Filter;
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);
    setTabOrder(Button4, Button5);
    QWidget *previous = Button5;
    for (int i = 0; i < RadioGroup1->count(); ++i) {
        setTabOrder(previous, RadioGroup1->item(i));
        previous = RadioGroup1->item(i);
    }
    setTabOrder(previous, Edit1);
    setTabOrder(Edit1, CheckBox1);
    setTabOrder(CheckBox1, TrackBar1);
    setTabOrder(TrackBar1, PaintBox1);
    setTabOrder(PaintBox1, Edit2);
}

void TForm1::connectHandlers()
{
    auto on = [this](void (TForm1::*handler)()) { return [this, handler] { handle(handler); }; };
    connect(Button1, &QPushButton::clicked, this, on(&TForm1::Button1Click));
    connect(Button2, &QPushButton::clicked, this, on(&TForm1::Button2Click));
    connect(N5, &QAction::triggered, this, on(&TForm1::Button2Click));
    connect(Button3, &QPushButton::clicked, this, on(&TForm1::Button3Click));
    connect(Timer1, &QTimer::timeout, this, on(&TForm1::Button3Click));
    connect(Button4, &QPushButton::clicked, this, on(&TForm1::Button4Click));
    connect(Button5, &QPushButton::clicked, this, on(&TForm1::Button5Click));
    connect(Button7, &QPushButton::clicked, this, on(&TForm1::Button7Click));
    PaintBox1->OnPaint = [this] { RunHandler([this] { Button7Click(); }); };
    connect(RadioGroup1, &RadioGroup::itemChosen, this,
            [this](int index) { handle([this, index] { RadioGroup1Click(index); }); });
    connect(CheckBox1, &QCheckBox::clicked, this, on(&TForm1::CheckBox1Click));
    connect(TrackBar1, &QSlider::valueChanged, this, on(&TForm1::TrackBar1Change));
    connect(Edit1, &QLineEdit::textEdited, this, on(&TForm1::Edit1Change));
    connect(N3, &QAction::triggered, this, on(&TForm1::N3Click));
    connect(N4, &QAction::triggered, this, on(&TForm1::N4Click));
    connect(N6, &QAction::triggered, this, on(&TForm1::N6Click));
    connect(N8, &QAction::triggered, this, on(&TForm1::N8Click));
    connect(N9, &QAction::triggered, this, on(&TForm1::N9Click));
    connect(N20, &QAction::triggered, this, on(&TForm1::N20Click));
    connect(N10, &QAction::triggered, this, on(&TForm1::N10Click));
    connect(N11, &QAction::triggered, this, on(&TForm1::N11Click));
    for (std::size_t i = 0; i < OperationItems.size(); ++i)
        connect(OperationItems[i], &QAction::triggered, this,
                [this, i] { handle([this, i] { ChooseOperation(int(i)); }); });
    connect(DeleteByPredecessor, &QAction::triggered, this, on(&TForm1::DeleteByClick));
    connect(DeleteBySuccessor, &QAction::triggered, this, on(&TForm1::DeleteByClick));
    connect(N12, &QAction::triggered, this, on(&TForm1::N12Click));
    connect(N13, &QAction::triggered, this, on(&TForm1::N13Click));
    connect(N14, &QAction::triggered, this, on(&TForm1::N14Click));
    connect(N26, &QAction::triggered, this, on(&TForm1::N26Click));
    connect(N27, &QAction::triggered, this, on(&TForm1::N27Click));
    connect(N15, &QAction::triggered, this, on(&TForm1::N15Click));
    connect(N16, &QAction::triggered, this, on(&TForm1::N16Click));
    connect(N18, &QAction::triggered, this, on(&TForm1::N18Click));
    connect(N19, &QAction::triggered, this, on(&TForm1::N19Click));
    connect(N23, &QAction::triggered, this, on(&TForm1::N23Click));
    connect(N24, &QAction::triggered, this, on(&TForm1::N24Click));
    connect(N25, &QAction::triggered, this, on(&TForm1::N25Click));
    PaintBox1->OnMouseDown = [this](QPoint at) { handle([this, at] { PaintBox1MouseDown(at); }); };
    PaintBox1->OnKeyDown = [this](QKeyEvent *event) {
        bool taken = false;
        handle([this, event, &taken] { taken = PaintBox1KeyDown(event); });
        return taken;
    };
    // The web page may have been installed or built since the menu was last open.
    connect(N1, &QMenu::aboutToShow, this, [this] {
        lessonPagePath = LessonPage::Path();
        showLessonPageItems();
    });
}

void TForm1::handle(void (TForm1::*handler)())
{
    handle([this, handler] { (this->*handler)(); });
}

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

void TForm1::mirror()
{
    const LessonControls &c = lesson.Controls();
    const bool automatic = lesson.AutoMode();
    RadioGroup1->setEnabled(c.actionChoiceEnabled);
    if (c.chosenItem < 0 && RadioGroup1->ItemIndex() >= 0)
        RadioGroup1->ClearSelection();
    // An item chosen from the menu checks its radio button as a click on it would.
    if (c.chosenItem >= 0 && RadioGroup1->ItemIndex() != c.chosenItem)
        RadioGroup1->Check(c.chosenItem);
    const QString actionCaption = QCoreApplication::translate("TForm1", c.actionCaption);
    if (RadioGroup1->title() != actionCaption)
        RadioGroup1->setTitle(actionCaption);
    const std::span<const Operation> operations = Operations();
    for (std::size_t i = 0; i < OperationItems.size(); ++i) {
        OperationItems[i]->setEnabled(c.actionChoiceEnabled);
        OperationItems[i]->setChecked(c.chosen == operations[i]);
    }
    const bool bySuccessor = lesson.DeleteReplacement() == Replacement::Successor;
    DeleteBySuccessor->setChecked(bySuccessor);
    DeleteByPredecessor->setChecked(!bySuccessor);
    // Setting the text from here is not the user's edit: the change handler does not run.
    const QString keyText = QString::fromStdString(c.keyText);
    if (Edit1->text() != keyText)
        Edit1->setText(keyText);
    if (Edit1->maxLength() != c.keyMaxLength)
        Edit1->setMaxLength(c.keyMaxLength);
    Edit1->setEnabled(c.keyFieldEnabled);
    const QString inOrderLine = QString::fromStdString(c.inOrderLine);
    if (Edit2->text() != inOrderLine)
        Edit2->setText(inOrderLine);
    Edit2->setEnabled(c.inOrderLineEnabled);
    Button3->setEnabled(c.nextEnabled);
    Button4->setEnabled(c.backEnabled);
    Button5->setEnabled(c.autoEnabled);
    Button5->setText(automatic ? tr("По шагам") : tr("Авто"));
    TrackBar1->setVisible(automatic);
    setCaption(Label1, automatic ? tr("Время между шагами") : QString());
    setCaption(Label2, QString::fromStdString(c.resultCaption));
    setCaption(Label3, QCoreApplication::translate("TForm1", c.walkCaption));

    // Setting an interval restarts a running timer's countdown, even the same interval.
    if (Timer1->interval() != lesson.Pace())
        Timer1->setInterval(lesson.Pace());
    if (automatic && !Timer1->isActive())
        Timer1->start();
    else if (!automatic && Timer1->isActive())
        Timer1->stop();

    if (drawsShown != lesson.Draws()) {
        drawsShown = lesson.Draws();
        ShowPicture();
        followFocus();
    }
    N18->setEnabled(c.undoEnabled);
    N19->setEnabled(c.redoEnabled);
    N16->setEnabled(c.handoutEnabled);
    N23->setChecked(lesson.Practice().on);
    showLessonPageItems();

    if (Explanations && Explanations->isVisible())
        Explanations->Show(Explain(lesson));
}

void TForm1::followFocus()
{
    const TreeLayout &picture = lesson.Picture();
    const std::optional<Point> followed = StepLook::FollowedPoint(picture);
    if (CheckBox1->isChecked() || !followed)
        return;
    QScrollBar *across = ScrollBox1->horizontalScrollBar(), *down = ScrollBox1->verticalScrollBar();
    const QSize view = ScrollBox1->viewport()->size();
    const Point scroll = StepLook::ScrollToShow(*followed, {across->value(), down->value()},
                                                {view.width(), view.height()}, picture.size);
    across->setValue(scroll.x);
    down->setValue(scroll.y);
}

void TForm1::FormCreate()
{
    // The lesson starts as the window does: no tree, nothing chosen, the picture white.
    mirror();
    ShowPicture();
}

void TForm1::N6Click()
{
    close();
}

void TForm1::N8Click()
{
    if (N8->isChecked()) {
        openExplanations();
    } else if (Explanations) {
        Explanations->hide();
        QSettings().setValue(SettingsKeys::ExplanationsOpen, false);
    }
}

void TForm1::N9Click()
{
    QSettings().setValue(SettingsKeys::ShapeMarks, N9->isChecked());
    ShowPicture();
}

void TForm1::N20Click()
{
    QSettings().setValue(SettingsKeys::SubtreeBounds, N20->isChecked());
    lesson.ShowBounds(N20->isChecked());
}

void TForm1::openExplanations()
{
    const bool first = !Explanations;
    if (first) {
        Explanations = new ExplanationWindow(this);
        connect(Explanations, &ExplanationWindow::closed, this, [this] {
            N8->setChecked(false);
            QSettings().setValue(SettingsKeys::ExplanationsOpen, false);
        });
        // The next task is answered on the picture: the keyboard goes back to it.
        connect(Explanations, &ExplanationWindow::nextTask, this, [this] {
            handle(&TForm1::Button3Click);
            activateWindow();
            PaintBox1->setFocus();
        });
    }
    N8->setChecked(true);
    // Remembered however it opened: by «Вид → Пояснения», or by practice, which asks there.
    QSettings().setValue(SettingsKeys::ExplanationsOpen, true);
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
    const QMargins frameMargins(client.left() - frame.left(), client.top() - frame.top(),
                                frame.right() - client.right(), frame.bottom() - client.bottom());
    const QSize size =
        Explanations->size().expandedTo(Explanations->minimumSizeHint()).grownBy(frameMargins);
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    QList<QRect> buttons;
    for (const QAbstractButton *button : centralWidget()->findChildren<QAbstractButton *>()) {
        if (button->isVisible())
            buttons << QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    }
    const ExplanationsPlacement place =
        ExplanationsPlace(size, ExplanationWindow::SavedPosition(), screens, frame,
                          screenOf(frame)->availableGeometry(), buttons);
    if (place.main != frame.topLeft())
        move(place.main);
    Explanations->Place(place.explanations);
}

QScreen *TForm1::screenOf(const QRect &frame) const
{
    QScreen *found = QGuiApplication::screenAt(frame.center());
    return found ? found : screen();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (event->spontaneous())
        return;
    const QRect frame = frameGeometry();
    move(FittedOnScreen(frame, screenOf(frame)->availableGeometry()));
    if (!Explanations && QSettings().value(SettingsKeys::ExplanationsOpen, false).toBool())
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

void TForm1::N3Click()
{
    Form3->exec();
}

void TForm1::N4Click()
{
    Form2->exec();
}
