#include "Handout.h"

#include "Explanation.h"
#include "Lesson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Handout, HasEveryStepOfTheRunWhateverTheStepShown)
{
    Lesson lesson;
    lesson.LoadTreeFile([] { return std::vector<std::int32_t>{50, 30, 70, 20, 40}; });
    lesson.ChooseAction(Operation::Find);
    lesson.EditKey("40");
    lesson.Next();
    lesson.Next();
    const Handout handout = MakeHandout(lesson);
    EXPECT_EQ(handout.title, "Найти: ключ 40");
    ASSERT_EQ(handout.steps.size(), 5u) << "the start step, 50, 30, 40 and the target";
    const std::vector<std::string> progress = {"Шаг 0 из 4", "Шаг 1 из 4", "Шаг 2 из 4",
                                               "Шаг 3 из 4", "Шаг 4 из 4"};
    for (std::size_t n = 0; n < handout.steps.size(); ++n) {
        const HandoutStep &step = handout.steps[n];
        EXPECT_EQ(step.explanation.progress, progress[n]);
        EXPECT_FALSE(step.explanation.sentence.empty());
        EXPECT_EQ(step.picture.nodes.size(), 5u);
        EXPECT_EQ(step.explanation.result.empty(), n + 1 < handout.steps.size());
    }
    EXPECT_EQ(handout.steps[0].explanation.line, -1) << "the start step carries out no line";
    EXPECT_EQ(handout.steps[1].picture.nodes[0].kind, NodeKind::Visited);
    EXPECT_EQ(handout.steps[4].picture.nodes[3].kind, NodeKind::Target) << "40, in pre-order";
    EXPECT_EQ(lesson.StepPos(), 3) << "the lesson stays at its step";

    // Each page says what the lesson says when it shows that step, not the step it shows now.
    Lesson stepped;
    stepped.LoadTreeFile([] { return std::vector<std::int32_t>{50, 30, 70, 20, 40}; });
    stepped.ChooseAction(Operation::Find);
    stepped.EditKey("40");
    for (std::size_t n = 1; n < handout.steps.size(); ++n) {
        stepped.Next(); // the first prepares the run and shows its first step
        const Explanation shown = Explain(stepped);
        const Explanation &page = handout.steps[n].explanation;
        EXPECT_EQ(page.sentence, shown.sentence) << shown.progress;
        EXPECT_EQ(page.line, shown.line) << shown.progress;
        EXPECT_EQ(page.interval, shown.interval) << shown.progress;
    }
}

TEST(Handout, IsEmptyWithoutARun)
{
    Lesson lesson;
    EXPECT_TRUE(MakeHandout(lesson).steps.empty());
    lesson.CreateEmptyTree();
    lesson.ChooseAction(Operation::InOrderWalk);
    EXPECT_FALSE(lesson.Controls().handoutEnabled);
    EXPECT_TRUE(MakeHandout(lesson).steps.empty());
    lesson.Next();
    EXPECT_TRUE(lesson.Controls().handoutEnabled);
    EXPECT_EQ(MakeHandout(lesson).title, "Инфиксный обход");
    lesson.CreateEmptyTree();
    EXPECT_FALSE(lesson.Controls().handoutEnabled);
}

} // namespace
