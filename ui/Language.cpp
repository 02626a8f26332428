#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <string>
#include <vector>

namespace {

Language &current()
{
    static Language language = Language::Russian;
    return language;
}

void install(const QString &name, const QString &folder, const QLocale &locale)
{
    auto *texts = new QTranslator(QCoreApplication::instance());
    if (texts->load(locale, name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(texts);
    else
        delete texts;
}

} // namespace

Language ProgramLanguage()
{
    return current();
}

void UseLanguage(Language language)
{
    current() = language;
    if (language == Language::English) {
        // The program's own texts in English, built in; Qt's own are English already.
        install(QStringLiteral("kronolis"), QStringLiteral(":/translations"),
                QLocale(QLocale::English));
    } else {
        // Qt's own texts (the file dialog, the message boxes' buttons, the edits' menus) in
        // Russian, as the program's.
        install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                QLocale(QLocale::Russian));
    }
    // The core's texts go through the same translations.
    SetTranslator([](const char *context, const char *text) {
        return QCoreApplication::translate(context, text).toStdString();
    });
}
