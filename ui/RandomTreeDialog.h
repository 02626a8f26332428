#pragma once

#include "RandomTree.h"

#include <QDialog>

class QComboBox;
class QSpinBox;

// «Случайное дерево…»: how many keys, the shape, and the seed, which the dialog shows and
// takes, so that the same tree can be made again, here or on the web page.
class RandomTreeDialog : public QDialog
{
    Q_OBJECT

public:
    // The choice shown, its seed there (FreshSeed until one was chosen).
    RandomTreeDialog(const RandomTreeChoice &shown, QWidget *parent = nullptr);

    RandomTreeChoice choice() const;

    // A seed drawn afresh for «Новое зерно» and the first opening.
    static std::uint32_t FreshSeed();

private:
    QSpinBox *count;
    QComboBox *shape;
    QSpinBox *seed;
};
