/*
 * Words a lesson for the user: its title, a suggested file name and the short notes shown after
 * copying a link or saving a file. The title and the file name both rest on the chosen action and
 * on KeyOfAction, so they show a key only when a link would carry one. The lesson is only read.
 */
#include "LessonNames.h"

#include "Lesson.h"
#include "Operation.h"
#include "Texts.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

const char *const Context = "LessonNames";

std::string translated(const char *text)
{
    return Translate(Context, text);
}

} // namespace

std::string LessonTitle(const Lesson &lesson)
{
    const LessonControls &c = lesson.Controls();
    if (!c.chosen)
        return translated(QT_TRANSLATE_NOOP("LessonNames", "Дерево"));
    // Captions are marked for translation under "TForm1", as the menus' are, so the lookup names
    // that context and not this file's.
    const std::string action = Translate("TForm1", Row(*c.chosen).caption);
    const std::optional<std::int32_t> key = KeyOfAction(c);
    return key ? Format(translated(QT_TRANSLATE_NOOP("LessonNames", "%1: ключ %2")),
                        {action, std::to_string(*key)})
               : action;
}

std::string LessonFileName(const Lesson &lesson)
{
    const LessonControls &c = lesson.Controls();
    if (!c.chosen)
        return translated(QT_TRANSLATE_NOOP("LessonNames", "урок"));
    std::string name = translated(Row(*c.chosen).fileName);
    if (const std::optional<std::int32_t> key = KeyOfAction(c)) {
        // A word for the minus: a name starting "--" reads as an option to a command.
        const std::string digits = std::to_string(std::abs(*key));
        // Key 50 adds "-50" and key -5 adds "-минус-5"; without a usable key the action's name
        // stands alone.
        name += *key < 0
                    ? Format(translated(QT_TRANSLATE_NOOP("LessonNames", "-минус-%1")), {digits})
                    : "-" + digits;
    }
    return name;
}

std::string CopiedLinkNote(const Lesson &lesson, LinkStart start)
{
    const std::string title = LessonTitle(lesson);
    const int steps = lesson.History().StepCount() - 2; // the run's own, after the start step
    // The same test of the run as in LinkOf, so the note names the step the link holds: at
    // position 4 with a StepCount of 9 it says step 3 of 7. A run with no steps of its own gets
    // the plain note. The placeholders are numbered, so the title comes first in the list although
    // the sentence puts it last.
    if (start == LinkStart::StepShown && lesson.Prepared() && lesson.StepPos() >= 1 && steps > 0)
        return Format(translated(QT_TRANSLATE_NOOP(
                          "LessonNames", "Скопирована ссылка на шаг %2 из %3 урока «%1»")),
                      {title, std::to_string(lesson.StepPos() - 1), std::to_string(steps)});
    return Format(translated(QT_TRANSLATE_NOOP("LessonNames", "Скопирована ссылка на урок «%1»")),
                  {title});
}

std::string SavedFileNote(const std::string &fileName)
{
    return Format(translated(QT_TRANSLATE_NOOP("LessonNames", "Сохранено: %1")), {fileName});
}
