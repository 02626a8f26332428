#pragma once

#include "ErrorBox.h"
#include "OpenDialog.h"
#include "PaintBox.h"
#include "PictureProbe.h"
#include "RadioGroup.h"
#include "TForm1.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The real main window, shown headless, its controls found by their names as in any Qt
// program; the error box and the file chooser answered by the test instead of a modal loop.
class MainWindowTest : public testing::Test
{
protected:
    enum
    {
        Insert = 0,
        Delete = 1,
        Find = 2,
        Walk = 3
    };

    std::unique_ptr<TForm1> form;
    QStringList errors; // the texts of the error boxes shown, full stop included
    QStringList errorTitles;
    QString nextFile; // the chooser's answer; a null string cancels
    int chooserCalls = 0;
    QString chooserFilter; // the filter the chooser was last shown with
    QString chooserFolder; // the folder it opened in
    // The save dialog's answer (a null string cancels) and the filter chosen in it, from 0.
    QString nextSaveFile;
    int nextSaveFilter = 0;
    QStringList saveFilters; // the filters the save dialog was last shown with

    void SetUp() override
    {
        previousBox = SetErrorBoxFunction([this](const QString &title, const QString &text) {
            errorTitles << title;
            errors << text;
        });
        previousChooser = OpenDialog::SetChooserFunction(
            [this](QWidget *, const QString &nameFilter, const QString &folder) {
                ++chooserCalls;
                chooserFilter = nameFilter;
                chooserFolder = folder;
                return nextFile;
            });
        previousSaveChooser = SaveDialog::SetChooserFunction(
            [this](QWidget *, const QStringList &filters, const QString &folder, int &chosen) {
                ++chooserCalls;
                saveFilters = filters;
                chooserFolder = folder;
                chosen = nextSaveFilter;
                return nextSaveFile;
            });
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    void TearDown() override
    {
        if (form)
            KeepPictureOnFailure(visiblePicture(), QStringLiteral("-shown"));
        form.reset();
        SetErrorBoxFunction(previousBox);
        OpenDialog::SetChooserFunction(previousChooser);
        SaveDialog::SetChooserFunction(previousSaveChooser);
    }

    // The real save dialog and error box from now on, answered by the test as the user does.
    void useRealSaveDialog() { SaveDialog::SetChooserFunction(previousSaveChooser); }
    void useRealErrorBox() { SetErrorBoxFunction(previousBox); }

    // A control of the main window by its name; the test fails when there is none. The about
    // and help windows belong to the main window and have controls of the same names
    // ("Button1"): theirs do not count.
    template <class Control = QWidget> Control *find(const char *name) const
    {
        Control *found = nullptr;
        for (Control *control : form->findChildren<Control *>(QLatin1String(name))) {
            if (inDialog(control))
                continue;
            EXPECT_EQ(found, nullptr) << "two controls " << name;
            found = control;
        }
        EXPECT_NE(found, nullptr) << "no control " << name;
        return found;
    }

    QPushButton *button(const char *name) const { return find<QPushButton>(name); }
    QLabel *label(const char *name) const { return find<QLabel>(name); }
    QAction *menuItem(const char *name) const { return find<QAction>(name); }
    QLineEdit *keyField() const { return find<QLineEdit>("Edit1"); }
    QLineEdit *inOrderLine() const { return find<QLineEdit>("Edit2"); }
    RadioGroup *actions() const { return find<RadioGroup>("RadioGroup1"); }
    QCheckBox *shrinkBox() const { return find<QCheckBox>("CheckBox1"); }
    QSlider *paceSlider() const { return find<QSlider>("TrackBar1"); }
    QTimer *timer() const { return find<QTimer>("Timer1"); }
    PaintBox *paintBox() const { return find<PaintBox>("PaintBox1"); }
    QScrollArea *scrollBox() const { return find<QScrollArea>("ScrollBox1"); }

    void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    void next() { click(button("Button3")); }
    void back() { click(button("Button4")); }
    // Clicks the item's round indicator, which is part of its clickable area whatever its text.
    void choose(int action)
    {
        QRadioButton *item = actions()->item(action);
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
    }

    // Opens the menu from the menu bar and clicks its item, as the user would.
    void chooseMenuItem(const char *menuName, const char *itemName)
    {
        auto *bar = find<QMenuBar>("MainMenu1");
        auto *menu = find<QMenu>(menuName);
        QAction *item = menuItem(itemName);
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }

    // Replaces the key field's text by typing, as the user would.
    void typeKey(const QString &text)
    {
        QLineEdit *edit = keyField();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // "Создать", then every key inserted with "Добавить" and pressed through to its end: an
    // insertion into a tree of n nodes records at most n + 1 steps.
    void buildTree(const std::vector<int> &keys)
    {
        click(button("Button1"));
        if (keys.empty())
            return;
        choose(Insert);
        for (std::size_t n = 0; n < keys.size(); ++n) {
            typeKey(QString::number(keys[n]));
            for (std::size_t press = 0; press <= n + 1; ++press)
                next();
        }
    }

    // The picture as the window shows it, painted through the paint box's own handler: the
    // whole of it, or the part in the rectangle.
    QImage shown() const { return paintBox()->grab().toImage(); }
    QImage shown(QRect part) const { return paintBox()->grab(part).toImage(); }
    QSize shownSize() const { return paintBox()->size(); }

    // What the scroll box shows of the picture.
    QImage visiblePicture() const
    {
        const QRect seen = paintBox()->visibleRegion().boundingRect();
        return seen.isEmpty() ? QImage() : shown(seen);
    }

private:
    static bool inDialog(const QObject *object)
    {
        for (; object; object = object->parent())
            if (qobject_cast<const QDialog *>(object))
                return true;
        return false;
    }

    ErrorBoxFunction previousBox;
    OpenDialog::ChooserFunction previousChooser;
    SaveDialog::ChooserFunction previousSaveChooser;
};
