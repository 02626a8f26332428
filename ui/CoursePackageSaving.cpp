// «Файл → Сохранить задания для курса…»: a series of tasks as a package for a course site, the
// web page inside it.

#include "CourseDialog.h"
#include "CoursePackage.h"
#include "RandomTreeDialog.h"
#include "TForm1.h"

#include <QDir>

void TForm1::N25Click()
{
    CourseDialog dialog(RandomTreeDialog::FreshSeed(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const CourseSeries series = dialog.Series();
    const QByteArray text = lessonPageText();
    SaveDialog5.Filter = tr("Пакет SCORM для курса (*.zip)|*.zip");
    SaveDialog5.InitialDir = QDir(lastFolder()).filePath(tr("задания-%1.zip").arg(series.seed));
    if (!SaveDialog5.Execute(this))
        return;
    rememberFolder(SaveDialog5.FileName);
    const QString title = tr("Кронолис: задания по деревьям поиска (серия %1, заданий: %2)")
                              .arg(series.seed)
                              .arg(series.tasks);
    const std::string zip = CoursePackage(
        std::string_view(text.constData(), std::size_t(text.size())), series, title.toStdString());
    saveFile(SaveDialog5.FileName, QByteArray::fromStdString(zip));
}
