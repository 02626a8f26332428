/*
 * Takes lessons through their links and back: a lesson is driven by calls, LinkOf describes it,
 * LessonLinkText writes that as text, ReadLessonLink parses the text and OpenLink rebuilds a
 * lesson from it. Two lessons count as the same when Seen gives the same string for both, with
 * Prepared compared beside it. Further tests pin the wording of refusals, which arrive as
 * InputError, the check of a published page's address, and the storing of a link's text inside a
 * saved HTML page. The tests share just the constant tree T and make their own lessons, so they
 * can run in any order.
 */
#include "LessonLink.h"

#include "Explanation.h"
#include "InputError.h"
#include "Lesson.h"
#include "LessonText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Keys in the order of insertion, here by levels. Links write the tree in pre-order instead,
// 50,30,20,40,70,60,80; inserting in that order gives the same shape, since a node comes before
// its descendants.
const std::vector<std::int32_t> T = {50, 30, 70, 20, 40, 60, 80};

void Load(Lesson &lesson, const std::vector<std::int32_t> &keys)
{
    // LoadTreeFile takes a function that yields the keys, so the vector is wrapped in one that
    // returns a copy of it.
    lesson.LoadTreeFile([&] { return keys; });
}

// Each character is one press: 'N' goes forward, and whatever else, 'B' in these tests, goes back.
// With an action ready to run, the first 'N' both prepares the run and shows its step 1, if it has
// one, so "NNNNB" ends at step 3: four forward, one back.
void Press(Lesson &lesson, const char *presses)
{
    for (const char *p = presses; *p; ++p)
        *p == 'N' ? lesson.Next() : lesson.Back();
}

// What a user sees of a lesson: the controls, the picture, the explanation and the live tree.
std::string Seen(const Lesson &lesson)
{
    const LessonControls &c = lesson.Controls();
    const Explanation e = Explain(lesson);
    // Joined into one string so that a single EXPECT_EQ compares it all and a failure shows both
    // lessons whole. The labels keep neighbouring values apart, so an empty field cannot be
    // mistaken for the one after it.
    return "item " + std::to_string(c.chosenItem) + ", key '" + c.keyText + "', next " +
           std::to_string(c.nextEnabled) + ", line '" + c.inOrderLine + "', result '" +
           c.resultCaption + "', step " + std::to_string(lesson.StepPos()) + " | drawn " +
           DrawnText(lesson) + " | tree " + LiveTreeShape(lesson) + " | " + e.progress + " " +
           e.sentence + " " + e.result;
}

