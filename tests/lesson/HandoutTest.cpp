#include "Handout.h"

#include "Explanation.h"
#include "HandoutPages.h"
#include "Lesson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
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

// The lesson's run prepared: the tree of `keys`, the operation with its key.
void Prepare(Lesson &lesson, const std::vector<std::int32_t> &keys, Operation operation,
             const std::string &key = {})
{
    lesson.CreateFromKeys(keys);
    lesson.ChooseAction(operation);
    if (!key.empty())
        lesson.EditKey(key);
    lesson.Next();
}

const std::vector<std::int32_t> DeleteTree = {50, 30, 20, 40, 35, 38, 70, 60};
const std::vector<std::int32_t> WalkTree = {50, 30, 70, 20, 40, 60, 80};

// The page as text, for a failure to show.
std::string Describe(const PaperPage &page)
{
    std::string text;
    for (const PaperText &t : page.texts)
        text += "  [" + std::to_string(int(t.box.left)) + "," + std::to_string(int(t.box.top)) +
                " " + std::to_string(int(t.box.width)) + "x" + std::to_string(int(t.box.height)) +
                "] " + t.text + "\n";
    for (const PaperPicture &p : page.pictures)
        text += "  picture [" + std::to_string(int(p.box.left)) + "," +
                std::to_string(int(p.box.top)) + " " + std::to_string(int(p.box.width)) + "x" +
                std::to_string(int(p.box.height)) + "] keys at " +
                std::to_string(Paper::KeyPointsAt(p.scale())) + " pt" +
                (p.overview ? ", the whole tree" : "") + "\n";
    return text;
}

std::string Describe(const PrintedHandout &printed)
{
    std::string text;
    for (std::size_t n = 0; n < printed.pages.size(); ++n)
        text += "page " + std::to_string(n + 1) + ":\n" + Describe(printed.pages[n]);
    return text;
}

bool Contains(const PaperPage &page, const std::string &words)
{
    return std::any_of(page.texts.begin(), page.texts.end(), [&](const PaperText &text) {
        return text.text.find(words) != std::string::npos;
    });
}

bool Within(const PaperBox &inner, const PaperBox &outer)
{
    constexpr double e = 1e-6;
    return inner.left >= outer.left - e && inner.top >= outer.top - e &&
           inner.right() <= outer.right() + e && inner.bottom() <= outer.bottom() + e;
}

bool Overlap(const PaperBox &a, const PaperBox &b)
{
    constexpr double e = 1e-6;
    return a.left < b.right() - e && b.left < a.right() - e && a.top < b.bottom() - e &&
           b.top < a.bottom() - e;
}

// What every printed handout keeps to: everything within the margins, no text over another
// or over a picture, and each picture's part of the proportions of its box.
void ExpectSoundPages(const PrintedHandout &printed)
{
    const double m = HandoutLook::Margin;
    const PaperBox content{m, m, printed.width - 2 * m, printed.height - 2 * m};
    for (std::size_t n = 0; n < printed.pages.size(); ++n) {
        const PaperPage &page = printed.pages[n];
        const std::string where = "page " + std::to_string(n + 1) + ":\n" + Describe(page);
        for (std::size_t i = 0; i < page.texts.size(); ++i) {
            EXPECT_TRUE(Within(page.texts[i].box, content)) << page.texts[i].text << "\n" << where;
            for (std::size_t j = i + 1; j < page.texts.size(); ++j)
                EXPECT_FALSE(Overlap(page.texts[i].box, page.texts[j].box))
                    << page.texts[i].text << " / " << page.texts[j].text << "\n"
                    << where;
            for (const PaperPicture &picture : page.pictures)
                EXPECT_FALSE(Overlap(page.texts[i].box, picture.box)) << page.texts[i].text << "\n"
                                                                      << where;
        }
        for (const PaperPicture &picture : page.pictures) {
            EXPECT_TRUE(Within(picture.box, content)) << where;
            EXPECT_NEAR(picture.box.height / picture.box.width,
                        picture.part.height / picture.part.width, 1e-9)
                << where;
        }
        for (const PaperFrame &frame : page.frames)
            EXPECT_TRUE(Within(frame.box, content)) << where;
    }
}

