/*
 * Starts the built program as a separate process and checks how it answers command lines that need
 * no window. The tests go through runProgram, which prepares an environment, waits for the process
 * to end and returns its exit code and both output streams for comparison. Help and version are
 * tried with and without a window system, and refused command lines must leave their message on
 * standard error alone. Since messages are compared as text, each run fixes the language too.
 */
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The program run as a user runs it from a terminal, with a command line it does not open a
// window for: it prints what it was asked for, or why it cannot follow the command line, and
// ends at once.

namespace {

struct Outcome
{
    // Stays -1 when the process is killed after the wait or ends by a crash, so such a run equals
    // neither the 0 nor the 1 that the tests expect.
    int exitCode = -1;
    QString out;
    QString err;
};

enum class Display
{
    Offscreen,
    None, // a terminal with no window system at all: no X, no Wayland, no platform named
};

// Runs the built program with the arguments, in the language, with settings of its own.
Outcome runProgram(const QStringList &arguments, const char *language = "ru",
                   Display display = Display::Offscreen)
{
    // Declared before the process object, so it is destroyed after it: the folder still exists for
    // as long as the program may be using it.
    QTemporaryDir settings;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The environment starts as a copy of the tester's own, so these three are taken out first;
    // otherwise a desktop session would leak in and Display::None would still have a window system
    // to find.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    if (display == Display::Offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Both paths lead into the fresh folder, which keeps the tester's saved settings from
    // affecting the run and the run from changing them.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), settings.path());
    environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(language));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KRONOLIS_PROGRAM), arguments);
    Outcome run;
    // The limit is 30 seconds, in milliseconds. A program that opened a window would sit in its
    // event loop and never end by itself, so the wait must be bounded.
    if (!program.waitForFinished(30000)) {
        program.kill();
        // Waits for the killed process to be gone before the QProcess is destroyed.
        program.waitForFinished();
        ADD_FAILURE() << "still running: it opened its window";
        return run;
    }
    // After a crash QProcess has no meaningful exit code, hence the check of the exit status
    // first.
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

TEST(CommandLine, HelpPrintsTheUsageAndEnds)
{
    // Running under Display::None as well shows that the help does not depend on a window system
    // being there.
    for (const Display display : {Display::Offscreen, Display::None})
        for (const char *option : {"--help", "-h"}) {
            SCOPED_TRACE(option);
            SCOPED_TRACE(display == Display::None ? "no display" : "offscreen");
            const Outcome run = runProgram({QString::fromLatin1(option)}, "ru", display);
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_EQ(run.err, QString());
            EXPECT_TRUE(run.out.contains(
                QStringLiteral("Кронолис: как работают двоичные деревья поиска, шаг за шагом")))
                << run.out.toStdString();
            EXPECT_TRUE(run.out.contains(QStringLiteral("[файл]")));
            EXPECT_TRUE(
                run.out.contains(QStringLiteral("Файл дерева (.btf) или его адрес file://")));
            EXPECT_TRUE(run.out.contains(QStringLiteral("--version")));
        }
}

TEST(CommandLine, HelpInEnglish)
{
    const Outcome run = runProgram({QStringLiteral("--help")}, "en", Display::None);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains(QStringLiteral("Usage:"))) << run.out.toStdString();
    EXPECT_TRUE(
        run.out.contains(QStringLiteral("Kronolis: how binary search trees work, step by step")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("[file]")));
}

TEST(CommandLine, VersionPrintsTheNameAndVersion)
{
    for (const Display display : {Display::Offscreen, Display::None})
        for (const char *option : {"--version", "-v"}) {
            SCOPED_TRACE(option);
            SCOPED_TRACE(display == Display::None ? "no display" : "offscreen");
            const Outcome run = runProgram({QString::fromLatin1(option)}, "ru", display);
            EXPECT_EQ(run.exitCode, 0);
            // The whole output is compared, line end included. KRONOLIS_VERSION must be a string
            // literal, since it is joined to its neighbours at compile time: "1.2" would give
            // "kronolis 1.2" and a line end.
            EXPECT_EQ(run.out, QStringLiteral("kronolis " KRONOLIS_VERSION "\n"));
            EXPECT_EQ(run.err, QString());
        }
}

// A command line the program cannot follow: a message on standard error, and no window.
TEST(CommandLine, RefusedWithAMessage)
{
    // The first file named is the one that could be opened, so the messages list just those after
    // it: a.btf is missing from both. The name with a space, “c d.btf”, shows that each name is
    // quoted by itself.
    const struct
    {
        QStringList arguments;
        const char *language;
        QString message;
    } rows[] = {
        {{QStringLiteral("a.btf"), QStringLiteral("b.btf")},
         "ru",
         QStringLiteral("kronolis: Открыть можно только один файл дерева, а названы ещё: "
                        "«b.btf»\n")},
        {{QStringLiteral("a.btf"), QStringLiteral("b.btf"), QStringLiteral("c d.btf")},
         "en",
         QStringLiteral("kronolis: Only one tree file can be opened, but more were named: "
                        "“b.btf”, “c d.btf”\n")},
        {{QStringLiteral("--frobnicate")},
         "en",
         QStringLiteral("kronolis: Unknown option 'frobnicate'.\n")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.arguments.join(u' ').toStdString());
        // Uses the default offscreen display, where a window could open, so a command line wrongly
        // accepted would show up as a run that does not end.
        const Outcome run = runProgram(row.arguments, row.language);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, row.message);
        EXPECT_EQ(run.out, QString());
    }
}

} // namespace
