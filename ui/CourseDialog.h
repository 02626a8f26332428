#pragma once

#include "CoursePackage.h"

#include <QDialog>

class QSpinBox;

// «Сохранить задания для курса…»: the series a course site is to give (its seed, a fresh one
// offered, and its number of tasks) and the pass mark of its gradebook.
class CourseDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CourseDialog(std::uint32_t shownSeed, QWidget *parent = nullptr);

    CourseSeries Series() const;

private:
    QSpinBox *seed;
    QSpinBox *tasks;
    QSpinBox *passMark;
};
