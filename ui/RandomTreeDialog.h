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
    struct Choice
    {
        int count = 15;
        TreeShape shape = TreeShape::RandomOrder;
        std::uint32_t seed = 0;
    };

    RandomTreeDialog(const Choice &shown, QWidget *parent = nullptr);

    Choice choice() const;

    // A seed drawn afresh for «Новое зерно» and the first opening.
    static std::uint32_t FreshSeed();

private:
    QSpinBox *count;
    QComboBox *shape;
    QSpinBox *seed;
};
