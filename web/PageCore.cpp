// What the page's script reaches of the core: one lesson, with one call per thing the user
// does, and what the page shows of it. The rules of stepping stay in the lesson; the script
// forwards events and mirrors the state it reads here.

#include "CoursePackage.h"
#include "Explanation.h"
#include "FocusKeys.h"
#include "Handout.h"
#include "HandoutPages.h"
#include "InputError.h"
#include "KeyRule.h"
#include "Lesson.h"
#include "LessonLink.h"
#include "LessonNames.h"
#include "ListOfKeys.h"
#include "Operation.h"
#include "OperationShortcut.h"
#include "PictureSvg.h"
#include "PictureTap.h"
#include "RandomTree.h"
#include "StepLook.h"
#include "Texts.h"
#include "Transition.h"
#include "TreeFile.h"
#include "TreeText.h"
#include "TypedKey.h"
#include "ViewScale.h"

#include <cstdint>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

using emscripten::val;

namespace {

// An operation's place in Operations(), by which the page names it.
int OperationNumber(Operation operation)
{
    const std::span<const Operation> all = Operations();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == operation)
            return int(i);
    return -1;
}

// A box on paper: [left, top, width, height] in millimetres.
val BoxOf(const PaperBox &box)
{
    val array = val::array();
    for (const double length : {box.left, box.top, box.width, box.height})
        array.call<void>("push", length);
    return array;
}

val PrintedHandoutOf(const PrintedHandout &printed)
{
    val pages = val::array();
    for (const PaperPage &page : printed.pages) {
        val pictures = val::array(), frames = val::array(), lines = val::array(),
            texts = val::array();
        for (const PaperPicture &picture : page.pictures) {
            val item = val::object();
            item.set("box", BoxOf(picture.box));
            item.set("part", BoxOf({picture.part.left, picture.part.top, picture.part.width,
                                    picture.part.height}));
            item.set("svg", PictureSvg(picture.layout, Marks::ColourAndShape,
                                       Paper::PixelMillimetres / picture.scale()));
            pictures.call<void>("push", item);
        }
        for (const PaperFrame &frame : page.frames) {
            val item = val::object();
            item.set("box", BoxOf(frame.box));
            item.set("width", frame.width);
            item.set("ink", Hex(frame.ink));
            frames.call<void>("push", item);
        }
        for (const PaperLine &line : page.lines) {
            val item = val::object();
            item.set("x1", line.x1);
            item.set("y1", line.y1);
            item.set("x2", line.x2);
            item.set("y2", line.y2);
            item.set("width", line.width);
            item.set("ink", Hex(line.ink));
            lines.call<void>("push", item);
        }
        for (const PaperText &text : page.texts) {
            const PaperFontLook look = LookOf(text.font);
            val item = val::object();
            item.set("text", text.text);
            item.set("box", BoxOf(text.box));
            item.set("points", look.points);
            item.set("bold", look.bold);
            item.set("monospace", look.monospace);
            item.set("align", text.align == StepLook::Align::Centre  ? "center"
                              : text.align == StepLook::Align::Right ? "right"
                                                                     : "left");
            texts.call<void>("push", item);
        }
        val item = val::object();
        item.set("pictures", pictures);
        item.set("frames", frames);
        item.set("lines", lines);
        item.set("texts", texts);
        pages.call<void>("push", item);
    }
    val result = val::object();
    result.set("title", printed.title);
    result.set("width", printed.width);
    result.set("height", printed.height);
    result.set("pages", pages);
    return result;
}

// The page of a handout's choice, for the dialog to show: {width, height, cells: [box, …]}.
val PageHandoutPlan(int stepsPerPage, bool landscape, bool worksheet)
{
    const HandoutPlan plan = PlanOf(
        {stepsPerPage, landscape, worksheet ? HandoutKind::Worksheet : HandoutKind::Handout});
    val cells = val::array();
    for (const PaperBox &cell : plan.cells)
        cells.call<void>("push", BoxOf(cell));
    val result = val::object();
    result.set("width", plan.width);
    result.set("height", plan.height);
    result.set("cells", cells);
    return result;
}

// An answer's mark as StepLook shapes it: {x, y, radius, ink, width, right, strokes: [[x1, y1,
// x2, y2], …]}, a disc to fill with paper and outline in the ink, and its strokes in the ink.
val MarkShapeOf(const AnswerMark &mark)
{
    const StepLook::MarkShape shape = StepLook::AnswerMarkShape(mark);
    val drawn = val::object();
    drawn.set("x", shape.centre.x);
    drawn.set("y", shape.centre.y);
    drawn.set("radius", shape.radius);
    drawn.set("ink", Hex(shape.ink));
    drawn.set("width", shape.width);
    drawn.set("right", mark.right);
    val strokes = val::array();
    for (const StepLook::Segment &stroke : shape.strokes) {
        const std::vector<int> ends{stroke.from.x, stroke.from.y, stroke.to.x, stroke.to.y};
        strokes.call<void>("push", val::array(ends));
    }
    drawn.set("strokes", strokes);
    return drawn;
}