struct RoundTrip
{
    // Becomes part of the test's name through the generator at the end of the table, so GoogleTest
    // needs it unique there and made of letters, digits or underscores.
    const char *name;
    std::function<void(Lesson &)> make;
    const char *text; // the link's text
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RoundTrip; without it a failing row would be printed as raw bytes.
void PrintTo(const RoundTrip &row, std::ostream *out)
{
    *out << row.name;
}

class RoundTrips : public testing::TestWithParam<RoundTrip>
{};

// A link made of a lesson opens a new lesson that shows the same: controls, step, picture,
// sentence and live tree.
TEST_P(RoundTrips, OpenAtTheSameLesson)
{
    Lesson made;
    GetParam().make(made);
    const std::optional<LessonLink> link = LinkOf(made, LinkStart::StepShown);
    // ASSERT leaves the test here, since dereferencing an empty optional below would be undefined
    // behaviour.
    ASSERT_TRUE(link);
    const std::string text = LessonLinkText(*link);
    // Compared with a literal, not just read back: a change made alike to the writing and the
    // reading would still round-trip, yet links already handed out would stop opening.
    EXPECT_EQ(text, GetParam().text);

    Lesson opened;
    opened.OpenLink(ReadLessonLink(text));
    EXPECT_EQ(Seen(opened), Seen(made));
    // Seen does not include Prepared, so a run that is ready in one lesson and not in the other is
    // caught here.
    EXPECT_EQ(opened.Prepared(), made.Prepared());
    // The opened lesson has to give the same link again, so that a link can be passed on from one
    // lesson to the next without drifting.
    EXPECT_EQ(LessonLinkText(*LinkOf(opened, LinkStart::StepShown)), text);
}

// Parts are written in a fixed order, tree, op, by, key, step, and one with nothing to say is left
// out: no key until one is typed, no step until a run is prepared. So step=0 differs from no step
// at all: the run is there and stands at its start.
INSTANTIATE_TEST_SUITE_P(
    Rows, RoundTrips,
    testing::Values(RoundTrip{"LoadedTree", [](Lesson &l) { Load(l, T); },
                              "tree=50,30,20,40,70,60,80"},
                    RoundTrip{"EmptyTree", [](Lesson &l) { l.CreateEmptyTree(); }, "tree="},
                    RoundTrip{"ActionChosen",
                              [](Lesson &l) {
                                  Load(l, T);
                                  l.ChooseAction(Operation::Find);
                              },
                              "tree=50,30,20,40,70,60,80&op=find"},
                    RoundTrip{"KeyTyped",
                              [](Lesson &l) {
                                  Load(l, {5, -3});
                                  l.ChooseAction(Operation::Delete);
                                  l.EditKey("-3");
                              },
                              "tree=5,-3&op=delete&key=-3"},
                    RoundTrip{"MidInsertion",
                              [](Lesson &l) {
                                  Load(l, T);
                                  l.ChooseAction(Operation::Insert);
                                  l.EditKey("45");
                                  // The first press prepares the run and shows step 1, the second
                                  // shows step 2. The tree written is the one from before the run,
                                  // because opening the link makes the run again on it.
                                  Press(l, "NN");
                              },
                              "tree=50,30,20,40,70,60,80&op=insert&key=45&step=2"},
                    RoundTrip{"InsertionSteppedBackToItsStart",
                              [](Lesson &l) {
                                  Load(l, T);
                                  l.ChooseAction(Operation::Insert);
                                  l.EditKey("45");
                                  // Three forward and three back end at step 0 with the run still
                                  // prepared, so the step is written even though the picture is
                                  // that of the untouched tree.
                                  Press(l, "NNNBBB");
                              },
                              "tree=50,30,20,40,70,60,80&op=insert&key=45&step=0"},
                    RoundTrip{"DeletionWithItsResult",
                              [](Lesson &l) {
                                  Load(l, T);
                                  l.ChooseAction(Operation::Delete);
                                  l.EditKey("45");
                                  // 45 is not in the tree: the run looks at 50, 30 and 40 and ends
                                  // there, so the last two of the five presses change nothing and
                                  // the link says step=3.
                                  Press(l, "NNNNN");
                              },
                              "tree=50,30,20,40,70,60,80&op=delete&key=45&step=3"},
                    RoundTrip{"DeletionOfTwoChildrenMidRun",
                              [](Lesson &l) {
                                  Load(l, T);
                                  l.ChooseAction(Operation::Delete);
                                  l.EditKey("50");
                                  Press(l, "NNN");
                              },
                              "tree=50,30,20,40,70,60,80&op=delete&key=50&step=3"},
                    RoundTrip{"WalkMidRun",
                              [](Lesson &l) {
                                  Load(l, T);
                                  l.ChooseAction(Operation::InOrderWalk);
                                  Press(l, "NNNNB");
                              },
                              "tree=50,30,20,40,70,60,80&op=walk&step=3"},
                    RoundTrip{"DeletionBySuccessorMidRun",
                              [](Lesson &l) {
                                  Load(l, T);
                                  // This choice is written as by=successor; the deletion rows that
                                  // do not make it have no "by" part.
                                  l.DeleteBy(Replacement::Successor);
                                  l.ChooseAction(Operation::Delete);
                                  l.EditKey("50");
                                  Press(l, "NNNN");
                              },
                              "tree=50,30,20,40,70,60,80&op=delete&by=successor&key=50&step=4"},
                    RoundTrip{"LevelOrderWalkMidRun",
                              [](Lesson &l) {
                                  Load(l, T);
                                  l.ChooseAction(Operation::LevelOrderWalk);
                                  Press(l, "NNN");
                              },
                              "tree=50,30,20,40,70,60,80&op=levelorder&step=3"},
                    RoundTrip{"SuccessorOfAKeyNotInTheTree",
                              [](Lesson &l) {
                                  Load(l, T);
                                  l.ChooseAction(Operation::Successor);
                                  l.EditKey("45");
                                  Press(l, "NN");
                              },
                              "tree=50,30,20,40,70,60,80&op=successor&key=45&step=2"},
                    RoundTrip{"DeletionFromAnEmptyTree",
                              [](Lesson &l) {
                                  l.CreateEmptyTree();
                                  l.ChooseAction(Operation::Delete);
                                  l.EditKey("7");
                                  // An empty tree has no node to look at, so the run is its start
                                  // step alone and one press leaves it at step 0.
                                  Press(l, "N");
                              },
                              "tree=&op=delete&key=7&step=0"}),
    [](const auto &row) { return std::string(row.param.name); });

// With its key edited after a run, a lesson still shows the run's last picture, but has no run
// to make again: its link opens at the live tree, ready for the run of the new key.
TEST(LessonLink, AfterTheKeyIsEditedOpensReadyForANewRun)
{
    Lesson made;
    Load(made, {5});
    made.ChooseAction(Operation::Insert);
    made.EditKey("9");
    // These presses finish the insertion, so 9 is in the live tree. Clearing the key then drops
    // the run, and the link carries 5,9 and not the 5 the run began with; there is no key or step
    // to write.
    Press(made, "NNN");
    made.EditKey("");
    const std::string text = LessonLinkText(*LinkOf(made, LinkStart::StepShown));
    EXPECT_EQ(text, "tree=5,9&op=insert");
    Lesson opened;
    opened.OpenLink(ReadLessonLink(text));
    EXPECT_EQ(DrawnText(opened), "5 9");
    // Position 0 means that no run is prepared, unlike a link with step=0, which would open at
    // position 1.
    EXPECT_EQ(opened.StepPos(), 0);
    EXPECT_TRUE(opened.Controls().keyFieldEnabled);
}

// A link handed out starts where a class starts: at the tree before the run, whatever step the
// teacher had reached, the run ready for «Далее».
TEST(LessonLink, StartsAtTheFirstStepUnlessTheStepShownIsAskedFor)
{
    Lesson made;
    Load(made, T);
    made.ChooseAction(Operation::Delete);
    made.EditKey("50");
    Press(made, "NNNN");
    EXPECT_EQ(LessonLinkText(*LinkOf(made, LinkStart::FirstStep)),
              "tree=50,30,20,40,70,60,80&op=delete&key=50&step=0");

    Lesson opened;
    opened.OpenLink(ReadLessonLink(LessonLinkText(*LinkOf(made, LinkStart::FirstStep))));
    // Four presses back undo the four forward and bring the teacher's lesson to step 0, where the
    // two can be compared.
    Press(made, "BBBB");
    EXPECT_EQ(Seen(opened), Seen(made));
}

TEST(LessonLink, NoneForANewLesson)
{
    // No tree has been made or loaded, so there is nothing to carry and LinkOf gives an empty
    // optional. An empty tree made on purpose does have a link, "tree=".
    const Lesson lesson;
    EXPECT_FALSE(LinkOf(lesson, LinkStart::FirstStep));
}

TEST(LessonLink, CarriesTheViewAndTheLanguage)
{
    // The flags are read in one order and written in another: the writer has its own, with shrunk
    // before explanations and lang at the end.
    LessonLink link = ReadLessonLink("tree=1&view=explanations,shrunk&lang=en");
    EXPECT_TRUE(link.shrunk);
    EXPECT_TRUE(link.explanations);
    EXPECT_EQ(link.language, Language::English);
    EXPECT_EQ(LessonLinkText(link), "tree=1&view=shrunk,explanations&lang=en");
    // The parts may come with the tree last. A view without flags is accepted as if it were
    // absent, and is not written back.
    link = ReadLessonLink("lang=ru&view=&tree=1");
    EXPECT_FALSE(link.shrunk || link.explanations || link.still);
    EXPECT_EQ(link.language, Language::Russian);
    EXPECT_EQ(LessonLinkText(link), "tree=1&lang=ru");
}

// A picture held still between steps is a flag of the view; a link without it glides, as every
// link written before the flag was.
TEST(LessonLink, CarriesAPictureHeldStill)
{
    const struct
    {
        const char *fragment;
        bool shrunk, explanations, still;
        // The text written back, its flags in the order shrunk, explanations, still, however they
        // were read.
        const char *written;
    } rows[] = {
        {"tree=1&view=still", false, false, true, "tree=1&view=still"},
        {"tree=1&view=still,shrunk", true, false, true, "tree=1&view=shrunk,still"},
        {"tree=1&view=explanations,still,shrunk", true, true, true,
         "tree=1&view=shrunk,explanations,still"},
        {"tree=1&view=shrunk", true, false, false, "tree=1&view=shrunk"},
    };
    for (const auto &row : rows) {
        const LessonLink link = ReadLessonLink(row.fragment);
        EXPECT_EQ(link.shrunk, row.shrunk) << row.fragment;
        EXPECT_EQ(link.explanations, row.explanations) << row.fragment;
        EXPECT_EQ(link.still, row.still) << row.fragment;
        EXPECT_EQ(LessonLinkText(link), row.written);
    }
}

struct Refused
{
    const char *name;
    const char *fragment;
    const char *why; // what the message says is wrong
};

void PrintTo(const Refused &row, std::ostream *out)
{
    *out << row.name;
}

class Malformed : public testing::TestWithParam<Refused>
{};

TEST_P(Malformed, IsRefusedSayingWhy)
{
    try {
        ReadLessonLink(GetParam().fragment);
        // Reached when nothing was thrown; FAIL leaves the test. An exception of another type is
        // not caught below, and GoogleTest reports it as a failure as well.
        FAIL() << "opened";
    } catch (const InputError &error) {
        // The whole message is compared. The opening is common to these refusals, so the table
        // holds just the reason after it.
        EXPECT_EQ(std::string(error.what()),
                  std::string("Ссылка на урок не открыта: ") + GetParam().why);
    }
}

// Reading alone refuses these, before a lesson is opened. For a step that means knowing the length
// of its run: finding 30 in 50,30 has steps 0–3, so step=4 is turned down. A missing tree= is
// refused, while a present but empty one is a valid empty tree. Pieces are quoted after
// percent-decoding, and a long one is cut to 24 characters and an ellipsis, counted by characters
// and not bytes so that a two-byte letter is not split.
INSTANTIATE_TEST_SUITE_P(
    Rows, Malformed,
    testing::Values(
        Refused{"Empty", "", "в ней нет дерева (tree=)"},
        Refused{"OnlySeparators", "&&", "в ней нет дерева (tree=)"},
        Refused{"NoTree", "op=find", "в ней нет дерева (tree=)"},
        Refused{"UnknownPart", "tree=1&colour=red", "непонятная часть «colour=red»"},
        Refused{"PartWithoutValue", "tree=1&op", "непонятная часть «op»"},
        Refused{"PartTwice", "tree=1&tree=2", "часть «tree» в ней дважды"},
        Refused{"KeyNotANumber", "tree=1,x", "«x» не ключ от -99 до 99"},
        Refused{"KeyBeyondTheRange", "tree=1,100", "«100» не ключ от -99 до 99"},
        Refused{"HexadecimalKey", "tree=$A", "«$A» не ключ от -99 до 99"},
        Refused{"PlusSign", "tree=+5", "«+5» не ключ от -99 до 99"},
        Refused{"EmptyKeyInTheList", "tree=1,,2", "«» не ключ от -99 до 99"},
        Refused{"KeyTwice", "tree=5,3,5", "ключ 5 в дереве дважды"},
        Refused{"UnknownAction", "tree=1&op=sort", "действия «sort» нет"},
        Refused{"ActionByItsPlace", "tree=1&op=2", "действия «2» нет"},
        Refused{"KeyWithoutAction", "tree=1&key=1", "ключ и шаг бывают только у действия (op=)"},
        Refused{"KeyOfTheWalk", "tree=1&op=walk&key=1", "у действия «walk» не бывает ключа"},
        Refused{"OperationKeyBeyondTheRange", "tree=1&op=find&key=-100",
                "«-100» не ключ от -99 до 99"},
        Refused{"StepWithoutKey", "tree=1&op=find&step=1", "у шага нет ключа (key=)"},
        Refused{"StepBeyondTheRun", "tree=50,30&op=find&key=30&step=4",
                "шага «4» нет: у этого прохода шаги 0–3"},
        Refused{"NegativeStep", "tree=1&op=walk&step=-1",
                "шага «-1» нет: у этого прохода шаги 0–1"},
        Refused{"ReplacementOfAFind", "tree=1&op=find&by=successor",
                "замена (by=) бывает только у удаления"},
        Refused{"UnknownReplacement", "tree=1&op=delete&by=left", "замены «left» нет"},
        Refused{"SeriesNotANumber", "tree=1&series=12a",
                "серии «12a» нет: номер серии\u00a0— от 0 до 999999"},
        Refused{"SeriesTooLong", "tree=1&series=1234567",
                "серии «1234567» нет: номер серии\u00a0— от 0 до 999999"},
        Refused{"UnknownView", "tree=1&view=large", "вид «large» непонятен"},
        Refused{"ViewTwice", "tree=1&view=shrunk,shrunk", "вид «shrunk» непонятен"},
        Refused{"StillTwice", "tree=1&view=still,shrunk,still", "вид «still» непонятен"},
        Refused{"UnknownLanguage", "tree=1&lang=de", "языка «de» нет"},
        Refused{"QuotedAsTyped", "tree=%EF%BC%95%EF%BC%90", "«５０» не ключ от -99 до 99"},
        Refused{"QuotedMarkupAsText", "tree=%3Cb%3E", "«<b>» не ключ от -99 до 99"},
        Refused{"PercentWithoutDigits", "tree=5%2", "«5%2» не ключ от -99 до 99"},
        Refused{"LongPieceShortenedByCharacters", "tree=1&op=ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ",
                "действия «ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ…» нет"},
        Refused{"LongPieceShortened", "tree=1&op=abcdefghijklmnopqrstuvwxyz0123",
                "действия «abcdefghijklmnopqrstuvwx…» нет"}),
    [](const auto &row) { return std::string(row.param.name); });

// What tools make of a link: percent-encoding, a "&" too many. The lesson is the same.
TEST(LessonLink, ReadsWhatToolsMakeOfIt)
{
    const LessonLink plain = ReadLessonLink("tree=50,30&op=find&key=-30&step=1");
    // The second spelling encodes even the "=" and "&", so decoding has to come before the text is
    // split into parts. Hexadecimal digits come in both cases, and the empty pieces that spare
    // separators leave are skipped.
    for (const char *written :
         {"tree=50%2C30&op=find&key=%2D30&step=1",
          "tree%3D50%2c30%26op%3Dfind%26key%3D-30%26step%3D1", "tree=50,30&op=find&key=-30&step=1&",
          "&&tree=50,30&&op=find&key=-30&&step=1"}) {
        SCOPED_TRACE(written);
        EXPECT_EQ(ReadLessonLink(written), plain);
    }
}

// A link refused says what the page keeps: when it came with the page, a new page; while a
// lesson is open, that lesson.
TEST(LessonLink, ARefusalSaysWhatIsKept)
{
    // The refusal comes without a full stop, so the message adds one before the sentence on what
    // is kept.
    EXPECT_EQ(
        RefusedLinkMessage("Ссылка на урок не открыта: языка «de» нет", LinkOpened::WithThePage),
        "Ссылка на урок не открыта: языка «de» нет. Страница открыта как новая");
    EXPECT_EQ(
        RefusedLinkMessage("Ссылка на урок не открыта: языка «de» нет", LinkOpened::OnAPageInUse),
        "Ссылка на урок не открыта: языка «de» нет. Урок не изменён");
}

// A series' link gives the class the same series: it opens at the first task, in practice.
TEST(LessonLink, OfASeriesStartsIt)
{
    Lesson made;
    made.StartSeries(123456);
    const std::string text = LessonLinkText(*LinkOf(made, LinkStart::StepShown));
    // The end alone is compared: what stands before it comes from the series and is not spelled
    // out here.
    EXPECT_TRUE(text.ends_with("&series=123456")) << text;
    Lesson opened;
    opened.OpenLink(ReadLessonLink(text));
    // ASSERT, because the next line dereferences the series.
    ASSERT_TRUE(opened.Series());
    EXPECT_EQ(opened.Series()->seed, 123456u);
    EXPECT_TRUE(opened.Practice().on);
    // The same seed has to lead both lessons to the same picture and question; otherwise the class
    // would be given other tasks than the teacher sees.
    EXPECT_EQ(DrawnText(opened), DrawnText(made));
    EXPECT_EQ(Explain(opened).question, Explain(made).question);
}

// The address a teacher gives for the published page: an address on the web, its own fragment
// dropped (a link puts its own there); anything else is refused, saying why.
TEST(PublishedPageAddress, IsAnAddressOnTheWeb)
{
    // What is typed, and what is kept of it: white space around the address and the fragment go,
    // while the query, the capitals of the scheme and letters beyond ASCII stay as typed.
    const std::pair<const char *, const char *> accepted[] = {
        {"https://school.example/kronolis.html", "https://school.example/kronolis.html"},
        {"  HTTP://school.example/k.html#tree=1,2\n", "HTTP://school.example/k.html"},
        {"https://moodle.example/pluginfile.php/12/mod_resource/content/1/kronolis.html?v=2",
         "https://moodle.example/pluginfile.php/12/mod_resource/content/1/kronolis.html?v=2"},
        {"https://школа.example/курс/kronolis.html", "https://школа.example/курс/kronolis.html"},
    };
    for (const auto &[typed, address] : accepted)
        EXPECT_EQ(PublishedPageAddress(typed), address) << typed;

    const std::pair<const char *, const char *> refused[] = {
        {"", "Адрес страницы не принят: «» не адрес в интернете, который начинается с https:// "
             "или http://"},
        {"file:///home/teacher/kronolis.html",
         "Адрес страницы не принят: «file:///home/teacher/kronolis.html» не адрес в интернете, "
         "который начинается с https:// или http://"},
        {"https:///kronolis.html", "Адрес страницы не принят: «https:///kronolis.html» не адрес "
                                   "в интернете, который начинается с https:// или http://"},
        {"javascript:alert(1)", "Адрес страницы не принят: «javascript:alert(1)» не адрес в "
                                "интернете, который начинается с https:// или http://"},
        {"https://school.example/my page.html",
         "Адрес страницы не принят: в «https://school.example/my page.html» есть пробел"},
    };
    for (const auto &[typed, message] : refused) {
        try {
            PublishedPageAddress(typed);
            // ADD_FAILURE, unlike FAIL, does not leave the test, so the remaining rows are still
            // tried.
            ADD_FAILURE() << typed << " accepted";
        } catch (const InputError &error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

TEST(LessonLink, TooLongIsRefused)
{
    std::string fragment = "tree=1";
    while (fragment.size() <= 5000)
        fragment += "&view=";
    EXPECT_THROW(ReadLessonLink(fragment), InputError);
}

TEST(LessonLink, AStepOfEveryRunOpens)
{
    // The find of 30 in 50 30: the start, 50, then 30 found: steps 0 to 3 with its target.
    for (int step = 0; step <= 3; ++step) {
        Lesson lesson;
        lesson.OpenLink(ReadLessonLink("tree=50,30&op=find&key=30&step=" + std::to_string(step)));
        // The position is one more than the step: step 0 stands at 1 and the last, step 3, at 4.
        EXPECT_EQ(lesson.StepPos(), step + 1);
        EXPECT_EQ(Explain(lesson).progress, "Шаг " + std::to_string(step) + " из 3");
    }
}

TEST(LessonPage, HoldsTheLessonInItsPlace)
{
    // The lesson's place is the script element with the id SavedLesson, which holds a JSON string;
    // an empty one means that no lesson is saved. The paragraph and the second script are there to
    // show that what surrounds the place comes through unchanged.
    const std::string page = "<html><body><p>x</p>\n"
                             "<script type=\"application/json\" id=\"SavedLesson\">\"\"</script>\n"
                             "<script>code()</script></body></html>";
    EXPECT_EQ(SavedLessonOf(page), "");
    const std::string saved = PageWithLesson(page, "tree=5,3&op=find&key=3&step=1");
    // The page is compared whole, so a change anywhere outside the place would fail. The link's
    // text goes in between the quotes of the JSON string with its "&" as it is.
    EXPECT_EQ(saved, "<html><body><p>x</p>\n"
                     "<script type=\"application/json\" "
                     "id=\"SavedLesson\">\"tree=5,3&op=find&key=3&step=1\"</script>\n"
                     "<script>code()</script></body></html>");
    EXPECT_EQ(SavedLessonOf(saved), "tree=5,3&op=find&key=3&step=1");
    // Saved again, the page holds the new lesson only.
    EXPECT_EQ(SavedLessonOf(PageWithLesson(saved, "tree=")), "tree=");
    // A page without the place is refused with an exception, so that the caller does not get back
    // a page that silently lacks the lesson.
    EXPECT_THROW(PageWithLesson("<html></html>", "tree="), InputError);
}

} // namespace
