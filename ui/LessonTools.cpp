// The main window's ways to set up a lesson in seconds and hand it out: a tree from a list or
// at random, taking changes back, a link to the lesson, the lesson saved as a web page, and a
// handout of the run.

#include "ErrorBox.h"
#include "Handout.h"
#include "HandoutDialog.h"
#include "HandoutPdf.h"
#include "Language.h"
#include "LessonLink.h"
#include "LessonNames.h"
#include "LessonPage.h"
#include "ListOfKeys.h"
#include "MenuBarNote.h"
#include "PageAddressDialog.h"
#include "SaveWholeFile.h"
#include "SettingsKeys.h"
#include "TForm1.h"
#include "TreeFromListDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

#include <stdexcept>

void TForm1::N12Click()
{
    TreeFromListDialog dialog(keyListText, this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Kept for the next opening, unless it is more than anyone types by hand.
    keyListText = std::size_t(dialog.text().size()) <= LongestPaste ? dialog.text() : QString();
    if (accepted)
        lesson.CreateFromKeys(dialog.keys());
}

void TForm1::N13Click()
{
    RandomTreeDialog dialog(randomTree, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    randomTree = dialog.choice();
    lesson.CreateFromKeys(RandomTreeKeys(randomTree.count, randomTree.shape, *randomTree.seed));
}

void TForm1::N18Click()
{
    lesson.Undo();
}

void TForm1::N19Click()
{
    lesson.Redo();
}

QString TForm1::lessonFragment(LinkStart start) const
{
    std::optional<LessonLink> link = LinkOf(lesson, start);
    if (!link)
        return {};
    link->shrunk = CheckBox1->isChecked();
    link->explanations = N8->isChecked();
    link->language = ProgramLanguage();
    return QString::fromStdString(LessonLinkText(*link));
}

void TForm1::showLessonPageItems()
{
    const bool found = !lessonPagePath.isNull();
    const bool tree = lesson.Controls().actionChoiceEnabled;
    const QString why =
        found ? QString()
              : tr("Нет веб-страницы Кронолиса (%1) в папке данных программы: её ставят "
                   "make package и cmake --install, а для разработки собирает make web")
                    .arg(QLatin1String(LessonPage::FileName));
    for (QAction *item : {N14, N26, N15, N25}) {
        item->setEnabled(found && (tree || item == N25));
        item->setToolTip(why.isEmpty() ? item->text().remove(u'…') : why);
    }
}

void TForm1::N14Click()
{
    copyLessonLink(LinkStart::FirstStep);
}

void TForm1::N26Click()
{
    copyLessonLink(LinkStart::StepShown);
}

void TForm1::copyLessonLink(LinkStart start)
{
    QString address = QSettings().value(SettingsKeys::PageAddress).toString();
    if (address.isEmpty()) {
        offerPublishing();
        address = QSettings().value(SettingsKeys::PageAddress).toString();
        if (address.isEmpty())
            return;
    }
    QUrl link(address);
    link.setFragment(lessonFragment(start));
    QGuiApplication::clipboard()->setText(link.toString(QUrl::FullyEncoded));
    Note->Show(QString::fromStdString(CopiedLinkNote(lesson, start)));
}

void TForm1::offerPublishing()
{
    QMessageBox box(QMessageBox::Information, tr("Ссылка на урок"),
                    tr("Ссылка откроется у учеников, когда страница Кронолиса будет "
                       "опубликована. Сохраните страницу, выложите её (например, файлом в курс "
                       "на сайте) и укажите её адрес: ссылки на уроки будут строиться на нём."),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("PublishingBox"));
    QPushButton *save = box.addButton(tr("Сохранить страницу…"), QMessageBox::ActionRole);
    save->setObjectName(QStringLiteral("SavePage"));
    QPushButton *setAddress = box.addButton(tr("Указать адрес…"), QMessageBox::AcceptRole);
    setAddress->setObjectName(QStringLiteral("SetAddress"));
    box.addButton(tr("Отмена"), QMessageBox::RejectRole)->setObjectName(QStringLiteral("Cancel"));
    box.setDefaultButton(save);
    box.exec();
    if (box.clickedButton() == setAddress) {
        N27Click();
    } else if (box.clickedButton() == save) {
        const QByteArray page = lessonPageText();
        SaveDialog6.Filter = tr("Страница Кронолиса (*.html)|*.html");
        SaveDialog6.InitialDir = QDir(lastFolder()).filePath(QLatin1String(LessonPage::FileName));
        if (!SaveDialog6.Execute(this))
            return;
        rememberFolder(SaveDialog6.FileName);
        saveFile(SaveDialog6.FileName, page);
    }
}

void TForm1::N27Click()
{
    PageAddressDialog dialog(QSettings().value(SettingsKeys::PageAddress).toString(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.address().isEmpty())
        QSettings().remove(SettingsKeys::PageAddress);
    else
        QSettings().setValue(SettingsKeys::PageAddress, dialog.address());
}

QString TForm1::suggestedFile(const QString &extension) const
{
    const QString name = QString::fromStdString(LessonFileName(lesson));
    return QDir(lastFolder()).filePath(extension.isEmpty() ? name : name + u'.' + extension);
}

void TForm1::saveFile(const QString &path, const QByteArray &bytes)
{
    SaveWholeFile(path, bytes);
    Note->Show(QString::fromStdString(SavedFileNote(QFileInfo(path).fileName().toStdString())));
}

QByteArray TForm1::lessonPageText() const
{
    QFile page(lessonPagePath);
    if (!page.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            tr("Не удалось прочитать веб-страницу «%1»").arg(lessonPagePath).toStdString());
    return page.readAll();
}

void TForm1::N15Click()
{
    const QByteArray text = lessonPageText();
    SaveDialog3.Filter = tr("Страница урока (*.html)|*.html");
    SaveDialog3.InitialDir = suggestedFile(QStringLiteral("html"));
    if (!SaveDialog3.Execute(this))
        return;
    rememberFolder(SaveDialog3.FileName);
    const std::string saved =
        PageWithLesson(std::string_view(text.constData(), std::size_t(text.size())),
                       lessonFragment(LinkStart::FirstStep).toStdString());
    saveFile(SaveDialog3.FileName, QByteArray::fromStdString(saved));
}

void TForm1::N16Click()
{
    const Handout handout = MakeHandout(lesson);
    if (handout.steps.empty())
        return;
    HandoutDialog dialog(handoutChoice, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    handoutChoice = dialog.choice();
    SaveDialog4.Filter = tr("Документ PDF (*.pdf)|*.pdf");
    SaveDialog4.InitialDir = suggestedFile(QStringLiteral("pdf"));
    if (!SaveDialog4.Execute(this))
        return;
    rememberFolder(SaveDialog4.FileName);
    saveFile(SaveDialog4.FileName, HandoutPdf(LayOutHandout(handout, handoutChoice)));
}
