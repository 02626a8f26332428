/*
 * Asks for the number of keys, the shape and the seed of a random tree. The constructor fills the
 * fields from the choice it is given, drawing a seed if that choice has none. After the dialog is
 * accepted, choice reads the fields back, so its result carries a seed even when the one passed in
 * did not.
 */
#include "RandomTreeDialog.h"

#include "ProgramLook.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>

RandomTreeDialog::RandomTreeDialog(const RandomTreeChoice &shown, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RandomTree"));
    setWindowTitle(tr("Случайное дерево"));
    setFont(ProgramFont());
    UseButtonFaceBackground(this);

    auto *form = new QFormLayout(this);
    count = new QSpinBox(this);
    count->setObjectName(QStringLiteral("KeyCount"));
    // The range goes before the value: a spin box clamps to its current range, which ends at 99 by
    // default.
    count->setRange(1, MaxRandomKeys);
    count->setValue(shown.count);
    form->addRow(tr("Число ключей (1–%1):").arg(MaxRandomKeys), count);

    shape = new QComboBox(this);
    shape->setObjectName(QStringLiteral("Shape"));
    for (const TreeShapeRow &row : TreeShapes()) {
        // The shape travels as the item's data, so choice does not depend on the order of the
        // rows. If no row matches, the first one stays selected.
        shape->addItem(QCoreApplication::translate("RandomTree", row.caption), int(row.shape));
        if (row.shape == shown.shape)
            shape->setCurrentIndex(shape->count() - 1);
    }
    form->addRow(tr("Форма:"), shape);

    auto *seedRow = new QHBoxLayout;
    seed = new QSpinBox(this);
    seed->setObjectName(QStringLiteral("Seed"));
    seed->setRange(0, int(MaxSeed));
    seed->setValue(int(shown.seed ? *shown.seed : FreshSeed()));
    seedRow->addWidget(seed, 1);
    auto *fresh = new QPushButton(tr("Новое зерно"), this);
    fresh->setObjectName(QStringLiteral("FreshSeed"));
    // Without this, Enter would press this button while it has the focus, drawing a new seed
    // instead of creating the tree.
    fresh->setAutoDefault(false);
    connect(fresh, &QPushButton::clicked, this, [this] { seed->setValue(int(FreshSeed())); });
    seedRow->addWidget(fresh);
    form->addRow(tr("Зерно:"), seedRow);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *create = buttons->addButton(tr("Создать"), QDialogButtonBox::AcceptRole);
    create->setObjectName(QStringLiteral("Create"));
    create->setDefault(true);
    buttons->addButton(tr("Отмена"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    // Comes last because the size hint depends on the rows added above.
    setFixedSize(sizeHint());
}

RandomTreeChoice RandomTreeDialog::choice() const
{
    return {count->value(), TreeShape(shape->currentData().toInt()), std::uint32_t(seed->value())};
}

std::uint32_t RandomTreeDialog::FreshSeed()
{
    // The bound is exclusive, so the + 1 lets MaxSeed itself be drawn; 0 is possible too.
    return QRandomGenerator::global()->bounded(MaxSeed + 1);
}
