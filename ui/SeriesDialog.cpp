/*
 * Asks for the seed of a series of tasks, starting from the one it is given; once the dialog is
 * accepted, Seed returns the number in the field.
 */
#include "SeriesDialog.h"

#include "ProgramLook.h"
#include "RandomTree.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

SeriesDialog::SeriesDialog(std::uint32_t shown, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Series"));
    setWindowTitle(tr("Задания"));
    setFont(ProgramFont());
    UseButtonFaceBackground(this);

    auto *form = new QFormLayout(this);
    seed = new QSpinBox(this);
    seed->setObjectName(QStringLiteral("Seed"));
    // Set before the value, because a spin box clamps to its current range: under the default one,
    // up to 99, a seed of 5000 would become 99.
    seed->setRange(0, int(MaxSeed));
    seed->setValue(int(shown));
    form->addRow(tr("Зерно (0–%1):").arg(MaxSeed), seed);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Only the text changes; the standard buttons keep their roles, which is what makes accepted
    // and rejected fire.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Начать"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Start"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    // Needs all rows in place, since the size hint is computed from them.
    setFixedSize(sizeHint());
}

std::uint32_t SeriesDialog::Seed() const
{
    return std::uint32_t(seed->value());
}