// An interval written over the picture as StepLook places it: {text, x, y, width, height,
// align: 'left' | 'right' | 'center', link}, the box's corner and size, and for an empty place
// its link [x1, y1, x2, y2].
val BoundsOf(const StepLook::BoundsText &text)
{
    val each = val::object();
    each.set("text", text.text);
    each.set("x", text.corner.x);
    each.set("y", text.corner.y);
    each.set("width", text.size.width);
    each.set("height", text.size.height);
    each.set("align", text.align == StepLook::Align::Right    ? "right"
                      : text.align == StepLook::Align::Centre ? "center"
                                                              : "left");
    if (text.link) {
        const std::vector<int> link{text.link->from.x, text.link->from.y, text.link->to.x,
                                    text.link->to.y};
        each.set("link", val::array(link));
    }
    return each;
}

// A list of numbers as a Float64Array of its own (a view of the wasm memory would go stale when
// the memory grows).
val NumbersOf(const std::vector<double> &numbers)
{
    return val(emscripten::typed_memory_view(numbers.size(), numbers.data())).call<val>("slice");
}

// A frame of a transition (Transition.h) for the page's painter: {width, height, nodes, keys,
// bounds, openPlaces, focusRings, answerMarks, followed}. Each node is 14 numbers in drawing
// order: centre x and y; its edge's start x and y and opacity; the old edge's start x and y and
// opacity; the circle's scale and the node's opacity; its fill as 0xRRGGBB; its kind, its kind
// before and the share of the kind's rings. Each key is 4: the key, its text's corner x and y,
// its opacity. The places and the focus rings are 3 each: centre x and y, opacity; the
// intervals and the answer marks are the picture's, each with its `opacity`; `followed` the
// point the view keeps in sight, {x, y} or null.
val FrameOf(const Transition::Frame &frame)
{
    std::vector<double> nodes;
    nodes.reserve(frame.nodes.size() * 14);
    for (const Transition::Node &node : frame.nodes)
        nodes.insert(nodes.end(),
                     {node.centre.x, node.centre.y, node.edgeStart.x, node.edgeStart.y,
                      node.edgeOpacity, node.oldEdgeStart.x, node.oldEdgeStart.y,
                      node.oldEdgeOpacity, node.scale, node.opacity,
                      double(node.fill.red << 16 | node.fill.green << 8 | node.fill.blue),
                      double(node.kind), double(node.kindBefore), node.kindOpacity});
    std::vector<double> keys;
    keys.reserve(frame.keys.size() * 4);
    for (const Transition::Key &key : frame.keys)
        keys.insert(keys.end(), {double(key.key), key.corner.x, key.corner.y, key.opacity});
    std::vector<double> places, rings;
    for (const auto &[place, opacity] : frame.openPlaces)
        places.insert(places.end(), {double(place.centre.x), double(place.centre.y), opacity});
    for (const Transition::FocusRing &ring : frame.focusRings)
        rings.insert(rings.end(), {ring.centre.x, ring.centre.y, ring.opacity});
    val bounds = val::array(), marks = val::array();
    for (const auto &[text, opacity] : frame.bounds) {
        val each = BoundsOf(text);
        each.set("opacity", opacity);
        bounds.call<void>("push", each);
    }
    for (const auto &[mark, opacity] : frame.answerMarks) {
        val each = MarkShapeOf(mark);
        each.set("opacity", opacity);
        marks.call<void>("push", each);
    }
    val drawn = val::object();
    drawn.set("width", frame.size.width);
    drawn.set("height", frame.size.height);
    drawn.set("nodes", NumbersOf(nodes));
    drawn.set("keys", NumbersOf(keys));
    drawn.set("bounds", bounds);
    drawn.set("openPlaces", NumbersOf(places));
    drawn.set("focusRings", NumbersOf(rings));
    drawn.set("answerMarks", marks);
    if (frame.followed) {
        val point = val::object();
        point.set("x", frame.followed->x);
        point.set("y", frame.followed->y);
        drawn.set("followed", point);
    } else {
        drawn.set("followed", val::null());
    }
    return drawn;
}

} // namespace

class PageLesson
{
public:
    // The user chose the operation of this number (its place in Operations()).
    void ChooseAction(int operation)
    {
        const std::span<const Operation> all = Operations();
        if (operation >= 0 && std::size_t(operation) < all.size())
            lesson.ChooseAction(all[std::size_t(operation)]);
    }
    void EditKey(const std::string &text) { lesson.EditKey(text); }
    void Back() { lesson.Back(); }
    void SwitchAutomatic() { lesson.SwitchAutomatic(); }
    void CreateEmptyTree() { lesson.CreateEmptyTree(); }
    void SetPace(int milliseconds) { lesson.SetPace(milliseconds); }
    // «Удалять с заменой на»: the successor when `successor`, else the predecessor.
    void DeleteBy(bool successor)
    {
        lesson.DeleteBy(successor ? Replacement::Successor : Replacement::Predecessor);
    }
    bool DeletesBySuccessor() const { return lesson.DeleteReplacement() == Replacement::Successor; }
    // «Границы поддеревьев».
    void ShowBounds(bool on) { lesson.ShowBounds(on); }
    bool BoundsShown() const { return lesson.BoundsShown(); }
    // The page's language changed (after useTranslations).
    void Retranslate() { lesson.Retranslate(); }

