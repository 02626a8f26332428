/*
 * Builds the controls for stepping through an algorithm and keeps them in line with the lesson.
 * Data runs in a circle: a handler passes the user's input to the lesson, and Mirror copies the
 * lesson's resulting state back into the controls. The panel makes no decisions about stepping
 * itself; enabled states, captions and texts come from lesson.Controls(). Mirror also starts and
 * stops the timer of the automatic mode. The panel holds the lesson by reference, so the lesson
 * must outlive it.
 */
#include "StepPanel.h"

#include "KeyField.h"
#include "KeyRule.h"
#include "Lesson.h"
#include "PlacedControl.h"
#include "RadioGroup.h"
#include "StoredSettings.h"
#include "TForm1.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace {

// The items of the action choice: the operations that have one, in its order.
QStringList choiceItems()
{
    QStringList items;
    for (const Operation operation : Operations()) {
        const OperationRow &row = Row(operation);
        if (row.choiceItem < 0)
            continue;
        // Rows may come in any order of choiceItem, so the list grows as needed. If item 2 comes
        // first, the list gets three entries, and 0 and 1 stay empty until their rows are met.
        if (items.size() <= row.choiceItem)
            items.resize(row.choiceItem + 1);
        items[row.choiceItem] = QCoreApplication::translate("TForm1", row.caption);
    }
    return items;
}

// Labels are sized to their text.
void setCaption(QLabel *label, const QString &text)
{
    // An unchanged caption is left alone, which spares a resize on each Mirror call.
    if (label->text() == text)
        return;
    label->setText(text);
    label->adjustSize();
}

QString captionOf(const char *caption)
{
    // The context must be "TForm1", where these captions are translated; if no translation is
    // found, Qt returns the source text.
    return QCoreApplication::translate("TForm1", caption);
}

} // namespace

