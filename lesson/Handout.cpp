#include "Handout.h"

#include "Lesson.h"
#include "Operation.h"
#include "Texts.h"

Handout MakeHandout(const Lesson &lesson)
{
    Handout handout;
    const LessonControls &c = lesson.Controls();
    if (!c.handoutEnabled || !c.chosen)
        return handout;
    const OperationRow &row = Row(*c.chosen);
    const std::string action = Translate("TForm1", row.caption);
    handout.title = row.takesKey
                        ? Format(Translate("Handout", QT_TRANSLATE_NOOP("Handout", "%1: ключ %2")),
                                 {action, c.keyText})
                        : action;
    const StepHistory &history = lesson.History();
    for (int n = 1; n < history.StepCount(); ++n) {
        const TStep &step = history.Steps(n);
        handout.steps.push_back({LayOutTree(step.Snapshot.get(), step.Key1, step.Key2, step.Hit),
                                 ExplainStep(lesson, n)});
    }
    return handout;
}