    // «Режим → Тренировка».
    void Practise(bool on) { lesson.Practise(on); }
    bool Practising() const { return lesson.Practice().on; }
    // A click or tap at (x, y) of the picture as the page shows it, `shown` its size there, by
    // a mouse or else a finger or a pen (TapOnPicture).
    void AnswerAt(double x, double y, double shownWidth, double shownHeight, bool mouse)
    {
        const PictureTap tap = TapOnPicture(x, y, shownWidth, shownHeight, lesson.Picture().size,
                                            mouse ? Pointer::Mouse : Pointer::Finger);
        lesson.AnswerAt(tap.point, tap.slack);
    }
    // A key pressed on the picture, by its KeyboardEvent.key: an arrow key moves the focus ring
    // (FocusKeys). False for any other key.
    bool MoveFocusByKey(const std::string &key)
    {
        const std::optional<FocusMove> move = FocusMoveOfKey(key);
        if (move)
            lesson.MoveFocus(*move);
        return move.has_value();
    }
    // A character typed on the picture at `now` (ms, performance.now()): the focus ring goes to
    // the node of the key typed so far (TypedKey). False for a character no key is made of.
    bool TypeKey(const std::string &character, double now)
    {
        if (character.size() != 1 || !typedKey.Type(char32_t(character[0]), std::int64_t(now)))
            return false;
        if (const std::optional<std::int32_t> key = typedKey.Key())
            lesson.FocusKey(*key);
        return true;
    }
    // Enter: the key typed is forgotten, and the place in the ring answers.
    void AnswerFocused()
    {
        typedKey.Reset();
        lesson.AnswerFocused();
    }
    // Counts the verdicts given: a new one is told apart from the last one with the same words.
    int Verdicts() const { return lesson.Practice().verdicts; }
    // A question waits for an answer.
    bool Asks() const { return lesson.Practice().asked.has_value(); }
    // An answer with the place of an item of TreeItems: a node's key, or null and the node above
    // an empty place (null for the root's place) and its side.
    void AnswerWith(const val &node, const val &parent, bool left)
    {
        const auto key = [](const val &number) {
            return number.isNumber() ? std::int32_t(number.as<double>()) : NoKey;
        };
        lesson.Answer(node.isNumber() ? NodePlace(key(node)) : EmptyPlace(key(parent), left));
    }
    // «Задания…» with the seed; a seed out of 0..MaxSeed does nothing.
    void StartSeries(double seed)
    {
        if (seed >= 0 && seed <= MaxSeed && seed == double(std::uint32_t(seed)))
            lesson.StartSeries(std::uint32_t(seed));
    }

    // The series of a course's package, going on after the tasks done as the course site's
    // suspend data keeps them (afresh when it holds none, or anything else); the tasks done.
    int StartCourse(double seed, int tasks, const std::string &suspendData)
    {
        if (seed < 0 || seed > MaxSeed || tasks < 1 || tasks > MostCourseTasks)
            return 0;
        std::vector<SeriesState::Score> done =
            ScoresOfSuspendData(suspendData, tasks).value_or(std::vector<SeriesState::Score>());
        const int count = int(done.size());
        lesson.StartSeries(std::uint32_t(seed), tasks, std::move(done));
        return count;
    }

    // What the course site is told of the series: null when none is under way, else the tasks
    // done (each with an id, right, answered and the places given), whether it is finished,
    // the suspend data and the score as a percentage.
    val CourseProgress() const
    {
        const std::optional<SeriesState> &series = lesson.Series();
        if (!series)
            return val::null();
        val done = val::array();
        for (std::size_t i = 0; i < series->scores.size(); ++i) {
            const SeriesState::Score &score = series->scores[i];
            val row = val::object();
            row.set("id", CourseTaskId(int(i) + 1, series->tasks[i]));
            row.set("right", score.rightFirstTime);
            row.set("answered", score.answered);
            row.set("answers", score.answers);
            done.call<void>("push", row);
        }
        val progress = val::object();
        progress.set("done", done);
        progress.set("finished", series->finished);
        progress.set("suspendData", SuspendData(series->scores));
        progress.set("percent", SeriesPercent(series->scores));
        return progress;
    }

    // "Далее" and each tick: the error box's text when the key does not convert, else "".
    std::string Next()
    {
        return Reported([this] { lesson.Next(); });
    }

    // A chosen file is read in parts as the browser hands them over; the lesson changes only
    // once the whole file is read (EndTreeFile) or has failed (FailTreeFile), so a load that
    // fails leaves the tree, the picture and the history as they were.
    // The text of an error that ends the doing, as the error box shows it.
    template <class Doing> static std::string Reported(Doing doing)
    {
        try {
            doing();
        } catch (const InputError &error) {
            return ErrorBoxText(error.what());
        }
        return {};
    }

    void BeginTreeFile()
    {
        file = {};
        open.clear();
    }

    // The next bytes of the file; `more` when others follow. False once the text has ended
    // (byte 26 or an invalid token), so nothing more need be read.
    bool ReadTreeFilePart(const std::string &bytes, bool more)
    {
        open += bytes;
        open.erase(0, ReadTreeFileText(open, more, file));
        return !file.ended;
    }