// Positions are relative to the parent, so controls inside a group box count from its corner, not
// the window's. No signals are connected here, and the timer is created but not started.
StepPanel::StepPanel(QWidget *client, QObject *window, Lesson &theLesson) : lesson(theLesson)
{
    // The text is a placeholder until the first Mirror sets the result caption.
    Label2 = autoSizedLabel("Label2", QStringLiteral("Label2"), client, 504, 600);
    Label3 = autoSizedLabel("Label3", TForm1::tr("Результат инфиксного обхода"), client, 8, 608);

    GroupBox2 =
        place("GroupBox2", new QGroupBox(TForm1::tr("Создать дерево"), client), 8, 8, 233, 121);
    Button1 = place("Button1", new QPushButton(TForm1::tr("Создать"), GroupBox2), 136, 32, 75, 57);
    Button2 = place("Button2", new QPushButton(TForm1::tr("Загрузить"), GroupBox2), 16, 32, 75, 57);

    GroupBox3 = place("GroupBox3", new QGroupBox(TForm1::tr("Пройти по шагам алгоритма"), client),
                      248, 8, 593, 121);
    // The captions that change with the lesson are the lesson's from the start.
    const LessonControls &c = lesson.Controls();
    Label1 = autoSizedLabel("Label1", captionOf(c.paceCaption), GroupBox3, 384, 104);
    Label4 = autoSizedLabel("Label4", TForm1::tr("Значение элемента"), GroupBox3, 144, 40);
    Button3 = place("Button3", new QPushButton(TForm1::tr("Далее"), GroupBox3), 496, 16, 75, 25);
    Button4 = place("Button4", new QPushButton(TForm1::tr("Назад"), GroupBox3), 288, 16, 75, 25);
    Button5 =
        place("Button5", new QPushButton(captionOf(c.autoCaption), GroupBox3), 392, 16, 75, 25);
    RadioGroup1 =
        place("RadioGroup1", new RadioGroup(captionOf(c.actionCaption), choiceItems(), GroupBox3),
              8, 24, 129, 81);
    Edit1 = place("Edit1", new KeyField(GroupBox3), 160, 64, 65, 21);
    Edit1->setMaxLength(KeyFieldMaxLength(false));
    CheckBox1 = place("CheckBox1",
                      new QCheckBox(TForm1::tr("Сжимать рисунок до размеров экрана"), GroupBox3),
                      320, 48, 225, 17);
    TrackBar1 = place("TrackBar1", new QSlider(Qt::Horizontal, GroupBox3), 288, 72, 289, 33);
    // The range precedes setValue below, since a slider clamps its value to the range in force.
    TrackBar1->setRange(Lesson::FastestPace, Lesson::SlowestPace);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(Lesson::PaceTick);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(2);
    TrackBar1->setValue(lesson.Pace());

    Edit2 = place("Edit2", new QLineEdit(QStringLiteral("Edit2"), client), 8, 624, 833, 21);
    Edit2->setReadOnly(true);

    Timer1 = new QTimer(window);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

// Can be called after any change: most setters run only when the value differs, and the rest do
// nothing visible when repeated.
void StepPanel::Mirror()
{
    const LessonControls &c = lesson.Controls();
    const bool automatic = lesson.AutoMode();
    RadioGroup1->setEnabled(c.actionChoiceEnabled);
    // A negative chosenItem means that no radio button stands for the current action. Neither
    // ClearSelection nor Check emits itemChosen, so the lesson does not get its own choice back as
    // a new one.
    if (c.chosenItem < 0 && RadioGroup1->ItemIndex() >= 0)
        RadioGroup1->ClearSelection();
    // An item chosen from the menu checks its radio button as a click on it would.
    if (c.chosenItem >= 0 && RadioGroup1->ItemIndex() != c.chosenItem)
        RadioGroup1->Check(c.chosenItem);
    const QString actionCaption = captionOf(c.actionCaption);
    if (RadioGroup1->title() != actionCaption)
        RadioGroup1->setTitle(actionCaption);
    // Setting the text from here is not the user's edit: the change handler does not run.
    const QString keyText = QString::fromStdString(c.keyText);
    // While the user types, field and lesson normally agree, and skipping setText then keeps the
    // cursor where it is; setText would move it to the end.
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
    Button5->setText(captionOf(c.autoCaption));
    TrackBar1->setVisible(automatic);
    setCaption(Label1, captionOf(c.paceCaption));
    setCaption(Label2, QString::fromStdString(c.resultCaption));
    setCaption(Label3, captionOf(c.walkCaption));

    // Setting an interval restarts a running timer's countdown, even the same interval.
    if (Timer1->interval() != lesson.Pace())
        Timer1->setInterval(lesson.Pace());
    // Start is called only on a stopped timer, because it would begin the countdown anew. With a
    // 1000 ms interval and a Mirror call every 300 ms, an unconditional start would never let the
    // timer fire.
    if (automatic && !Timer1->isActive())
        Timer1->start();
    else if (!automatic && Timer1->isActive())
        Timer1->stop();
}

// The step controller's handlers: each forwards what the user did to the lesson, which keeps
// the rules of stepping; the window then shows the lesson's state.

void StepPanel::RadioGroup1Click(int index)
{
    // The index counts radio buttons, not operations; operations without a choice item make the
    // two numberings differ.
    lesson.ChooseAction(OperationOfChoiceItem(index));
}

void StepPanel::ChooseOperation(int index)
{
    // Here the index is a position in Operations() and is not checked, so it must be at least 0
    // and below the list's size.
    lesson.ChooseAction(Operations()[std::size_t(index)]);
}

void StepPanel::DeleteByClick(bool bySuccessor)
{
    // The choice is also stored, so it can outlast this run.
    StoredSettings::SetOn(Setting::DeleteBySuccessor, bySuccessor);
    lesson.DeleteBy(bySuccessor ? Replacement::Successor : Replacement::Predecessor);
}

void StepPanel::Button3Click()
{
    lesson.Next();
}

void StepPanel::Button4Click()
{
    lesson.Back();
}

void StepPanel::Button5Click()
{
    lesson.SwitchAutomatic();
}

void StepPanel::TrackBar1Change()
{
    lesson.SetPace(TrackBar1->value());
}

void StepPanel::Edit1Change()
{
    // The whole text is passed on each edit, not just the change, so the lesson may also receive
    // an empty or half-typed key.
    lesson.EditKey(Edit1->text().toStdString());
}

void StepPanel::Button1Click()
{
    lesson.CreateEmptyTree();
}
