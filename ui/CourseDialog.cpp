/*
 * Builds the modal form that asks for a task series and hands the answers back as one
 * CourseSeries. The constructor lays out three bounded spin boxes over Save and Cancel buttons;
 * the caller runs the dialog and, once it is accepted, calls Series, which reads the boxes as they
 * then stand.
 */
#include "CourseDialog.h"

#include "ProgramLook.h"
#include "RandomTree.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

CourseDialog::CourseDialog(std::uint32_t shownSeed, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CourseSeries"));
    setWindowTitle(tr("Задания для курса"));
    setFont(ProgramFont());
    UseButtonFaceBackground(this);

    auto *form = new QFormLayout(this);
    auto *note = new QLabel(tr("Пакет SCORM 1.2: курс (Moodle и другие) ставит его как элемент "
                               "и записывает оценку в журнал."),
                            this);
    note->setWordWrap(true);
    form->addRow(note);
    // The range goes in before the value: a spin box clamps to its current range, 0 to 99 by
    // default, so a seed of 5000 set first would become 99.
    const auto spin = [this](const char *name, int least, int most, int value) {
        auto *box = new QSpinBox(this);
        box->setObjectName(QLatin1String(name));
        box->setRange(least, most);
        box->setValue(value);
        return box;
    };
    const CourseSeries usual;
    seed = spin("Seed", 0, int(MaxSeed), int(shownSeed));
    tasks = spin("Tasks", 1, MostCourseTasks, usual.tasks);
    passMark = spin("PassMark", 0, 100, usual.passMark);
    passMark->setSuffix(QStringLiteral(" %"));
    form->addRow(tr("Зерно (0–%1):").arg(MaxSeed), seed);
    form->addRow(tr("Заданий (1–%1):").arg(MostCourseTasks), tasks);
    form->addRow(tr("Зачёт от (доля верных ответов):"), passMark);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Сохранить…"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Save"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    // The wrapped note takes its width from the finished form, so this follows the last row; the
    // fixed size is then measured with that width in force.
    note->setMinimumWidth(form->sizeHint().width());
    setFixedSize(sizeHint());
}

CourseSeries CourseDialog::Series() const
{
    // The values are matched by position, so their order has to follow CourseSeries.
    return {std::uint32_t(seed->value()), tasks->value(), passMark->value()};
}
