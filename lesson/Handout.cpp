/*
 * Turns a prepared run into handout data in one pass over the step history, pairing each step's
 * tree layout with its explanation and carrying the walk's keys forward.
 */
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
    const OperationRow &row = lesson.ActionRow();
    if (row.writesWalkLine && row.walkCaption)
        handout.walkCaption = Translate("TForm1", row.walkCaption);
    const StepHistory &history = lesson.History();
    std::string walked;
    // Starts at 1, the lowest position ExplainStep takes: a StepCount() of 4 gives three pages.
    for (int n = 1; n < history.StepCount(); ++n) {
        const TStep &step = history.Steps(n);
        HandoutStep page{LayOutTreeInKeyOrder(step.Snapshot.get(), step.Key1, step.Key2, step.Hit),
                         ExplainStep(lesson, n),
                         {}};
        // As the window's walk line grows: each step adds the keys of the nodes it visits.
        if (row.writesWalkLine && n > 1)
            for (const PlacedNode &node : page.picture.nodes)
                if (node.kind == NodeKind::Visited)
                    walked += (walked.empty() ? "" : " ") + std::to_string(node.key);
        // A copy, as walked keeps growing: visiting 50, then 30 leaves "50" on one page and "50
        // 30" on the next.
        page.walkLine = walked;
        handout.steps.push_back(std::move(page));
    }
    return handout;
}
