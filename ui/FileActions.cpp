/*
 * Carries out the file commands: opening a tree file, saving the tree as text, and saving its
 * picture as PNG or SVG. Each handler starts its dialog from the last folder used, returns without
 * effect when the dialog is cancelled, and remembers the folder before it reads or writes.
 * Contents are built completely in memory and then go through SaveFile to SaveWholeFile. A failed
 * save becomes an exception with a message for the user, which ends the handler before the success
 * note is shown.
 */
#include "FileActions.h"

#include "Lesson.h"
#include "LessonNames.h"
#include "MenuBarNote.h"
#include "PictureSvg.h"
#include "PictureView.h"
#include "SafeSave.h"
#include "SaveWholeFile.h"
#include "StoredSettings.h"
#include "TForm1.h"
#include "TreeFile.h"
#include "TreePicture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace {

// What went wrong, and where, when saving the file at the path failed with the error.
QString saveErrorMessage(int err, const QString &path)
{
    const QString file = QDir::toNativeSeparators(path);
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    // NotARegularFile is the one case here that is not an errno name; its value has to differ from
    // the others, or the switch would not compile.
    switch (err) {
    case EACCES:
    case EPERM:
        // Both names go in with one call, so a % followed by a digit in the file's name is not
        // taken for a place to fill.
        return TForm1::tr("Не удалось сохранить «%1»: нет права записи в папку «%2»")
            .arg(file, folder);
    case EROFS:
        return TForm1::tr("Не удалось сохранить «%1»: папка «%2» доступна только для чтения")
            .arg(file, folder);
    case ENOSPC:
    case EDQUOT:
        return TForm1::tr("Не удалось сохранить «%1»: на диске не хватает места").arg(file);
    case EISDIR:
        return TForm1::tr("Не удалось сохранить «%1»: под этим именем уже есть папка").arg(file);
    case NotARegularFile:
        return TForm1::tr("Не удалось сохранить «%1»: это не обычный файл").arg(file);
    case ENAMETOOLONG:
        return TForm1::tr("Не удалось сохранить «%1»: слишком длинное имя файла").arg(file);
    case ENOENT:
    case ENOTDIR:
        return TForm1::tr("Не удалось сохранить «%1»: папки «%2» нет").arg(file, folder);
    default:
        return TForm1::tr("Не удалось сохранить «%1»: ошибка ввода-вывода %2").arg(file).arg(err);
    }
}

void save(const QString &path, const QByteArray &bytes)
{
    // The view carries its length, so zero bytes inside a PNG do not cut it short. A result of 0
    // means success; any other value selects the message.
    const int err = SaveFile(QFile::encodeName(path).toStdString(),
                             std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (err != 0)
        throw std::runtime_error(saveErrorMessage(err, path).toStdString());
}

} // namespace

// Writes without showing a note. Inside FileActions the name SaveFile means the member, which
// calls this and then adds the note.
void SaveWholeFile(const QString &path, const QByteArray &bytes)
{
    save(path, bytes);
}

FileActions::FileActions(QWidget *mainWindow, Lesson &theLesson, const PictureView &pictureView,
                         MenuBarNote *menuBarNote)
    : window(mainWindow), lesson(theLesson), view(pictureView), note(menuBarNote)
{
    OpenDialog1.Filter = TForm1::tr("Файлы с примерами деревьев (*.btf)|*.btf");
    SaveDialog1.Filter = OpenDialog1.Filter;
}

void FileActions::Button2Click()
{
    OpenDialog1.InitialDir = LastFolder();
    if (!OpenDialog1.Execute(window))
        return;
    // Remembered before loading, so the next dialog opens in this folder even if the file cannot
    // be read.
    RememberFolder(OpenDialog1.FileName);
    LoadTreeFile(OpenDialog1.FileName);
}

void FileActions::LoadTreeFile(const QString &path)
{
    // The lesson receives the reading as a function to call. It holds path by reference, so it
    // must not be kept beyond this call.
    lesson.LoadTreeFile([&] { return ReadTreeFile(QFile::encodeName(path).toStdString()); });
}

// Tries the stored folder, then examples under the current folder, then the current folder itself.
// The stored one is checked each time because it may have been deleted or unmounted since.
QString FileActions::LastFolder() const
{
    const QString last = StoredSettings::Value(Setting::Folder).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString examples = QDir::current().filePath(QStringLiteral("examples"));
    return QFileInfo(examples).isDir() ? examples : QDir::currentPath();
}

