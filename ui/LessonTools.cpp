/*
 * Carries out the menu commands that fill a lesson, take changes back, copy links to it and save
 * it as a web page, a PDF or a course package. A saving command asks first, stops on Cancel before
 * anything is written, then remembers the folder and hands the finished bytes to FileActions.
 * Links and saved lesson pages carry the same kind of fragment, built by lessonFragment. The
 * commands that need the web page read it afresh from lessonPagePath, which is looked up at
 * construction and again by FindLessonPage.
 */
#include "LessonTools.h"

#include "CourseDialog.h"
#include "CoursePackage.h"
#include "FileActions.h"
#include "Handout.h"
#include "HandoutDialog.h"
#include "HandoutPdf.h"
#include "Language.h"
#include "Lesson.h"
#include "LessonNames.h"
#include "LessonPage.h"
#include "ListOfKeys.h"
#include "MainMenu.h"
#include "MenuBarNote.h"
#include "PageAddressDialog.h"
#include "StoredSettings.h"
#include "TForm1.h"
#include "TreeFromListDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <stdexcept>

// The lesson, files and menu are held by reference and the window and check box by pointer, so
// they must outlive this object.
LessonTools::LessonTools(QWidget *mainWindow, Lesson &theLesson, FileActions &fileActions,
                         MainMenu &mainMenu, const QCheckBox *shrinkBox)
    : window(mainWindow), lesson(theLesson), files(fileActions), menu(mainMenu),
      CheckBox1(shrinkBox), lessonPagePath(LessonPage::Path())
{}

// Only the stored path changes here. The menu items follow at the next ShowLessonPageItems, which
// has to be called afterwards.
void LessonTools::FindLessonPage()
{
    lessonPagePath = LessonPage::Path();
}

void LessonTools::N12Click()
{
    TreeFromListDialog dialog(keyListText, window);
    // The result is held in a variable because the typed text is kept after Cancel too, while the
    // lesson changes only after OK.
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Kept for the next opening, unless it is more than anyone types by hand.
    keyListText = std::size_t(dialog.text().size()) <= LongestPaste ? dialog.text() : QString();
    if (accepted)
        lesson.CreateFromKeys(dialog.keys());
}

