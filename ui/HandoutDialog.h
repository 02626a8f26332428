#pragma once

#include "HandoutPages.h"

#include <QDialog>

class QRadioButton;
class QSpinBox;
class QWidget;

// «Раздаточный материал…»: how many steps a page holds, the pages' orientation, shown as a
// small picture of a page, and whether it is a handout or a worksheet with an answer key.
class HandoutDialog : public QDialog
{
    Q_OBJECT

public:
    HandoutDialog(const HandoutChoice &shown, QWidget *parent = nullptr);

    HandoutChoice choice() const;

private:
    QSpinBox *steps;
    QRadioButton *portrait;
    QRadioButton *landscape;
    QRadioButton *handout;
    QRadioButton *worksheet;
    QWidget *page;
};