    // The whole file is read: its keys replace the tree. The error box's text when a token
    // was not a number, else "".
    std::string EndTreeFile()
    {
        open.clear();
        return Reported(
            [this] { lesson.LoadTreeFile([this] { return KeysOfTreeFile(std::move(file)); }); });
    }

    // The browser could not read the file: the controls are reset as for a load, and the
    // error box's text is returned.
    std::string FailTreeFile(const std::string &errorName)
    {
        open.clear();
        return Reported([&] {
            lesson.LoadTreeFile([&]() -> std::vector<std::int32_t> {
                throw InputError(BrowserFileErrorMessage(errorName));
            });
        });
    }

    val Controls() const
    {
        const LessonControls &c = lesson.Controls();
        val controls = val::object();
        controls.set("actionChoiceEnabled", c.actionChoiceEnabled);
        controls.set("linkItemsEnabled", c.linkItemsEnabled);
        controls.set("chosen", c.chosen ? OperationNumber(*c.chosen) : -1);
        controls.set("chosenItem", c.chosenItem);
        controls.set("keyFieldEnabled", c.keyFieldEnabled);
        controls.set("keyText", c.keyText);
        controls.set("inOrderLineEnabled", c.inOrderLineEnabled);
        controls.set("inOrderLine", c.inOrderLine);
        controls.set("nextEnabled", c.nextEnabled);
        controls.set("backEnabled", c.backEnabled);
        controls.set("autoEnabled", c.autoEnabled);
        controls.set("autoCaption", Translate("TForm1", c.autoCaption));
        controls.set("paceCaption", Translate("TForm1", c.paceCaption));
        controls.set("resultCaption", c.resultCaption);
        controls.set("actionCaption", Translate("TForm1", c.actionCaption));
        controls.set("walkCaption", Translate("TForm1", c.walkCaption));
        controls.set("autoMode", lesson.AutoMode());
        controls.set("pace", lesson.Pace());
        controls.set("draws", static_cast<double>(lesson.Draws()));
        controls.set("undoEnabled", c.undoEnabled);
        controls.set("redoEnabled", c.redoEnabled);
        controls.set("handoutEnabled", c.handoutEnabled);
        return controls;
    }

    // The picture of the step drawn last: its size, the node the step looks at (-1 for none),
    // its nodes in drawing order, six numbers each: key, kind (1 plain, 2 visited, 3 target),
    // centre x and y, and where its edge starts, x and y; and the intervals written over them
    // as StepLook places them: [{text, x, y, width, height, align: 'left' | 'right' |
    // 'center', link}], the box's corner and size, and for an empty place its link
    // [x1, y1, x2, y2].
    val Picture() const
    {
        const TreeLayout &layout = lesson.Picture();
        std::vector<std::int32_t> numbers;
        numbers.reserve(layout.nodes.size() * 6);
        for (const PlacedNode &node : layout.nodes) {
            const Point edge = StepLook::EdgeStart(node);
            numbers.insert(numbers.end(), {node.key, static_cast<std::int32_t>(node.kind),
                                           node.centre.x, node.centre.y, edge.x, edge.y});
        }
        val picture = val::object();
        picture.set("width", layout.size.width);
        picture.set("height", layout.size.height);
        picture.set("focus", layout.focus);
        // A copy: a view of the wasm memory would go stale when the memory grows.
        picture.set(
            "nodes",
            val(emscripten::typed_memory_view(numbers.size(), numbers.data())).call<val>("slice"));
        val bounds = val::array();
        for (const StepLook::BoundsText &text : StepLook::BoundsTexts(layout))
            bounds.call<void>("push", BoundsOf(text));
        picture.set("bounds", bounds);
        // Practice: the empty places offered, [x1, y1, x2, y2, …] their centres; the focus
        // ring's centre {x, y} or null; the marks of the answer as StepLook shapes them.
        std::vector<int> places;
        for (const OpenPlace &place : layout.openPlaces)
            places.insert(places.end(), {place.centre.x, place.centre.y});
        picture.set("openPlaces", val::array(places));
        if (layout.focusRing) {
            val ring = val::object();
            ring.set("x", layout.focusRing->x);
            ring.set("y", layout.focusRing->y);
            picture.set("focusRing", ring);
        } else {
            picture.set("focusRing", val::null());
        }
        // The point the view keeps in sight, {x, y} or null.
        if (const std::optional<Point> followed = StepLook::FollowedPoint(layout)) {
            val point = val::object();
            point.set("x", followed->x);
            point.set("y", followed->y);
            picture.set("followed", point);
        } else {
            picture.set("followed", val::null());
        }
        val marks = val::array();
        for (const AnswerMark &mark : layout.answerMarks)
            marks.call<void>("push", MarkShapeOf(mark));
        picture.set("answerMarks", marks);
        // The part of the picture the step is drawn on: {x, y, width, height}.
        const Area drawn = DrawnArea(layout);
        val area = val::object();
        area.set("x", drawn.corner.x);
        area.set("y", drawn.corner.y);
        area.set("width", drawn.size.width);
        area.set("height", drawn.size.height);
        picture.set("drawn", area);
        return picture;
    }

