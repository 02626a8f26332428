#include "InputError.h"
#include "NumberText.h"
#include "RadioGroup.h"
#include "TForm1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace {

enum ActionIndex
{
    InsertAction = 0,
    DeleteAction = 1,
    FindAction = 2,
    WalkAction = 3
};

const QString AutoCaption = QStringLiteral("Авто");
const QString StepByStepCaption = QStringLiteral("По шагам");
const QString PaceCaption = QStringLiteral("Время между шагами");

} // namespace

void TForm1::setCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

void TForm1::DrawTree(const TNode *tree, std::int32_t Key1, std::int32_t Key2, std::uint8_t Hit,
                      std::uint8_t Forward)
{
    QString line = Edit2->text();
    Drawing.DrawTree(tree, Key1, Key2, Hit, Forward, Action, line);
    if (line != Edit2->text())
        Edit2->setText(line);
}

void TForm1::drawStep(const TStep &step, std::uint8_t forward)
{
    DrawTree(step.Snapshot.get(), step.Key1, step.Key2, step.Hit, forward);
    ShowPicture();
}

void TForm1::drawLiveTree()
{
    DrawTree(Tree.Root.get(), NoKey, NoKey, 0, 0);
    ShowPicture();
}

void TForm1::emptyKeyField()
{
    Edit1->clear();
    Edit1->setMaxLength(2);
}

void TForm1::endAutomaticStepping()
{
    Timer1->stop();
    TrackBar1->hide();
    setCaption(Label1, QString());
    Button5->setText(AutoCaption);
    AutoMode = false;
}

void TForm1::stepByHand()
{
    endAutomaticStepping();
    Button3->setEnabled(true);
    Button4->setEnabled(true);
}

void TForm1::resetToNewTree()
{
    RadioGroup1->setEnabled(true);
    RadioGroup1->ClearSelection();
    Button3->setEnabled(false);
    Button4->setEnabled(false);
    Button5->setEnabled(false);
    emptyKeyField();
    Edit1->setEnabled(false);
    Edit2->clear();
    Edit2->setEnabled(false);
    endAutomaticStepping();
}

void TForm1::RadioGroup1Click(int index)
{
    Action = index;
    Button5->setEnabled(true);
    Edit2->clear();
    Prepared = false;
    stepByHand();
    Edit2->setEnabled(Action == WalkAction);
    Edit1->setEnabled(Action != WalkAction);
    History.StartAfresh();
    drawLiveTree();
    setCaption(Label2, QString());
    History.StepPos = 0;
}

void TForm1::Button3Click()
{
    if (!Prepared) {
        History.StartAfresh();
        History.StepPos = 1;
        setCaption(Label2, QString());
        Tree.ResultMessage.clear();
        if (Action == WalkAction) {
            Tree.WalkInOrder(Tree.Root.get());
        } else {
            std::int32_t key = 0;
            try {
                key = KeyFromText(Edit1->text().toStdString());
            } catch (const InputError &) {
                // Every tick would report the same error again: end automatic stepping first.
                if (AutoMode)
                    stepByHand();
                throw;
            }
            if (Action == InsertAction)
                Tree.InsertKey(Tree.Root, key);
            else if (Action == DeleteAction)
                Tree.DeleteKey(key, Tree.Root);
            else if (Action == FindAction)
                Tree.FindKey(Tree.Root.get(), key);
        }
        Prepared = true;
    }

    if (History.StepPos < History.StepCount() - 1) {
        ++History.StepPos;
        drawStep(History.Steps(History.StepPos), 1);
    } else {
        setCaption(Label2, QString::fromStdString(Tree.ResultMessage));
    }
}

void TForm1::Button4Click()
{
    if (History.StepPos > 1) {
        --History.StepPos;
        drawStep(History.Steps(History.StepPos), 0);
    }
    setCaption(Label2, QString());
}

void TForm1::Button5Click()
{
    if (!AutoMode) {
        TrackBar1->show();
        setCaption(Label1, PaceCaption);
        Button3->setEnabled(false);
        Button4->setEnabled(false);
        AutoMode = true;
        Timer1->start();
        Button5->setText(StepByStepCaption);
    } else {
        stepByHand();
    }
}

void TForm1::TrackBar1Change()
{
    // Setting an interval restarts a running timer's countdown, even the same interval.
    if (Timer1->interval() != TrackBar1->value())
        Timer1->setInterval(TrackBar1->value());
}

void TForm1::Edit1Change()
{
    Prepared = false;
    stepByHand();
    const QString text = Edit1->text();
    Edit1->setMaxLength(text.startsWith(u'-') ? 3 : 2);
}

void TForm1::Button1Click()
{
    Tree.ClearTree();
    resetToNewTree();
    drawLiveTree();
    History.StartAfresh();
}
