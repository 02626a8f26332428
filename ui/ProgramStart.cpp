#include "ProgramStart.h"

#include "TForm1.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace {

// The context of the texts of the command line.
class ProgramStart
{
    Q_DECLARE_TR_FUNCTIONS(ProgramStart)
};

// Ends the program as Qt's parser ends it on a command line it cannot follow.
[[noreturn]] void refuse(const QString &message)
{
    std::fputs(
        qPrintable(QCoreApplication::applicationName() + QLatin1String(": ") + message + u'\n'),
        stderr);
    std::exit(EXIT_FAILURE);
}

} // namespace

QString TreeFileFromCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        ProgramStart::tr("Кронолис: как работают двоичные деревья поиска, шаг за шагом"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(ProgramStart::tr("файл"),
                                 ProgramStart::tr("Файл дерева (.btf) или его адрес file://, "
                                                  "открывается при запуске"),
                                 ProgramStart::tr("[файл]"));
    parser.process(arguments);

    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        return {};
    if (files.size() > 1) {
        QStringList extra;
        for (const QString &file : files.mid(1))
            extra << ProgramStart::tr("«%1»").arg(file);
        refuse(ProgramStart::tr("Открыть можно только один файл дерева, а названы ещё: %1")
                   .arg(extra.join(QLatin1String(", "))));
    }
    // A file manager gives a file by its URL where the program's desktop entry asks for one;
    // file://localhost/ names this machine as file:/// does.
    QUrl url(files[0]);
    if (url.isLocalFile() &&
        url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        url.setHost(QString());
    return url.isLocalFile() ? url.toLocalFile() : files[0];
}

void StartProgram(TForm1 &mainWindow, const QString &treeFile)
{
    mainWindow.show();
    if (treeFile.isEmpty())
        return;
    QTimer::singleShot(0, &mainWindow,
                       [&mainWindow, treeFile] { mainWindow.OpenTreeFile(treeFile); });
}
