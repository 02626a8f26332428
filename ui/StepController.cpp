#include "KeyField.h"
#include "SettingsKeys.h"
#include "TForm1.h"

#include <QAction>
#include <QSettings>
#include <QSlider>

// The step controller's handlers: each forwards what the user did to the lesson, which keeps
// the rules of stepping; the window then shows the lesson's state (handle, mirror).

void TForm1::RadioGroup1Click(int index)
{
    lesson.ChooseAction(OperationOfChoiceItem(index));
}

void TForm1::ChooseOperation(int index)
{
    lesson.ChooseAction(Operations()[std::size_t(index)]);
}

void TForm1::DeleteByClick()
{
    const bool bySuccessor = DeleteBySuccessor->isChecked();
    QSettings().setValue(SettingsKeys::DeleteBySuccessor, bySuccessor);
    lesson.DeleteBy(bySuccessor ? Replacement::Successor : Replacement::Predecessor);
}

void TForm1::Button3Click()
{
    lesson.Next();
}

void TForm1::Button4Click()
{
    lesson.Back();
}

void TForm1::Button5Click()
{
    lesson.SwitchAutomatic();
}

void TForm1::TrackBar1Change()
{
    lesson.SetPace(TrackBar1->value());
}

void TForm1::Edit1Change()
{
    lesson.EditKey(Edit1->text().toStdString());
}

void TForm1::Button1Click()
{
    lesson.CreateEmptyTree();
}