void LessonTools::N13Click()
{
    RandomTreeDialog dialog(randomTree, window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Stored only after OK, so Cancel keeps the previous choice. An accepted choice must hold a
    // seed, since it is dereferenced below.
    randomTree = dialog.choice();
    lesson.CreateFromKeys(RandomTreeKeys(randomTree.count, randomTree.shape, *randomTree.seed));
}

void LessonTools::N18Click()
{
    lesson.Undo();
}

void LessonTools::N19Click()
{
    lesson.Redo();
}

QString LessonTools::lessonFragment(LinkStart start) const
{
    // There is no link before the lesson has a tree; the null string returned then stands for no
    // fragment.
    std::optional<LessonLink> link = LinkOf(lesson, start);
    if (!link)
        return {};
    link->shrunk = CheckBox1->isChecked();
    link->explanations = menu.Item("N8")->isChecked();
    // The menu item says that transitions are smooth, the link that the picture is still, hence
    // the negation: a checked item gives still = false.
    link->still = !menu.Item("NSmoothTransitions")->isChecked();
    link->language = ProgramLanguage();
    return QString::fromStdString(LessonLinkText(*link));
}

void LessonTools::ShowLessonPageItems()
{
    const bool found = !lessonPagePath.isNull();
    const bool tree = lesson.Controls().linkItemsEnabled;
    const QString why =
        found ? QString()
              : TForm1::tr("Нет веб-страницы Кронолиса (%1) в папке данных программы: её ставят "
                           "make package и cmake --install, а для разработки собирает make web")
                    .arg(QLatin1String(LessonPage::FileName));
    QAction *N25 = menu.Item("N25");
    for (QAction *item : {menu.Item("N14"), menu.Item("N26"), menu.Item("N15"), N25}) {
        // N25 needs only the page, since its tasks do not come from the lesson; the others need a
        // tree as well. With a page found and no tree, N25 is enabled and the other three are
        // disabled.
        item->setEnabled(found && (tree || item == N25));
        // With the page found, the tooltip is the caption without its "…", even for an item
        // disabled for want of a tree. The character is removed from a copy, so the caption itself
        // keeps it.
        item->setToolTip(why.isEmpty() ? item->text().remove(u'…') : why);
    }
}

void LessonTools::N14Click()
{
    copyLessonLink(LinkStart::FirstStep);
}

void LessonTools::N26Click()
{
    copyLessonLink(LinkStart::StepShown);
}

void LessonTools::copyLessonLink(LinkStart start)
{
    QString address = StoredSettings::Value(Setting::PageAddress).toString();
    if (address.isEmpty()) {
        offerPublishing();
        // Read again, since the user may just have set the address through N27Click. Saving the
        // page alone leaves it empty, and then nothing is copied and the clipboard keeps its
        // content.
        address = StoredSettings::Value(Setting::PageAddress).toString();
        if (address.isEmpty())
            return;
    }
    QUrl link(address);
    // The fragment takes the place of one the stored address may already have.
    link.setFragment(lessonFragment(start));
    // Fully encoded, the link is plain ASCII with other characters percent-escaped, so it survives
    // being pasted into mail or a chat.
    QGuiApplication::clipboard()->setText(link.toString(QUrl::FullyEncoded));
    menu.Note->Show(QString::fromStdString(CopiedLinkNote(lesson, start)));
}

void LessonTools::offerPublishing()
{
    QMessageBox box(
        QMessageBox::Information, TForm1::tr("Ссылка на урок"),
        TForm1::tr("Ссылка откроется у учеников, когда страница Кронолиса будет "
                   "опубликована. Сохраните страницу, выложите её (например, файлом в курс "
                   "на сайте) и укажите её адрес: ссылки на уроки будут строиться на нём."),
        QMessageBox::NoButton, window);
    box.setObjectName(QStringLiteral("PublishingBox"));
    QPushButton *save = box.addButton(TForm1::tr("Сохранить страницу…"), QMessageBox::ActionRole);
    save->setObjectName(QStringLiteral("SavePage"));
    QPushButton *setAddress = box.addButton(TForm1::tr("Указать адрес…"), QMessageBox::AcceptRole);
    setAddress->setObjectName(QStringLiteral("SetAddress"));
    box.addButton(TForm1::tr("Отмена"), QMessageBox::RejectRole)
        ->setObjectName(QStringLiteral("Cancel"));
    box.setDefaultButton(save);
    box.exec();
    // Cancel and Escape match neither button, so the box then closes with nothing changed.
    if (box.clickedButton() == setAddress) {
        N27Click();
    } else if (box.clickedButton() == save) {
        // Read before the file dialog opens, so that an unreadable page throws before the user has
        // picked a name for it.
        const QByteArray page = lessonPageText();
        SaveDialog6.Filter = TForm1::tr("Страница Кронолиса (*.html)|*.html");
        // A folder and a file name together: the dialog opens in that folder with the name
        // proposed.
        SaveDialog6.InitialDir =
            QDir(files.LastFolder()).filePath(QLatin1String(LessonPage::FileName));
        if (!SaveDialog6.Execute(window))
            return;
        // Remembered before the write, so the next dialog starts in this folder whatever comes of
        // the write.
        files.RememberFolder(SaveDialog6.FileName);
        files.SaveFile(SaveDialog6.FileName, page);
    }
}

void LessonTools::N27Click()
{
    PageAddressDialog dialog(StoredSettings::Value(Setting::PageAddress).toString(), window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog returns an empty address for a cleared field; the setting is then removed instead
    // of being stored as an empty text.
    if (dialog.address().isEmpty())
        StoredSettings::Remove(Setting::PageAddress);
    else
        StoredSettings::SetValue(Setting::PageAddress, dialog.address());
}

QByteArray LessonTools::lessonPageText() const
{
    // Opened anew at each call, so a page replaced on disk since the last one is picked up. A null
    // path fails to open and ends in the same exception as a file that has gone.
    QFile page(lessonPagePath);
    if (!page.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            TForm1::tr("Не удалось прочитать веб-страницу «%1»").arg(lessonPagePath).toStdString());
    return page.readAll();
}

void LessonTools::N15Click()
{
    // As in offerPublishing, a page that cannot be read stops the command before a name is asked
    // for.
    const QByteArray text = lessonPageText();
    SaveDialog3.Filter = TForm1::tr("Страница урока (*.html)|*.html");
    SaveDialog3.InitialDir = files.SuggestedFile(QStringLiteral("html"));
    if (!SaveDialog3.Execute(window))
        return;
    files.RememberFolder(SaveDialog3.FileName);
    // The view points into the bytes of text without copying them, so text has to live until the
    // call returns.
    const std::string saved =
        PageWithLesson(std::string_view(text.constData(), std::size_t(text.size())),
                       lessonFragment(LinkStart::FirstStep).toStdString());
    files.SaveFile(SaveDialog3.FileName, QByteArray::fromStdString(saved));
}

void LessonTools::N16Click()
{
    // Made before any dialog: a lesson without steps ends the command here and the user is asked
    // nothing.
    const Handout handout = MakeHandout(lesson);
    if (handout.steps.empty())
        return;
    HandoutDialog dialog(handoutChoice, window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Kept once this dialog is accepted, so the choice survives a Cancel in the save dialog that
    // follows.
    handoutChoice = dialog.choice();
    SaveDialog4.Filter = TForm1::tr("Документ PDF (*.pdf)|*.pdf");
    SaveDialog4.InitialDir = files.SuggestedFile(QStringLiteral("pdf"));
    if (!SaveDialog4.Execute(window))
        return;
    files.RememberFolder(SaveDialog4.FileName);
    files.SaveFile(SaveDialog4.FileName, HandoutPdf(LayOutHandout(handout, handoutChoice)));
}

// A series of tasks as a package for a course site, the web page inside it.
void LessonTools::N25Click()
{
    // Each opening starts from a fresh seed, unlike N13Click, which offers the last choice again.
    CourseDialog dialog(RandomTreeDialog::FreshSeed(), window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const CourseSeries series = dialog.Series();
    const QByteArray text = lessonPageText();
    SaveDialog5.Filter = TForm1::tr("Пакет SCORM для курса (*.zip)|*.zip");
    // The seed is part of the proposed name, so packages of different series do not collide: seed
    // 7 gives "задания-7.zip".
    SaveDialog5.InitialDir =
        QDir(files.LastFolder()).filePath(TForm1::tr("задания-%1.zip").arg(series.seed));
    if (!SaveDialog5.Execute(window))
        return;
    files.RememberFolder(SaveDialog5.FileName);
    const QString title = TForm1::tr("Кронолис: задания по деревьям поиска (серия %1, заданий: %2)")
                              .arg(series.seed)
                              .arg(series.tasks);
    const std::string zip = CoursePackage(
        std::string_view(text.constData(), std::size_t(text.size())), series, title.toStdString());
    files.SaveFile(SaveDialog5.FileName, QByteArray::fromStdString(zip));
}