void FileActions::RememberFolder(const QString &file)
{
    // Only the folder has to exist, not the file, so this works for a file that is yet to be
    // saved.
    const QFileInfo folder(QFileInfo(file).absolutePath());
    if (folder.isDir())
        StoredSettings::SetValue(Setting::Folder, folder.absoluteFilePath());
}

QString FileActions::SuggestedFile(const QString &extension) const
{
    const QString name = QString::fromStdString(LessonFileName(lesson));
    return QDir(LastFolder()).filePath(extension.isEmpty() ? name : name + u'.' + extension);
}

void FileActions::SaveFile(const QString &path, const QByteArray &bytes)
{
    SaveWholeFile(path, bytes);
    // Reached only when the write succeeded, since a failure throws out of the line above.
    note->Show(QString::fromStdString(SavedFileNote(QFileInfo(path).fileName().toStdString())));
}

void FileActions::N10Click()
{
    const std::vector<std::int32_t> keys = PreOrderKeys(lesson.Tree().Root.get());
    // Checked before the dialog, so the user is not asked for a name for a tree that the format
    // cannot hold.
    if (const std::vector<std::int32_t> beyond = KeysBeyondTreeFile(keys); !beyond.empty()) {
        QStringList numbers;
        for (const std::int32_t key : beyond)
            numbers << QString::number(key);
        // The number of keys is passed to tr to choose the plural form, while %1 receives the keys
        // themselves.
        throw std::runtime_error(
            TForm1::tr(
                "Дерево не сохранено: файлы деревьев хранят ключи от %2 до %3, а в нём есть %1. "
                "Удалите этот ключ и сохраните снова",
                nullptr, int(numbers.size()))
                .arg(numbers.join(TForm1::tr(" и ")), QString::number(LeastFileKey),
                     QString::number(GreatestFileKey))
                .toStdString());
    }
    SaveDialog1.InitialDir = LastFolder();
    if (!SaveDialog1.Execute(window))
        return;
    RememberFolder(SaveDialog1.FileName);
    SaveFile(SaveDialog1.FileName, QByteArray::fromStdString(TreeFileText(keys)));
}

void FileActions::N11Click()
{
    // PNG at the picture's own size, and on a dense screen also at the screen's density;
    // SVG last.
    const qreal screenRatio = window->devicePixelRatioF();
    const bool dense = screenRatio > 1;
    SaveDialog2.Filter = TForm1::tr("Рисунок PNG (*.png)|*.png");
    if (dense)
        SaveDialog2.Filter += u'|' + TForm1::tr("Рисунок PNG в плотности экрана (*.png)|*.png");
    SaveDialog2.Filter += u'|' + TForm1::tr("Рисунок SVG (*.svg)|*.svg");
    // Filter indices count from 1: PNG, dense PNG, SVG on a dense screen, and PNG, SVG on an
    // ordinary one.
    const int svgFilter = dense ? 3 : 2;
    // The dialog object keeps its index between uses. An SVG choice of 3 made on a dense screen
    // becomes 2 on an ordinary one, which is still SVG there.
    SaveDialog2.FilterIndex = std::min(SaveDialog2.FilterIndex, svgFilter);
    SaveDialog2.InitialDir = SuggestedFile({}); // the filter chosen gives the extension
    if (!SaveDialog2.Execute(window))
        return;
    RememberFolder(SaveDialog2.FileName);
    const TreeLayout &picture = lesson.Picture();
    // A name typed with a picture's extension chooses the format, whatever the filter.
    const QString extension = QFileInfo(SaveDialog2.FileName).suffix().toLower();
    // A name ending in .svg gives SVG under a PNG filter, and one ending in .png gives PNG under
    // the SVG filter; any other ending leaves the choice to the filter.
    const bool svg = extension == QLatin1String("svg") ||
                     (extension != QLatin1String("png") && SaveDialog2.FilterIndex == svgFilter);
    QByteArray bytes;
    if (svg) {
        bytes = QByteArray::fromStdString(PictureSvg(picture, view.marks()));
    } else {
        // Pixel for pixel what the view at natural size shows, at one pixel to the picture's
        // unit or at the screen's density.
        const qreal ratio = dense && SaveDialog2.FilterIndex == 2 ? screenRatio : 1;
        const QImage image = TreePicture::PaintedArea(
            picture, QRect(0, 0, picture.size.width, picture.size.height), view.marks(), ratio);
        // Encoding into memory first means that a failed encoding leaves a file already at the
        // path untouched. That failure is reported as ENOMEM, which has no case of its own and so
        // gets the general input/output message.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            throw std::runtime_error(saveErrorMessage(ENOMEM, SaveDialog2.FileName).toStdString());
    }
    SaveFile(SaveDialog2.FileName, bytes);
}
