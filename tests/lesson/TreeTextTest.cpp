/*
 * Drives a Lesson into known states and checks the text made from its picture: the list of items
 * with their level, position and focus, and the one-line description. The practice tests share a
 * set-up that stops at an open question about where 35 goes, which is what puts empty places into
 * the picture. Keys go into the tree in the order given, so a list of keys fixes its shape.
 */
#include "TreeText.h"

#include "Lesson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> textsOf(const std::vector<TreeTextItem> &items)
{
    std::vector<std::string> texts;
    for (const TreeTextItem &item : items)
        texts.push_back(item.text);
    return texts;
}

// Insert 35 into 50 30 70 20 40 in practice, answered up to the node below which it goes: the
// empty places of 40 are offered and the focus ring is moved onto its right one.
void insertAtForty(Lesson &lesson)
{
    // The search for 35 goes left at 50, right at 30 and arrives at 40, so answering with these
    // three nodes leaves one question open: the place below 40.
    lesson.CreateFromKeys({50, 30, 70, 20, 40});
    lesson.Practise(true);
    lesson.ChooseAction(Operation::Insert);
    lesson.EditKey("35");
    lesson.Next();
    for (const std::int32_t key : {50, 30, 40})
        lesson.Answer(NodePlace(key));
    // The moves start from the focused node: down from 40 reaches its left empty place, and right
    // then goes to the other one.
    lesson.FocusKey(40);
    lesson.MoveFocus(FocusMove::Down);
    lesson.MoveFocus(FocusMove::Right);
}

TEST(TreeText, ReadsEveryNodeAndEmptyPlaceInPreOrderWithItsMarks)
{
    Lesson lesson;
    insertAtForty(lesson);
    const std::vector<TreeTextItem> items = TreeText(lesson.Picture());
    EXPECT_EQ(textsOf(items), (std::vector<std::string>{
                                  "50, корень",
                                  "30, левый потомок 50",
                                  "20, левый потомок 30",
                                  "40, правый потомок 30, посещён, ответ верный",
                                  "пустое место: левый потомок 40",
                                  "пустое место: правый потомок 40",
                                  "70, правый потомок 50",
                              }));
    // Levels count from 1 at the root and positions from 1 among siblings, empty places included:
    // 30 is 1 of 2, 70 is 2 of 2, and the root is 1 of 1.
    const std::vector<int> levels{1, 2, 3, 3, 4, 4, 2};
    const std::vector<int> positions{1, 1, 1, 2, 1, 2, 2};
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].level, levels[i]) << items[i].text;
        EXPECT_EQ(items[i].position, positions[i]) << items[i].text;
        EXPECT_EQ(items[i].siblings, i == 0 ? 1 : 2) << items[i].text;
        // Item 5 is the right empty place of 40, where the set-up left the focus.
        EXPECT_EQ(items[i].focused, i == 5) << items[i].text;
    }
    EXPECT_EQ(
        PictureDescription(lesson.Picture()),
        "Шаг у узла 40, правый потомок 30, посещён, ответ верный. Фокус: пустое место: правый "
        "потомок 40");
}

TEST(TreeText, NamesTheAnswersAndTheTarget)
{
    Lesson lesson;
    insertAtForty(lesson);
    lesson.AnswerFocused(); // wrong: 35 goes to the left of 40
    const std::vector<std::string> texts = textsOf(TreeText(lesson.Picture()));
    // Once answered, 35 itself stands in the correct place, so index 4 is now a node while index 5
    // is still an empty place.
    EXPECT_EQ(texts[4], "35, левый потомок 40, искомый, ответ верный");
    EXPECT_EQ(texts[5], "пустое место: правый потомок 40, ответ неверный")
        << "the wrong answer's place is still offered, marked";
}

TEST(TreeText, LoneChildrenAndTheEmptyTree)
{
    Lesson chain;
    chain.CreateFromKeys({10, 20, 15});
    const std::vector<TreeTextItem> items = TreeText(chain.Picture());
    ASSERT_EQ(textsOf(items), (std::vector<std::string>{"10, корень", "20, правый потомок 10",
                                                        "15, левый потомок 20"}));
    // An only child counts as 1 of 1 on either side, since no empty place is offered beside it.
    EXPECT_EQ(items[1].siblings, 1);
    EXPECT_EQ(items[2].siblings, 1);
    EXPECT_EQ(PictureDescription(chain.Picture()), "") << "the tree is shown with nothing marked";

    Lesson empty;
    empty.CreateEmptyTree();
    EXPECT_TRUE(TreeText(empty.Picture()).empty());
    // In an empty tree the first question is already about the root, so a single Next brings up
    // its empty place.
    empty.Practise(true);
    empty.ChooseAction(Operation::Insert);
    empty.EditKey("5");
    empty.Next();
    EXPECT_EQ(textsOf(TreeText(empty.Picture())), std::vector<std::string>{"пустое место: корень"});
}

} // namespace
