// The main window's ways to set up a lesson in seconds and hand it out: a tree from a list or
// at random, taking changes back, a link to the lesson, the lesson saved as a web page, and a
// handout of the run.

#include "ErrorBox.h"
#include "Handout.h"
#include "HandoutPdf.h"
#include "Language.h"
#include "LessonLink.h"
#include "LessonPage.h"
#include "ListOfKeys.h"
#include "SaveWholeFile.h"
#include "TForm1.h"
#include "TreeFromListDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QToolTip>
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
    if (randomTree.seed == 0)
        randomTree.seed = RandomTreeDialog::FreshSeed();
    RandomTreeDialog dialog(randomTree, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    randomTree = dialog.choice();
    lesson.CreateFromKeys(RandomTreeKeys(randomTree.count, randomTree.shape, randomTree.seed));
}

void TForm1::N18Click()
{
    lesson.Undo();
}

void TForm1::N19Click()
{
    lesson.Redo();
}

QString TForm1::lessonFragment() const
{
    std::optional<LessonLink> link = LinkOf(lesson);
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
    for (QAction *item : {N14, N15, N25}) {
        item->setEnabled(found && (tree || item == N25));
        item->setToolTip(why.isEmpty() ? item->text().remove(u'…') : why);
    }
}

void TForm1::N14Click()
{
    QUrl link = QUrl::fromLocalFile(lessonPagePath);
    link.setFragment(lessonFragment());
    QGuiApplication::clipboard()->setText(link.toString(QUrl::FullyEncoded));
    QToolTip::showText(MainMenu1->mapToGlobal(MainMenu1->rect().bottomLeft()),
                       tr("Ссылка на урок скопирована"), MainMenu1);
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
    SaveDialog3.InitialDir = lastFolder();
    if (!SaveDialog3.Execute(this))
        return;
    rememberFolder(SaveDialog3.FileName);
    const std::string saved =
        PageWithLesson(std::string_view(text.constData(), std::size_t(text.size())),
                       lessonFragment().toStdString());
    SaveWholeFile(SaveDialog3.FileName, QByteArray::fromStdString(saved));
}

void TForm1::N16Click()
{
    const Handout handout = MakeHandout(lesson);
    if (handout.steps.empty())
        return;
    SaveDialog4.Filter = tr("Раздаточный материал PDF, страницы книжные (*.pdf)|*.pdf|"
                            "Раздаточный материал PDF, страницы альбомные (*.pdf)|*.pdf");
    SaveDialog4.InitialDir = lastFolder();
    if (!SaveDialog4.Execute(this))
        return;
    rememberFolder(SaveDialog4.FileName);
    const QPageLayout::Orientation orientation =
        SaveDialog4.FilterIndex == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    SaveWholeFile(SaveDialog4.FileName, HandoutPdf(handout, orientation));
}