    // The page shows the picture drawn last: the frames of the transition go from the picture it
    // showed before to this one.
    void PictureShown() { shownBefore = std::exchange(shownLast, lesson.Picture()); }
    // The frame at time t (0 to 1) of the transition to the picture drawn last (FrameOf).
    val Frame(double t) const { return FrameOf(Transition::At(shownBefore, lesson.Picture(), t)); }

    val Explain() const
    {
        const Explanation e = ::Explain(lesson);
        val explanation = val::object();
        explanation.set("operation", e.operation);
        explanation.set("pseudocode", val::array(e.pseudocode));
        explanation.set("line", e.line);
        explanation.set("sentence", e.sentence);
        explanation.set("interval", e.interval);
        explanation.set("queue", e.queue);
        explanation.set("progress", e.progress);
        explanation.set("comparisons", e.comparisons);
        explanation.set("result", e.result);
        explanation.set("hint", e.hint);
        explanation.set("question", e.question);
        explanation.set("verdict", e.verdict);
        explanation.set("verdictRight", e.verdictRight);
        explanation.set("score", e.score);
        explanation.set("task", e.task);
        explanation.set("taskScores", val::array(e.taskScores));
        explanation.set("taskStart", e.taskStart);
        explanation.set("nextTask", e.nextTask);
        return explanation;
    }

    // The picture as a screen reader reads it: each node and offered empty place in pre-order,
    // {level, position, siblings, node (the key, null for an empty place), parent (null for
    // none), left, focused, text, x, y (its centre in the picture)}.
    val TreeItems() const
    {
        val items = val::array();
        const auto key = [](std::int32_t number) {
            return number == NoKey ? val::null() : val(number);
        };
        for (const TreeTextItem &item : ::TreeText(lesson.Picture())) {
            val each = val::object();
            each.set("level", item.level);
            each.set("position", item.position);
            each.set("siblings", item.siblings);
            each.set("node", key(item.node));
            each.set("parent", key(item.parent));
            each.set("left", item.left);
            each.set("focused", item.focused);
            each.set("text", item.text);
            const AnswerPlace place =
                item.node != NoKey ? NodePlace(item.node) : EmptyPlace(item.parent, item.left);
            const Point centre = CentreOf(lesson.Picture(), place).value_or(Point{});
            each.set("x", centre.x);
            each.set("y", centre.y);
            items.call<void>("push", each);
        }
        return items;
    }
    // The step's node and the focus ring's place, as one description.
    std::string Description() const { return PictureDescription(lesson.Picture()); }

    // The live tree as a tree file's text, its keys in pre-order so that it loads back to the
    // same shape.
    std::string TreeText() const { return TreeFileText(PreOrderKeys(lesson.Tree().Root.get())); }

    // The live tree's keys that a tree file cannot hold, in ascending order: such a tree is
    // not saved, since it would not load back whole.
    val KeysBeyondTreeFile() const
    {
        return val::array(::KeysBeyondTreeFile(PreOrderKeys(lesson.Tree().Root.get())));
    }

    std::string PictureAsSvg(bool shapeMarks) const
    {
        return PictureSvg(lesson.Picture(), shapeMarks ? Marks::ColourAndShape : Marks::Colour);
    }

    // "Создать из списка…": the error box's text when the list does not read, else "".
    std::string CreateFromList(const std::string &text)
    {
        return Reported([&] { lesson.CreateFromKeys(ReadKeyList(text)); });
    }

    // A paste longer than longestPaste into the list's field, read in parts (the field's text
    // as the paste leaves it) so that the page never waits long: then {error} with the error
    // box's text when it does not read, else {error: "", text: its keys, note}.
    void BeginListPaste() { pasted = {}; }
    bool ReadListPastePart(const std::string &text, bool more) { return pasted.Read(text, more); }
    val EndListPaste()
    {
        val read = val::object();
        std::vector<std::int32_t> keys;
        read.set("error", Reported([&] { keys = KeysOfList(pasted, ListRefusal::PasteDropped); }));
        read.set("text", TreeFileText(keys));
        read.set("note", ShortenedListNote(pasted));
        pasted = {};
        return read;
    }

    // "Случайное дерево…" with the shape of this number (its place in treeShapes()).
    void CreateRandom(int count, int shape, double seed)
    {
        const std::span<const TreeShapeRow> shapes = TreeShapes();
        if (count < 1 || count > MaxRandomKeys || shape < 0 ||
            std::size_t(shape) >= shapes.size() || !(seed >= 0 && seed <= MaxSeed))
            return;
        lesson.CreateFromKeys(
            RandomTreeKeys(count, shapes[std::size_t(shape)].shape, std::uint32_t(seed)));
    }

    void Undo() { lesson.Undo(); }
    void Redo() { lesson.Redo(); }

    // The lesson's link, the address fragment without "#", at the step shown or from the run's
    // first step, with the page's view and language ("ru" or "en"); "" before the lesson has a
    // tree.
    std::string Link(bool stepShown, bool shrunk, bool explanations, bool still,
                     const std::string &language) const
    {
        std::optional<LessonLink> link =
            LinkOf(lesson, stepShown ? LinkStart::StepShown : LinkStart::FirstStep);
        if (!link)
            return {};
        link->shrunk = shrunk;
        link->explanations = explanations;
        link->still = still;
        link->language = language == "en" ? Language::English : Language::Russian;
        return LessonLinkText(*link);
    }

