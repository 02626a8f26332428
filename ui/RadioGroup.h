#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A captioned group of radio buttons in one column. The user checks an item, which the group
// tells; the program can check one or set "no item chosen", which tells nobody.
class RadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    RadioGroup(const QString &caption, const QStringList &items, QWidget *parent = nullptr);

    // The index of the checked item, -1 when none is.
    int ItemIndex() const;
    void Check(int index);
    void ClearSelection();
    QRadioButton *item(int index) const;
    int count() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

signals:
    // The user checked an item that was not checked before.
    void itemChosen(int index);

private:
    QButtonGroup *group;
};
