/*
 * Checks the Russian wording derived from a lesson's state: its title, its file name without
 * extension, and the notes shown after a link is copied. Table rows drive one parameterized test,
 * which loads the same seven-key tree, lets the row bring the lesson to some state, then compares
 * four texts. The rows differ in whether an action is chosen, its key converts and a step is
 * shown. The note for a saved file needs no lesson and is tested apart.
 */
#include "LessonNames.h"

#include "Lesson.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Named
{
    const char *name;
    // Runs after the tree is loaded, so it only chooses, types and presses.
    std::function<void(Lesson &)> make;
    const char *title;
    const char *fileName;
    const char *linkNote;     // a link from the first step
    // Equals linkNote while no step is shown.
    const char *stepLinkNote; // a link at the step shown
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failure messages
// instead of its raw bytes.
void PrintTo(const Named &row, std::ostream *out)
{
    *out << row.name;
}

class Names : public testing::TestWithParam<Named>
{};

TEST_P(Names, NameTheLessonInTitlesFilesAndNotes)
{
    Lesson lesson;
    // The step totals in the rows depend on these keys: another tree would change "из 4" and "из
    // 7".
    lesson.LoadTreeFile([] { return std::vector<std::int32_t>{50, 30, 70, 20, 40, 60, 80}; });
    GetParam().make(lesson);
    EXPECT_EQ(LessonTitle(lesson), GetParam().title);
    EXPECT_EQ(LessonFileName(lesson), GetParam().fileName);
    EXPECT_EQ(CopiedLinkNote(lesson, LinkStart::FirstStep), GetParam().linkNote);
    EXPECT_EQ(CopiedLinkNote(lesson, LinkStart::StepShown), GetParam().stepLinkNote);
}

// GoogleTest builds test names from the row names, so they must be unique and hold only ASCII
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, Names,
    testing::Values(
        Named{"TreeAlone", [](Lesson &) {}, "Дерево", "урок", "Скопирована ссылка на урок «Дерево»",
              "Скопирована ссылка на урок «Дерево»"},
        Named{"DeletionMidRun",
              [](Lesson &l) {
                  l.ChooseAction(Operation::Delete);
                  l.EditKey("50");
                  // The first press runs the deletion and already shows step 1, so three presses
                  // reach step 3 of 4.
                  for (int i = 0; i < 3; ++i)
                      l.Next();
              },
              "Удалить: ключ 50", "удаление-50", "Скопирована ссылка на урок «Удалить: ключ 50»",
              "Скопирована ссылка на шаг 3 из 4 урока «Удалить: ключ 50»"},
        Named{"NegativeKeyNotStarted",
              [](Lesson &l) {
                  l.ChooseAction(Operation::Insert);
                  // With no press after it, both notes name the lesson alone. The title keeps the
                  // sign, but the file name spells it out as "минус-5".
                  l.EditKey("-5");
              },
              "Добавить: ключ -5", "добавление-минус-5",
              "Скопирована ссылка на урок «Добавить: ключ -5»",
              "Скопирована ссылка на урок «Добавить: ключ -5»"},
        Named{"KeyNotYetANumber",
              [](Lesson &l) {
                  l.ChooseAction(Operation::Successor);
                  // A lone minus is no number yet, so the title and the file name leave the key
                  // out.
                  l.EditKey("-");
              },
              "Следующий ключ", "следующий-ключ", "Скопирована ссылка на урок «Следующий ключ»",
              "Скопирована ссылка на урок «Следующий ключ»"},
        Named{"WalkAtItsFirstStep",
              [](Lesson &l) {
                  l.ChooseAction(Operation::LevelOrderWalk);
                  // One press is enough for the note to name a step: 1 of 7, one for each key in
                  // the tree.
                  l.Next();
              },
              "Обход в ширину", "обход-в-ширину", "Скопирована ссылка на урок «Обход в ширину»",
              "Скопирована ссылка на шаг 1 из 7 урока «Обход в ширину»"}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(SavedFileNote, NamesTheFile)
{
    EXPECT_EQ(SavedFileNote("удаление-50.html"), "Сохранено: удаление-50.html");
}

} // namespace