    // The name a saved file of the lesson gets, without its extension.
    std::string FileName() const { return LessonFileName(lesson); }

    std::string CopiedLinkNote(bool stepShown) const
    {
        return ::CopiedLinkNote(lesson, stepShown ? LinkStart::StepShown : LinkStart::FirstStep);
    }

    // Opens the lesson of a fragment, given with the page (`withThePage`) or while it is open:
    // {error} with the error box's text when it is refused (the lesson stays as it was), else
    // {error: "", language ("ru", "en" or "" for none), shrunk, explanations, still} for the
    // page to show it so. An empty fragment is the lesson a new page has.
    val OpenLink(const std::string &fragment, bool withThePage)
    {
        val opened = val::object();
        LessonLink link;
        if (fragment.empty()) {
            lesson.StartAfresh();
            opened.set("error", std::string());
            opened.set("language", std::string());
            opened.set("shrunk", false);
            opened.set("explanations", false);
            opened.set("still", false);
            return opened;
        }
        try {
            link = ReadLessonLink(fragment);
        } catch (const InputError &error) {
            opened.set("error", ErrorBoxText(RefusedLinkMessage(
                                    error.what(), withThePage ? LinkOpened::WithThePage
                                                              : LinkOpened::OnAPageInUse)));
            return opened;
        }
        lesson.OpenLink(link);
        opened.set("error", std::string());
        opened.set("language", !link.language                       ? ""
                               : link.language == Language::English ? "en"
                                                                    : "ru");
        opened.set("shrunk", link.shrunk);
        opened.set("explanations", link.explanations);
        opened.set("still", link.still);
        return opened;
    }

    // The handout's pages as the core places them (HandoutPages.h), for the page to print:
    // {title, width, height, pages: [{pictures: [{box, part, svg}], frames: [{box, width, ink}],
    // lines: [{x1, y1, x2, y2, width, ink}], texts: [{text, box, points, bold, monospace,
    // align}]}]}; boxes are [left, top, width, height] in millimetres, a picture's part in its
    // own units, its svg drawn for the size it prints at.
    val Handout(int stepsPerPage, bool landscape, bool worksheet) const
    {
        return PrintedHandoutOf(LayOutHandout(
            ::MakeHandout(lesson),
            {stepsPerPage, landscape, worksheet ? HandoutKind::Worksheet : HandoutKind::Handout}));
    }

private:
    Lesson lesson;
    TreeLayout shownBefore, shownLast; // the pictures the page showed last but one and last
    TreeFileKeys file;
    TypedKey typedKey;
    std::string open; // the bytes of a token the last part left open
    KeyListReader pasted;
};

// Every operation, by its number: its caption in the page's language, its item in the action
// choice (-1 when it has none), its group in the menu «Действие», its shortcut ("Ctrl+Alt+5",
// "" for none).

val PageOperations()
{
    val operations = val::array();
    for (const Operation operation : Operations()) {
        const OperationRow &row = Row(operation);
        val item = val::object();
        item.set("caption", Translate("TForm1", row.caption));
        item.set("choiceItem", row.choiceItem);
        item.set("menuGroup", row.menuGroup);
        item.set("shortcut", ShortcutAt(std::size_t(operation)));
        operations.call<void>("push", item);
    }
    return operations;
}

// The shapes of a random tree, by their number: their captions in the page's language.
val PageTreeShapes()
{
    val captions = val::array();
    for (const TreeShapeRow &row : TreeShapes())
        captions.call<void>("push", Translate("RandomTree", row.caption));
    return captions;
}

// The page's own text with the lesson of the fragment in it, to save as a page that opens at
// that lesson; "" when the text is not the page's.
std::string PageWithLessonText(const std::string &page, const std::string &fragment)
{
    try {
        return PageWithLesson(page, fragment);
    } catch (const std::exception &) {
        return {};
    }
}

// «Сохранить задания для курса…»: the package's .zip as bytes, null when the page's text is
// not the page's or the series is out of range.
val PageCoursePackage(const std::string &page, double seed, int tasks, int passMark,
                      const std::string &title)
{
    try {
        if (seed < 0 || seed > MaxSeed)
            return val::null();
        const std::string zip = CoursePackage(page, {std::uint32_t(seed), tasks, passMark}, title);
        // Copied into a JS array of its own before the string is freed.
        return val::global("Uint8Array")
            .new_(emscripten::typed_memory_view(
                zip.size(), reinterpret_cast<const std::uint8_t *>(zip.data())));
    } catch (const std::exception &) {
        return val::null();
    }
}

// Whether the key field may hold a text of this many UTF-16 units, beginning with a minus or not.
bool PageKeepsKeyFieldRule(int length, bool startsWithMinus)
{
    return length >= 0 && KeepsKeyFieldRule(std::size_t(length), startsWithMinus);
}

