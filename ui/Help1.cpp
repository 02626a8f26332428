/*
 * Shows a help text in a read-only field coloured like the window around it. The constructor only
 * builds the widgets and leaves the field empty; the text arrives with the show event, where
 * FormShow chooses the file, reads it and replaces all that the field held.
 */
#include "Help1.h"

#include "HelpText.h"
#include "Language.h"
#include "ProgramLook.h"

#include <QFileInfo>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include <string>

namespace {
const QString EnglishHelp = QStringLiteral("Readme.en.txt");
} // namespace

TForm3::TForm3(QWidget *parent) : QDialog(parent)
{
    SetUpDialogWindow(this, tr("Помощь"), QSize(379, 424), QPoint(443, 174));

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(152, 392, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(16, 24, 345, 353);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setReadOnly(true);
    // Read-only, yet with a caret the keys move; the text scrolls to keep it in view.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab moves the focus on to the button instead of being kept by the text field.
    Memo1->setTabChangesFocus(true);
    QPalette memoLook = Memo1->palette();
    memoLook.setColor(QPalette::Base, palette().color(QPalette::Window));
    Memo1->setPalette(memoLook);

    setTabOrder(Button1, Memo1);

    FormCreate();
}

void TForm3::FormCreate()
{
    Memo1->clear();
}

void TForm3::showEvent(QShowEvent *event)
{
    // The text is in place before the base class handles the event. Restoring a minimised window
    // also sends a show event, so the file is read again then too.
    FormShow();
    QDialog::showEvent(event);
}

void TForm3::FormShow()
{
    // In English, the English help text when it is there.
    const bool english = ProgramLanguage() == Language::English && QFileInfo::exists(EnglishHelp);
    // Only the English file is read with its encoding stated; the other call leaves that to
    // ReadHelpText's default. Both stop at ShownBytes, 1 << 20 = 1048576 bytes.
    const HelpText text =
        english ? ReadHelpText(EnglishHelp.toStdString(), ShownBytes, HelpEncoding::Utf8)
                : ReadHelpText("Readme.txt", ShownBytes);
    QStringList lines;
    // The length is passed along, so a zero byte inside a line doesn't end it early.
    for (const std::string &line : text.lines)
        lines.append(QString::fromUtf8(line.data(), qsizetype(line.size())));
    if (text.cut)
        lines.append(tr("[Дальше текст не показан: справка длиннее 1 МБ.]"));
    // One text for all lines, so that empty lines (the first one too) keep their places.
    if (lines.isEmpty())
        Memo1->clear();
    else
        Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TForm3::Button1Click()
{
    close();
}