// The pictures of a page that are steps' own, not the whole trees beside them: the larger.
std::vector<const PaperPicture *> StepPictures(const PaperPage &page)
{
    std::vector<const PaperPicture *> pictures;
    for (const PaperPicture &picture : page.pictures)
        if (!picture.overview)
            pictures.push_back(&picture);
    return pictures;
}

// Delete 50 (two children) and the level-order walk, on every page arrangement: 2 to 4 steps
// a page, each step with its picture at keys of 10 pt or more (the part around the step's way,
// with the whole tree small beside it, where the whole cannot print that large), its marks,
// and its texts; nothing off the page or over anything else.
TEST(HandoutPages, HoldTwoToFourStepsWithLegibleKeys)
{
    struct Row
    {
        std::vector<std::int32_t> keys;
        Operation operation;
        std::string key;
    };
    for (const Row &row :
         {Row{DeleteTree, Operation::Delete, "50"}, Row{WalkTree, Operation::LevelOrderWalk, ""}}) {
        Lesson lesson;
        Prepare(lesson, row.keys, row.operation, row.key);
        const Handout handout = MakeHandout(lesson);
        const int steps = int(handout.steps.size());
        for (const bool landscape : {false, true})
            for (int perPage = 2; perPage <= 4; ++perPage) {
                SCOPED_TRACE(handout.title + ", " + std::to_string(perPage) + " a page" +
                             (landscape ? ", landscape" : ", portrait"));
                const PrintedHandout printed =
                    LayOutHandout(handout, {perPage, landscape, HandoutKind::Handout});
                EXPECT_EQ(printed.title, handout.title);
                EXPECT_EQ(printed.width, landscape ? 297 : 210);
                EXPECT_EQ(printed.height, landscape ? 210 : 297);
                ASSERT_EQ(int(printed.pages.size()), (steps + perPage - 1) / perPage)
                    << Describe(printed);
                ExpectSoundPages(printed);
                int shown = 0;
                for (std::size_t n = 0; n < printed.pages.size(); ++n) {
                    const PaperPage &page = printed.pages[n];
                    EXPECT_TRUE(Contains(page, handout.title)) << Describe(page);
                    EXPECT_TRUE(Contains(page, "Страница " + std::to_string(n + 1) + " из " +
                                                   std::to_string(printed.pages.size())));
                    const std::vector<const PaperPicture *> pictures = StepPictures(page);
                    for (const PaperPicture *picture : pictures) {
                        EXPECT_GE(Paper::KeyPointsAt(picture->scale()),
                                  Paper::LeastKeyPoints - 1e-9);
                        EXPECT_LE(Paper::KeyPointsAt(picture->scale()),
                                  Paper::MostKeyPoints + 1e-9);
                    }
                    for (int k = 0; k < perPage && shown < steps; ++k, ++shown)
                        EXPECT_TRUE(
                            Contains(page, handout.steps[std::size_t(shown)].explanation.progress))
                            << Describe(page);
                    // Each step's own picture, and a whole tree beside each that is cut.
                    EXPECT_EQ(int(pictures.size()), std::min(perPage, steps - int(n) * perPage));
                }
            }
    }
}