// How a step is drawn (StepLook), for the page's painter: the colours as CSS colours, the fills
// by node kind (1 plain, 2 visited, 3 target), the intervals' ink and the dashes of an empty
// place's link, the keys' font size in pixels, and practice's: the dashes of an empty place
// offered as an answer, the focus ring's ink, ring and dashes, and the inks of the marks.
val PageStepLook()
{
    val fills = val::array();
    for (NodeKind kind : {NodeKind::Plain, NodeKind::Visited, NodeKind::Target})
        fills.set(static_cast<int>(kind), Hex(StepLook::FillOf(kind)));
    val look = val::object();
    look.set("ink", Hex(StepLook::Ink));
    look.set("paper", Hex(StepLook::Paper));
    look.set("fills", fills);
    look.set("boundsInk", Hex(StepLook::BoundsInk));
    look.set("currentLine", Hex(CurrentLineBand));
    look.set("linkDash", StepLook::LinkDash);
    look.set("keyFontPixels", StepLook::KeyFontPixels);
    look.set("openPlaceDash", StepLook::OpenPlaceDash);
    look.set("focusInk", Hex(StepLook::FocusInk));
    val focusRing = val::object();
    focusRing.set("gap", StepLook::FocusRing.gap);
    focusRing.set("width", StepLook::FocusRing.width);
    look.set("focusRing", focusRing);
    look.set("focusDash", StepLook::FocusDash);
    look.set("rightInk", Hex(StepLook::RightInk));
    look.set("wrongInk", Hex(StepLook::WrongInk));
    return look;
}

// What a picture drawn at the scale shows: {outline, key, plainCircles}.
val PageDetailAt(double scale)
{
    const StepLook::Detail detail = StepLook::DetailAt(scale);
    val shown = val::object();
    shown.set("outline", detail.outline);
    shown.set("key", detail.key);
    shown.set("plainCircles", detail.plainCircles);
    return shown;
}

// The rings drawn around a node of the kind: [{gap, width}], none without the shape marks.
val PageRingsOf(int kind, bool shapeMarks, double pixel)
{
    PlacedNode node;
    node.kind = static_cast<NodeKind>(kind);
    val rings = val::array();
    for (const StepLook::Ring &ring :
         StepLook::RingsOf(node, shapeMarks ? Marks::ColourAndShape : Marks::Colour, pixel)) {
        val each = val::object();
        each.set("gap", ring.gap);
        each.set("width", ring.width);
        rings.call<void>("push", each);
    }
    return rings;
}

// Where the view scrolls to show the node at (x, y): {left, top}.
// How long a transition lasts, in milliseconds: by hand, or at the pace of automatic steps
// (`pace` ms, 0 for steps by hand).
int PageTransitionLength(int pace)
{
    return Transition::Length(pace > 0 ? std::optional(pace) : std::nullopt);
}

val PageScrollToShow(int x, int y, int left, int top, int width, int height, int pictureWidth,
                     int pictureHeight)
{
    const Point scroll =
        StepLook::ScrollToShow({x, y}, {left, top}, {width, height}, {pictureWidth, pictureHeight});
    val to = val::object();
    to.set("left", scroll.x);
    to.set("top", scroll.y);
    return to;
}

// The scales a view keeps to ({least, most}): a phone's ("compact"), or the presentation view's
// on a screen this high, whose keys' digits are this high at natural size.
val PageViewScales(const std::string &view, int screenHeight, double digitHeight)
{
    const ScaleRange range =
        view == "compact" ? CompactScales() : PresentationScales(screenHeight, digitHeight);
    val scales = val::object();
    scales.set("least", range.least);
    scales.set("most", range.most);
    return scales;
}

// The scale that shows an area whole in a view, within least..most.
double PageViewScale(double areaWidth, double areaHeight, double viewWidth, double viewHeight,
                     double least, double most)
{
    return ViewScale({int(areaWidth), int(areaHeight)}, {int(viewWidth), int(viewHeight)},
                     {least, most});
}

// The page's language for the browser's languages, most wanted first: "en" or "ru", by the
// program's one rule.
std::string PageLanguageFor(const val &wanted)
{
    return LanguageFor(emscripten::vecFromJSArray<std::string>(wanted)) == Language::English ? "en"
                                                                                             : "ru";
}

// The core's texts from now on: looked up in the table {context: {Russian text: translation}}
// (the page's English texts, from the desktop's translations), a text not in it left as it
// is; with null, every text as it is (Russian).
void UseTranslations(const val &table)
{
    if (table.isNull() || table.isUndefined()) {
        SetTranslator({});
        return;
    }
    // Keyed by context and text, joined by a byte neither holds.
    auto texts = std::make_shared<std::unordered_map<std::string, std::string>>();
    const val keys = val::global("Object")["keys"];
    for (const std::string &context : emscripten::vecFromJSArray<std::string>(keys(table))) {
        const val messages = table[context];
        for (const std::string &source : emscripten::vecFromJSArray<std::string>(keys(messages))) {
            const val translation = messages[source];
            if (translation.isString())
                texts->emplace(context + '\0' + source, translation.as<std::string>());
        }
    }
    SetTranslator([texts](const char *context, const char *text) {
        const auto found = texts->find(std::string(context) + '\0' + text);
        return found != texts->end() ? found->second : std::string(text);
    });
}

