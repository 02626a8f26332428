#pragma once

#include <QDialog>

#include <cstdint>

class QSpinBox;

// «Задания…»: the seed of the series of tasks, a fresh one offered; a class given the same seed
// does the same tasks.
class SeriesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SeriesDialog(std::uint32_t shown, QWidget *parent = nullptr);

    std::uint32_t Seed() const;

private:
    QSpinBox *seed;
};
