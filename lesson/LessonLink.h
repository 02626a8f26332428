#pragma once

#include "Operation.h"
#include "SearchTree.h"
#include "Texts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Lesson;
struct LessonControls;

// A lesson as a link carries it in the web page's address fragment, after the "#":
//
//   tree=50,30,20,40,70,60,80&op=delete&by=successor&key=50&step=2&view=shrunk,explanations&lang=en
//
// tree   the keys in pre-order, comma-separated, each -99..99 and none twice (empty for an
//        empty tree); always there, first
// op     the action chosen, by its name in its row (OperationRow::name: insert, delete, find,
//        walk, preorder, … as the table of operations has them)
// by     for delete, the key that replaces a node with two children: predecessor (as without
//        it) or successor
// key    the key typed, -99..99, for an action that takes one
// step   the step of the run shown, 0 (the tree before the run) to the run's number of steps;
//        at the last one the run's result shows too. Without it, no run has started.
// view   the picture shrunk to the view's width, the explanations open, the picture still
//        between steps («Плавные переходы» off; without it, it glides): each or none, in
//        any order, written shrunk,explanations,still
// lang   ru or en
// series the seed of a series of tasks («Задания…», 0..999999): the link opens the series at
//        its first task, in practice; the other parts are then those of the task shown
//
// The parts may come in any order (a link is written in this one), each at most once. The tree is
// the one the run started from, so that the run can be made again: an insertion or a deletion has
// changed the live tree already.
struct LessonLink
{
    std::vector<std::int32_t> tree;
    std::optional<Operation> operation;
    Replacement deleteBy = Replacement::Predecessor; // of a delete
    std::optional<std::int32_t> key;
    std::optional<int> step;
    bool shrunk = false;
    bool explanations = false;
    bool still = false;
    std::optional<Language> language;
    std::optional<std::uint32_t> series;

    friend bool operator==(const LessonLink &, const LessonLink &) = default;
};

// The key typed for the chosen action, when the action takes one and the field holds a key
// (-99..99): what a link carries and a lesson's title and file name show.
std::optional<std::int32_t> KeyOfAction(const LessonControls &controls);

// Where a link to a lesson starts, once its run has begun: at the tree before the run (step 0),
// the way a lesson is handed out, or at the step shown.
enum class LinkStart
{
    FirstStep,
    StepShown,
};

// The lesson's tree, action, key and step; none before the lesson has a tree (a new lesson has
// no link). The view and the language are the front end's to fill in.
std::optional<LessonLink> LinkOf(const Lesson &lesson, LinkStart start);

// The fragment's text (without the "#").
std::string LessonLinkText(const LessonLink &link);

// The lesson of a fragment (without the "#"), percent-encoded or not; empty parts ("&&", a "&"
// at either end) are passed over. Throws InputError with a message that quotes what the user
// wrote (decoded) and names what is wrong: a part unknown, repeated, out of order or empty where it
// needs a value; a key not a number, beyond -99..99 or twice in the tree; an action unknown, a key
// missing or not wanted; a step beyond the run's.
LessonLink ReadLessonLink(std::string_view fragment);

// When the page was asked to open a link: as it opened, or while a lesson was in use.
enum class LinkOpened
{
    WithThePage,
    OnAPageInUse,
};

// The error box's message for a link refused: ReadLessonLink's message and what the page keeps,
// a new page when the link came with it, else the lesson as it was.
std::string RefusedLinkMessage(const std::string &refusal, LinkOpened opened);

// The web page's text with the lesson of the fragment put in, so that it opens at that lesson
// when its address has no fragment of its own. The page keeps it in the element
// <script type="application/json" id="SavedLesson">, as a JSON string. Throws InputError when the
// text is not such a page.
std::string PageWithLesson(std::string_view page, const std::string &fragment);

// The address at which the web page is published (a course site's file, a school's server), as
// a teacher types it, made the base of the links the program copies: spaces around it and a
// fragment of its own ("#..."), which a link replaces, are dropped. Throws InputError naming the
// fault when it is not an address on the web (http:// or https:// and a server) or holds a
// space.
std::string PublishedPageAddress(std::string_view typed);

// The lesson a page's text holds, "" when none.
std::string SavedLessonOf(std::string_view page);