EMSCRIPTEN_BINDINGS(kronolis_page)
{
    emscripten::class_<PageLesson>("Lesson")
        .constructor<>()
        .function("chooseAction", &PageLesson::ChooseAction)
        .function("editKey", &PageLesson::EditKey)
        .function("next", &PageLesson::Next)
        .function("back", &PageLesson::Back)
        .function("switchAutomatic", &PageLesson::SwitchAutomatic)
        .function("createEmptyTree", &PageLesson::CreateEmptyTree)
        .function("setPace", &PageLesson::SetPace)
        .function("deleteBy", &PageLesson::DeleteBy)
        .function("deletesBySuccessor", &PageLesson::DeletesBySuccessor)
        .function("showBounds", &PageLesson::ShowBounds)
        .function("boundsShown", &PageLesson::BoundsShown)
        .function("retranslate", &PageLesson::Retranslate)
        .function("practise", &PageLesson::Practise)
        .function("practising", &PageLesson::Practising)
        .function("answerAt", &PageLesson::AnswerAt)
        .function("moveFocusByKey", &PageLesson::MoveFocusByKey)
        .function("typeKey", &PageLesson::TypeKey)
        .function("answerFocused", &PageLesson::AnswerFocused)
        .function("verdicts", &PageLesson::Verdicts)
        .function("asks", &PageLesson::Asks)
        .function("answerWith", &PageLesson::AnswerWith)
        .function("treeItems", &PageLesson::TreeItems)
        .function("description", &PageLesson::Description)
        .function("startSeries", &PageLesson::StartSeries)
        .function("startCourse", &PageLesson::StartCourse)
        .function("courseProgress", &PageLesson::CourseProgress)
        .function("beginTreeFile", &PageLesson::BeginTreeFile)
        .function("readTreeFilePart", &PageLesson::ReadTreeFilePart)
        .function("endTreeFile", &PageLesson::EndTreeFile)
        .function("failTreeFile", &PageLesson::FailTreeFile)
        .function("controls", &PageLesson::Controls)
        .function("picture", &PageLesson::Picture)
        .function("pictureShown", &PageLesson::PictureShown)
        .function("frame", &PageLesson::Frame)
        .function("explain", &PageLesson::Explain)
        .function("treeText", &PageLesson::TreeText)
        .function("keysBeyondTreeFile", &PageLesson::KeysBeyondTreeFile)
        .function("pictureSvg", &PageLesson::PictureAsSvg)
        .function("createFromList", &PageLesson::CreateFromList)
        .function("beginListPaste", &PageLesson::BeginListPaste)
        .function("readListPastePart", &PageLesson::ReadListPastePart)
        .function("endListPaste", &PageLesson::EndListPaste)
        .function("createRandom", &PageLesson::CreateRandom)
        .function("undo", &PageLesson::Undo)
        .function("redo", &PageLesson::Redo)
        .function("link", &PageLesson::Link)
        .function("fileName", &PageLesson::FileName)
        .function("copiedLinkNote", &PageLesson::CopiedLinkNote)
        .function("openLink", &PageLesson::OpenLink)
        .function("handout", &PageLesson::Handout);
    emscripten::function("treeShapes", &PageTreeShapes);
    emscripten::function("pageWithLesson", &PageWithLessonText);
    emscripten::function("codeLineShown", &CodeLineShown);
    emscripten::function("handoutPlan", &PageHandoutPlan);
    emscripten::constant("fewestHandoutSteps", HandoutChoice::FewestSteps);
    emscripten::constant("mostHandoutSteps", HandoutChoice::MostSteps);
    emscripten::function("savedFileNote", &SavedFileNote);
    emscripten::function("coursePackage", &PageCoursePackage);
    emscripten::constant("mostCourseTasks", MostCourseTasks);
    emscripten::constant("maxSeed", int(MaxSeed));
    emscripten::constant("maxRandomKeys", MaxRandomKeys);
    emscripten::constant("usualRandomKeys", RandomTreeChoice::UsualCount);
    emscripten::function("operations", &PageOperations);
    emscripten::function("keepsKeyFieldRule", &PageKeepsKeyFieldRule);
    emscripten::function("errorBoxText", &ErrorBoxText);
    emscripten::function("stepLook", &PageStepLook);
    emscripten::function("detailAt", &PageDetailAt);
    emscripten::function("ringsOf", &PageRingsOf);
    emscripten::function("reach", &StepLook::Reach);
    emscripten::function("transitionLength", &PageTransitionLength);
    emscripten::function("scrollToShow", &PageScrollToShow);
    emscripten::function("viewScales", &PageViewScales);
    emscripten::function("viewScale", &PageViewScale);
    emscripten::function("zoomIn", &Zoom::In);
    emscripten::function("zoomOut", &Zoom::Out);
    emscripten::function("zoomKept", &Zoom::Kept);
    emscripten::function("languageFor", &PageLanguageFor);
    emscripten::function("useTranslations", &UseTranslations);
    emscripten::constant("nodeRadius", Geometry::NodeRadius);
    emscripten::constant("textOffset", Geometry::TextOffset);
    emscripten::constant("fastestPace", Lesson::FastestPace);
    emscripten::constant("leastFileKey", LeastFileKey);
    emscripten::constant("longestPaste", int(LongestPaste));
    emscripten::constant("greatestFileKey", GreatestFileKey);
    emscripten::constant("slowestPace", Lesson::SlowestPace);
    emscripten::constant("paceTick", Lesson::PaceTick);
}