// Under each step of a walk, its line as it stands once the step is shown, and the queue of a
// level-order walk: the last step has every key, by levels.
TEST(HandoutPages, WalkLineAndQueueUnderEachStep)
{
    Lesson lesson;
    Prepare(lesson, WalkTree, Operation::LevelOrderWalk);
    const Handout handout = MakeHandout(lesson);
    ASSERT_EQ(handout.steps.size(), 8u);
    EXPECT_EQ(handout.walkCaption, "Результат обхода в ширину");
    const std::vector<std::string> lines = {"",
                                            "50",
                                            "50 30",
                                            "50 30 70",
                                            "50 30 70 20",
                                            "50 30 70 20 40",
                                            "50 30 70 20 40 60",
                                            "50 30 70 20 40 60 80"};
    for (std::size_t n = 0; n < lines.size(); ++n)
        EXPECT_EQ(handout.steps[n].walkLine, lines[n]) << n;
    const PrintedHandout printed = LayOutHandout(handout, {2, false, HandoutKind::Handout});
    ASSERT_EQ(printed.pages.size(), 4u);
    EXPECT_TRUE(Contains(printed.pages[1], "Результат обхода в ширину: 50 30"))
        << Describe(printed);
    EXPECT_TRUE(Contains(printed.pages[1], "Очередь: 70 20 40")) << Describe(printed);
    EXPECT_TRUE(Contains(printed.pages[3], "Результат обхода в ширину: 50 30 70 20 40 60 80"));
    EXPECT_TRUE(Contains(printed.pages[3], "Очередь пуста"));
    EXPECT_TRUE(Contains(printed.pages[3], "ключи выписаны по уровням"));

    // A walk with no line leaves it out; one that has not yet visited a node has it empty.
    Lesson find;
    Prepare(find, WalkTree, Operation::Find, "40");
    const PrintedHandout found = LayOutHandout(MakeHandout(find), {});
    for (const PaperPage &page : found.pages)
        EXPECT_FALSE(Contains(page, "Результат")) << Describe(page);
    EXPECT_TRUE(Contains(printed.pages[0], "Результат обхода в ширину:")) << Describe(printed);
}

// A worksheet: the steps' pictures with no node marked, no sentence, interval or result but
// lines to write them on; the walk's line as it stood before the step; then the answer key,
// every step's marks and what was left blank, on pages of its own.
TEST(HandoutPages, WorksheetLeavesBlanksAndEndsWithTheAnswers)
{
    struct Row
    {
        std::vector<std::int32_t> keys;
        Operation operation;
        std::string key;
        std::size_t stepPages;
    };
    for (const Row &row : {Row{DeleteTree, Operation::Delete, "50", 3},
                           Row{WalkTree, Operation::LevelOrderWalk, "", 4}}) {
        Lesson lesson;
        Prepare(lesson, row.keys, row.operation, row.key);
        const Handout handout = MakeHandout(lesson);
        SCOPED_TRACE(handout.title);
        const PrintedHandout printed = LayOutHandout(handout, {2, false, HandoutKind::Worksheet});
        ASSERT_GT(printed.pages.size(), row.stepPages) << Describe(printed);
        EXPECT_EQ(printed.title, handout.title + "\u00a0— рабочий лист");
        ExpectSoundPages(printed);
        for (std::size_t n = 0; n < row.stepPages; ++n) {
            const PaperPage &page = printed.pages[n];
            EXPECT_TRUE(Contains(page, printed.title));
            EXPECT_TRUE(Contains(page, "Фамилия, имя:"));
            for (const PaperPicture &picture : page.pictures)
                for (const PlacedNode &node : picture.layout.nodes)
                    EXPECT_EQ(node.kind, NodeKind::Plain) << "page " << n + 1 << ", " << node.key;
            for (const HandoutStep &step : handout.steps)
                for (const std::string &told : {step.explanation.sentence,
                                                step.explanation.interval, step.explanation.result})
                    EXPECT_TRUE(told.empty() || !Contains(page, told)) << told << "\n"
                                                                       << Describe(page);
            EXPECT_TRUE(Contains(page, "Что делает шаг:"));
            // Two lines to write the sentence on under each step, more for the rest.
            EXPECT_GE(page.lines.size(), 2 * StepPictures(page).size());
        }
        const PaperPage &first = printed.pages[0];
        if (row.operation == Operation::LevelOrderWalk) {
            // Steps 0 and 1, then 2 and 3: each with the keys visited before it.
            EXPECT_TRUE(Contains(first, "Результат обхода в ширину:")) << Describe(first);
            EXPECT_FALSE(Contains(first, "Результат обхода в ширину: 50"))
                << "the key step 1 visits is the student's to write";
            EXPECT_TRUE(Contains(printed.pages[1], "Результат обхода в ширину: 50 30"));
            EXPECT_FALSE(Contains(printed.pages[1], "Результат обхода в ширину: 50 30 70"));
            EXPECT_TRUE(Contains(first, "Очередь:"));
            EXPECT_FALSE(Contains(first, "Очередь: ")) << Describe(first);
        } else {
            EXPECT_TRUE(Contains(first, "Интервал ключей:")) << Describe(first);
        }

        // The answers: every step's marks, sentence, interval, walk's line and queue, result.
        std::string answers;
        for (std::size_t n = row.stepPages; n < printed.pages.size(); ++n)
            for (const PaperText &text : printed.pages[n].texts)
                answers += text.text + "\n";
        EXPECT_NE(answers.find("Ответы"), std::string::npos);
        for (const HandoutStep &step : handout.steps) {
            const Explanation &e = step.explanation;
            for (const std::string &told : {e.progress, e.sentence, e.interval, e.queue, e.result})
                EXPECT_NE(answers.find(told), std::string::npos) << told << "\n" << answers;
        }
        if (row.operation == Operation::Delete)
            for (const char *marks : {"Без отметок", "Двойное кольцо: 50", "Толстый контур: 50, 30",
                                      "Толстый контур: 50, 40"})
                EXPECT_NE(answers.find(marks), std::string::npos) << marks << "\n" << answers;
        else
            EXPECT_NE(answers.find("Результат обхода в ширину: 50 30 70 20 40 60 80"),
                      std::string::npos);
    }
}

