/*
 * Finds the lesson's page by trying folders in order; the first readable file wins, and an empty
 * path means none was found.
 */
#include "LessonPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>
#include <utility>

namespace {

// The optional tells "never set" from "set to an empty list", with which Path() finds nothing.
std::optional<QStringList> &chosenFolders()
{
    static std::optional<QStringList> folders;
    return folders;
}

QStringList folders()
{
    if (chosenFolders())
        return *chosenFolders();
    const QString program = QCoreApplication::applicationDirPath();
    return {QDir(program).filePath(QStringLiteral("../share/kronolis")), program};
}

} // namespace

namespace LessonPage {

QString Path()
{
    for (const QString &folder : folders()) {
        const QFileInfo page(QDir(folder).filePath(QLatin1String(FileName)));
        if (page.isFile() && page.isReadable())
            return page.canonicalFilePath();
    }
    return {};
}

QStringList SetFolders(const QStringList &replacing)
{
    // Copied before the change, so the caller can put the old list back.
    QStringList previous = folders();
    chosenFolders() = replacing;
    return previous;
}

} // namespace LessonPage
