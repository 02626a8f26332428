#pragma once

#include "ErrorBox.h"
#include "OpenDialog.h"
#include "PaintBox.h"
#include "PictureProbe.h"
#include "RadioGroup.h"
#include "TForm1.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The real main window, shown headless; the error box and the file chooser answered by the
// test instead of a modal loop.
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

    void SetUp() override
    {
        previousBox = SetErrorBoxFunction([this](const QString &title, const QString &text) {
            errorTitles << title;
            errors << text;
        });
        previousChooser = OpenDialog::SetChooserFunction([this](QWidget *, const QString &) {
            ++chooserCalls;
            return nextFile;
        });
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    void TearDown() override
    {
        if (form)
            KeepPictureOnFailure(form->PaintBox1->grab().toImage(), QStringLiteral("-shown"));
        form.reset();
        SetErrorBoxFunction(previousBox);
        OpenDialog::SetChooserFunction(previousChooser);
    }

    void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    void next() { click(form->Button3); }
    void back() { click(form->Button4); }
    // Clicks the item's round indicator, which is part of its clickable area whatever its text.
    void choose(int action)
    {
        QRadioButton *item = form->RadioGroup1->item(action);
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
    }

    // Replaces the key field's text by typing, as the user would.
    void typeKey(const QString &text)
    {
        QLineEdit *edit = form->Edit1;
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // "Создать", then every key inserted with "Добавить" and pressed through to its end.
    void buildTree(const std::vector<int> &keys)
    {
        click(form->Button1);
        if (keys.empty())
            return;
        choose(Insert);
        for (int key : keys) {
            typeKey(QString::number(key));
            next(); // runs the insertion
            while (form->History.StepPos < form->History.StepCount() - 1)
                next();
        }
    }

    // The picture as the window shows it, painted through the paint box's own handler.
    QImage shown() const { return form->PaintBox1->grab().toImage(); }
    const QImage &picture() const { return form->Drawing.Picture.image(); }

    QSize shownSize() const { return form->PaintBox1->size(); }

private:
    ErrorBoxFunction previousBox;
    OpenDialog::ChooserFunction previousChooser;
};
