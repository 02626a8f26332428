/*
 * Saves trees and pictures to files and turns failures into messages that name the file and the
 * cause. Both click handlers prepare their dialog, stop without writing if it is cancelled,
 * remember the folder picked, and then pass the finished bytes to saveFile. The folder stored by
 * rememberFolder is the one lastFolder reads back. Errors travel as exceptions: save throws
 * std::runtime_error with the text that saveErrorMessage picks for the error code.
 */
#include "PictureSvg.h"
#include "SafeSave.h"
#include "SaveWholeFile.h"
#include "SettingsKeys.h"
#include "TForm1.h"
#include "TreeFile.h"
#include "TreePicture.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace {

// What went wrong, and where, when saving the file at the path failed with the error.
QString saveErrorMessage(int err, const QString &path)
{
    const QString file = QDir::toNativeSeparators(path);
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    switch (err) {
    case EACCES:
    case EPERM:
        // Both names go into one arg call, so a "%2" inside the file name is not mistaken for the
        // folder's place.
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
    // Codes without a text of their own are shown by number, so the user still has something to
    // report.
    default:
        return TForm1::tr("Не удалось сохранить «%1»: ошибка ввода-вывода %2").arg(file).arg(err);
    }
}

void save(const QString &path, const QByteArray &bytes)
{
    // The result is 0 on success, otherwise an errno value or NotARegularFile. The string_view
    // only borrows the bytes, which live until the call returns.
    const int err = SaveFile(QFile::encodeName(path).toStdString(),
                             std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (err != 0)
        throw std::runtime_error(saveErrorMessage(err, path).toStdString());
}

} // namespace

void SaveWholeFile(const QString &path, const QByteArray &bytes)
{
    save(path, bytes);
}

QString TForm1::lastFolder() const
{
    // The stored folder may have been deleted or unmounted since, so it is checked on each call.
    // The fallbacks are "examples" under the current folder, then the current folder itself.
    const QString last = QSettings().value(SettingsKeys::Folder).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString examples = QDir::current().filePath(QStringLiteral("examples"));
    return QFileInfo(examples).isDir() ? examples : QDir::currentPath();
}

void TForm1::rememberFolder(const QString &file)
{
    // The parent folder is stored as an absolute path, so it still holds when the program is next
    // started from elsewhere. A folder that does not exist leaves the earlier setting alone.
    const QFileInfo folder(QFileInfo(file).absolutePath());
    if (folder.isDir())
        QSettings().setValue(SettingsKeys::Folder, folder.absoluteFilePath());
}

void TForm1::N10Click()
{
    // Pre-order keeps the shape: inserting 5, 3, 8 in that order into an empty, non-balancing
    // search tree puts 5 back on top. The keys are checked before the dialog opens, so nobody
    // picks a name for a tree that cannot be stored.
    const std::vector<std::int32_t> keys = PreOrderKeys(lesson.Tree().Root.get());
    if (const std::vector<std::int32_t> beyond = KeysBeyondTreeFile(keys); !beyond.empty()) {
        QStringList numbers;
        for (const std::int32_t key : beyond)
            numbers << QString::number(key);
        throw std::runtime_error(
            tr("Дерево не сохранено: файлы деревьев хранят ключи от %2 до %3, а в нём есть %1. "
               "Удалите этот ключ и сохраните снова",
               nullptr, int(numbers.size()))
                .arg(numbers.join(tr(" и ")), QString::number(LeastFileKey),
                     QString::number(GreatestFileKey))
                .toStdString());
    }
    SaveDialog1.InitialDir = lastFolder();
    if (!SaveDialog1.Execute(this))
        return;
    // Runs before the write, so the folder is remembered even if saving then fails.
    rememberFolder(SaveDialog1.FileName);
    saveFile(SaveDialog1.FileName, QByteArray::fromStdString(TreeFileText(keys)));
}

void TForm1::N11Click()
{
    // PNG at the picture's own size, and on a dense screen also at the screen's density;
    // SVG last.
    const qreal screenRatio = devicePixelRatioF();
    const bool dense = screenRatio > 1;
    SaveDialog2.Filter = tr("Рисунок PNG (*.png)|*.png");
    if (dense)
        SaveDialog2.Filter += u'|' + tr("Рисунок PNG в плотности экрана (*.png)|*.png");
    SaveDialog2.Filter += u'|' + tr("Рисунок SVG (*.svg)|*.svg");
    // Filters count from 1 and SVG is the last: third on a dense screen, second otherwise. An
    // index of 3 kept from a dense screen is thus lowered to 2, still SVG.
    const int svgFilter = dense ? 3 : 2;
    SaveDialog2.FilterIndex = std::min(SaveDialog2.FilterIndex, svgFilter);
    SaveDialog2.InitialDir = suggestedFile({}); // the filter chosen gives the extension
    if (!SaveDialog2.Execute(this))
        return;
    rememberFolder(SaveDialog2.FileName);
    const TreeLayout &picture = lesson.Picture();
    // A name typed with a picture's extension chooses the format, whatever the filter.
    const QString extension = QFileInfo(SaveDialog2.FileName).suffix().toLower();
    // The extension wins over the filter: "a.svg" under the first filter gives SVG, and "a.png"
    // under the SVG filter gives PNG. With any other ending, or none, the filter decides.
    const bool svg = extension == QLatin1String("svg") ||
                     (extension != QLatin1String("png") && SaveDialog2.FilterIndex == svgFilter);
    QByteArray bytes;
    if (svg) {
        bytes = QByteArray::fromStdString(PictureSvg(picture, marks()));
    } else {
        // Pixel for pixel what the view at natural size shows, at one pixel to the picture's
        // unit or at the screen's density.
        const qreal ratio = dense && SaveDialog2.FilterIndex == 2 ? screenRatio : 1;
        const QImage image = TreePicture::PaintedArea(
            picture, QRect(0, 0, picture.size.width, picture.size.height), marks(), ratio);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            throw std::runtime_error(saveErrorMessage(ENOMEM, SaveDialog2.FileName).toStdString());
    }
    saveFile(SaveDialog2.FileName, bytes);
}
