/*
 * Sends mouse and key events to the controls of a window, so the window's own handlers do the
 * work. Each action first looks its control up by object name. A tree operation takes a fixed
 * order: choose the action, type the key, then press the button that runs it.
 */
#pragma once

#include "BenchTrees.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <vector>

// Drives the program's main window as the user does: by its controls, found by their names.
class WindowDriver
{
public:
    enum Action
    {
        // The values are positions among the radio buttons of the group, used as indexes by
        // choose.
        Insert = 0,
        Delete = 1,
        Find = 2,
    };

    explicit WindowDriver(QWidget &window) : form(window) {}

    // Never returns null: qFatal ends the program, so callers use the result unchecked.
    template <class Control = QWidget> Control *find(const char *name) const
    {
        auto *control = form.findChild<Control *>(QLatin1String(name));
        if (!control)
            qFatal("the main window has no control %s", name);
        return control;
    }

    void click(const char *button)
    {
        QTest::mouseClick(find<QAbstractButton>(button), Qt::LeftButton);
    }

    void choose(int action)
    {
        const auto items = find<QWidget>("RadioGroup1")->findChildren<QRadioButton *>();
        QRadioButton *item = items.at(action);
        // Clicks near the left edge, at the button itself; the middle of a wide item may lie
        // outside its clickable part.
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
    }

    void typeKey(int key)
    {
        auto *field = find<QLineEdit>("Edit1");
        field->setFocus();
        // Selects and deletes the old text, so the new key replaces it instead of being added to
        // it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, QString::number(key));
    }

    // "Создать", then each key inserted by "Добавить" and one "Далее", which runs the insertion.
    void buildTree(const std::vector<int> &keys)
    {
        click("Button1");
        choose(Insert);
        for (int key : keys) {
            typeKey(key);
            click("Button3");
        }
    }

private:
    // Not owned; the window must outlive the driver.
    QWidget &form;
};
