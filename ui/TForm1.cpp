#include "TForm1.h"

#include "ErrorBox.h"
#include "GroupBoxStyle.h"
#include "KeyField.h"
#include "MenuBarStyle.h"
#include "PaintBox.h"
#include "ProgramLook.h"
#include "RadioGroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QTimer>

namespace {

template <class Control> Control *place(Control *control, int left, int top, int width, int height)
{
    control->setGeometry(left, top, width, height);
    return control;
}

QLabel *autoSizedLabel(const QString &text, QWidget *parent, int left, int top)
{
    auto *label = new QLabel(text, parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

} // namespace

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Кронолис"));
    setWindowIcon(ProgramIcon());
    // The program's font and style are the application's, so that the popup menus, the error
    // box and the file dialog, which are windows of their own, have them too. Group captions
    // stand on the frame's top line, as the controls' positions expect; the menu bar, which
    // always has room for both menus, needs no icon for an overflow button.
    QApplication::setFont(ProgramFont());
    if (!dynamic_cast<MenuBarStyle *>(QApplication::style()))
        QApplication::setStyle(new MenuBarStyle(new GroupBoxStyle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    UseButtonFaceBackground(this);
    createMenu();
    createControls();
    connectHandlers();

    // The client area below the menu bar is fixed; the user cannot resize the window.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(245, 223);

    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::createMenu()
{
    MainMenu1 = menuBar();
    N1 = MainMenu1->addMenu(QStringLiteral("Файл"));
    N5 = N1->addAction(QStringLiteral("Загрузить"));
    N6 = N1->addAction(QStringLiteral("Выход"));
    N2 = MainMenu1->addMenu(QStringLiteral("Справка"));
    N3 = N2->addAction(QStringLiteral("Помощь"));
    N4 = N2->addAction(QStringLiteral("О программе"));
}

void TForm1::createControls()
{
    auto *client = new QWidget(this);
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);

    Label2 = autoSizedLabel(QStringLiteral("Label2"), client, 504, 600);
    Label3 = autoSizedLabel(QStringLiteral("Результат инфиксного обхода"), client, 8, 608);

    GroupBox2 = place(new QGroupBox(QStringLiteral("Создать дерево"), client), 8, 8, 233, 121);
    Button1 = place(new QPushButton(QStringLiteral("Создать"), GroupBox2), 136, 32, 75, 57);
    Button2 = place(new QPushButton(QStringLiteral("Загрузить"), GroupBox2), 16, 32, 75, 57);

    GroupBox3 =
        place(new QGroupBox(QStringLiteral("Пройти по шагам алгоритма"), client), 248, 8, 593, 121);
    Label1 = autoSizedLabel(QStringLiteral("Время между шагами"), GroupBox3, 384, 104);
    Label4 = autoSizedLabel(QStringLiteral("Значение элемента"), GroupBox3, 144, 40);
    Button3 = place(new QPushButton(QStringLiteral("Далее"), GroupBox3), 496, 16, 75, 25);
    Button4 = place(new QPushButton(QStringLiteral("Назад"), GroupBox3), 288, 16, 75, 25);
    Button5 = place(new QPushButton(QStringLiteral("Авто"), GroupBox3), 392, 16, 75, 25);
    RadioGroup1 = place(new RadioGroup(QStringLiteral("Действие"),
                                       {QStringLiteral("Добавить"), QStringLiteral("Удалить"),
                                        QStringLiteral("Найти"), QStringLiteral("Инфиксный обход")},
                                       GroupBox3),
                        8, 24, 129, 81);
    Edit1 = place(new KeyField(GroupBox3), 160, 64, 65, 21);
    Edit1->setText(QStringLiteral("Edit1"));
    Edit1->setMaxLength(2);
    CheckBox1 =
        place(new QCheckBox(QStringLiteral("Сжимать рисунок до размеров экрана"), GroupBox3), 320,
              48, 225, 17);
    TrackBar1 = place(new QSlider(Qt::Horizontal, GroupBox3), 288, 72, 289, 33);
    TrackBar1->setRange(100, 1000);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(20);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(2);
    TrackBar1->setValue(100);

    Button7 = place(new QPushButton(QStringLiteral("Перерисовать"), client), 824, -16, 19, 25);
    Button7->hide();

    ScrollBox1 = place(new QScrollArea(client), 8, 136, 833, 457);
    ScrollBox1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ScrollBox1->setLineWidth(2);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->viewport()->setBackgroundRole(QPalette::Window);
    ScrollBox1->viewport()->setAutoFillBackground(true);
    PaintBox1 = new PaintBox;
    PaintBox1->resize(825, 449);
    ScrollBox1->setWidget(PaintBox1);

    Edit2 = place(new QLineEdit(QStringLiteral("Edit2"), client), 8, 624, 833, 21);
    Edit2->setReadOnly(true);

    OpenDialog1.Filter = QStringLiteral("Файлы с примерами деревьев (*.btf)|*.btf");
    Timer1 = new QTimer(this);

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
    setTabOrder(TrackBar1, Edit2);
}

void TForm1::connectHandlers()
{
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
    connect(N5, &QAction::triggered, this, Guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, Guarded([this] { Button3Click(); }));
    connect(Timer1, &QTimer::timeout, this, Guarded([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, Guarded([this] { Button4Click(); }));
    connect(Button5, &QPushButton::clicked, this, Guarded([this] { Button5Click(); }));
    connect(Button7, &QPushButton::clicked, this, Guarded([this] { Button7Click(); }));
    PaintBox1->OnPaint = [this] { RunHandler([this] { Button7Click(); }); };
    connect(RadioGroup1, &RadioGroup::itemChosen, this,
            [this](int index) { RunHandler([this, index] { RadioGroup1Click(index); }); });
    connect(CheckBox1, &QCheckBox::clicked, this, Guarded([this] { CheckBox1Click(); }));
    connect(TrackBar1, &QSlider::valueChanged, this, Guarded([this] { TrackBar1Change(); }));
    connect(Edit1, &QLineEdit::textEdited, this, Guarded([this] { Edit1Change(); }));
    connect(N3, &QAction::triggered, this, Guarded([this] { N3Click(); }));
    connect(N4, &QAction::triggered, this, Guarded([this] { N4Click(); }));
    connect(N6, &QAction::triggered, this, Guarded([this] { N6Click(); }));
}

void TForm1::FormCreate()
{
    Drawing.Picture.SetHeight(449);
    Drawing.Picture.SetWidth(822);
    emptyKeyField();
    setCaption(Label1, QString());
    TrackBar1->hide();
    AutoMode = false;
    Prepared = false;
    Edit2->clear();
    Edit2->setEnabled(false);
    Timer1->stop();
    RadioGroup1->setEnabled(false);
    Button3->setEnabled(false);
    Button4->setEnabled(false);
    Button5->setEnabled(false);
    Edit1->setEnabled(false);
    setCaption(Label2, QString());
    History.Empty();
    Timer1->setInterval(TrackBar1->value());
}

void TForm1::N6Click()
{
    close();
}

void TForm1::N3Click()
{
    if (Form3)
        Form3->exec();
}

void TForm1::N4Click()
{
    if (Form2)
        Form2->exec();
}
