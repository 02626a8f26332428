#include "Handout.h"

#include "Lesson.h"
#include "LessonNames.h"
#include "Operation.h"
#include "Texts.h"

Handout MakeHandout(const Lesson &lesson)
{
    Handout handout;
    const LessonControls &c = lesson.Controls();
    if (!c.handoutEnabled || !c.chosen)
        return handout;
    handout.title = LessonTitle(lesson);
    const StepHistory &history = lesson.History();
    for (int n = 1; n < history.StepCount(); ++n) {
        const TStep &step = history.Steps(n);
        handout.steps.push_back({LayOutTree(step.Snapshot.get(), step.Key1, step.Key2, step.Hit),
                                 ExplainStep(lesson, n)});
    }
    return handout;
}