// The longest run there is, a find down the chain of 197 keys: every step shows the part of
// the chain around the node it looks at, keys at 10 pt, with the whole chain small beside it
// and that part outlined on it.
TEST(HandoutPages, ShowTheWayOfAChainTooLargeForThePage)
{
    Lesson lesson;
    std::vector<std::int32_t> chain(197);
    std::iota(chain.begin(), chain.end(), -98);
    Prepare(lesson, chain, Operation::Find, "98");
    const Handout handout = MakeHandout(lesson);
    for (const HandoutChoice &choice : {HandoutChoice{2, false, HandoutKind::Handout},
                                        HandoutChoice{4, true, HandoutKind::Handout}}) {
        const PrintedHandout printed = LayOutHandout(handout, choice);
        ASSERT_EQ(int(printed.pages.size()), (199 + choice.stepsPerPage - 1) / choice.stepsPerPage);
        ExpectSoundPages(printed);
        std::size_t n = 0;
        for (const PaperPage &page : printed.pages) {
            ASSERT_EQ(page.pictures.size() % 2, 0u) << Describe(page);
            for (std::size_t i = 0; i < page.pictures.size(); i += 2, ++n) {
                const PaperPicture &part = page.pictures[i], &whole = page.pictures[i + 1];
                EXPECT_FALSE(part.overview);
                EXPECT_TRUE(whole.overview);
                EXPECT_NEAR(Paper::KeyPointsAt(part.scale()), Paper::LeastKeyPoints, 1e-9);
                EXPECT_EQ(whole.part, DrawnPart(whole.layout)) << "the whole chain";
                // The node the step looks at within the part, with room for its marks.
                const TreeLayout &layout = handout.steps[n].picture;
                if (layout.focus >= 0) {
                    const Point centre = layout.nodes[std::size_t(layout.focus)].centre;
                    EXPECT_GE(centre.x - 22, part.part.left) << n;
                    EXPECT_GE(centre.y - 22, part.part.top) << n;
                    EXPECT_LE(centre.x + 22, part.part.left + part.part.width) << n;
                    EXPECT_LE(centre.y + 22, part.part.top + part.part.height) << n;
                }
                // The part's outline within the whole chain's box.
                const auto outline =
                    std::find_if(page.frames.begin(), page.frames.end(), [](const PaperFrame &f) {
                        return f.ink == HandoutLook::ShownPartInk;
                    });
                ASSERT_NE(outline, page.frames.end());
            }
        }
        EXPECT_EQ(n, handout.steps.size());
    }
}

} // namespace
