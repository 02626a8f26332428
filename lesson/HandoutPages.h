#pragma once

#include "Handout.h"
#include "PaperPicture.h"
#include "StepLook.h"

#include <string>
#include <vector>

// The printed pages of a handout, described once for every front end: what each A4 page holds
// and where, in millimetres from the page's top-left corner. A front end draws the texts,
// lines, frames and pictures as they are placed, and decides nothing.
//
// Each page holds 2 to 4 steps, each in a cell: «Шаг k из n», the step's picture in a frame,
// and its texts (the sentence, the line carried out, the interval, the comparisons, a walk's
// line or queue, and after the last step the result). The picture fills its frame with its
// keys at least Paper::LeastKeyPoints; where the whole tree cannot print that large, the frame
// shows the part around the step's way at that size, with the whole tree small in a corner it
// leaves empty (or beside it) and that part outlined on it. Marks are always by shape too, for
// black-and-white printers.
//
// A worksheet leaves the sentences and the marks blank (lines to write on, a picture with no
// node marked), and what would tell them (the interval, the walk's key, the queue, the result);
// its last pages are the answer key.

enum class HandoutKind
{
    Handout,
    Worksheet,
};

// What the user chooses in «Раздаточный материал…».
struct HandoutChoice
{
    static constexpr int FewestSteps = 2; // on a page
    static constexpr int MostSteps = 4;
    int stepsPerPage = FewestSteps;
    bool landscape = false;
    HandoutKind kind = HandoutKind::Handout;
    friend bool operator==(const HandoutChoice &, const HandoutChoice &) = default;
};

struct PaperBox
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    friend bool operator==(const PaperBox &, const PaperBox &) = default;
};

// The fonts of the pages: a sans-serif (Liberation Sans, Arial) and for code a monospace
// (Liberation Mono, Courier New).
enum class PaperFont
{
    Title,   // the lesson's name at the top of each page
    Heading, // «Шаг k из n», «Ответы»
    Text,
    Strong, // the run's result
    Code,   // the line of pseudocode carried out
    Note,   // the legend, the page's number
};

struct PaperFontLook
{
    double points = 0;
    bool bold = false;
    bool monospace = false;
    // From one line's top to the next's, a little more than any of these fonts takes.
    double lineMillimetres() const { return points * 1.25 * 25.4 / 72; }
};

PaperFontLook LookOf(PaperFont font);

// A text, wrapped at its box's width, from its top; the box is tall enough for it in any of
// the fonts named.
struct PaperText
{
    std::string text;
    PaperBox box;
    PaperFont font = PaperFont::Text;
    StepLook::Align align = StepLook::Align::Left;
};

struct PaperLine
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double width = 0.2; // millimetres
    Rgb ink;
};

// A rectangle's outline.
struct PaperFrame
{
    PaperBox box;
    double width = 0.2;
    Rgb ink;
};

// The part of a step's picture that `box` shows, `part` scaled to fill it (both have one
// proportion), with the marks the picture has, by colour and shape, and the detail
// StepLook::DetailAt gives at that scale, a pixel being the screen's (Paper::PixelMillimetres).
struct PaperPicture
{
    TreeLayout layout;
    PictureRect part;
    PaperBox box;
    bool overview = false; // the whole tree beside a step's part of it
    double scale() const { return box.width / part.width; } // millimetres to a unit
};

// What a page holds, drawn in this order: each picture over paper (a whole tree may lie over a
// corner of a step's part that has nothing drawn), then the frames, the lines and the texts.
struct PaperPage
{
    std::vector<PaperPicture> pictures;
    std::vector<PaperFrame> frames;
    std::vector<PaperLine> lines;
    std::vector<PaperText> texts;
};

struct PrintedHandout
{
    std::string title; // the document's, as a PDF names it
    double width = 0;  // the page's size, A4 either way
    double height = 0;
    std::vector<PaperPage> pages;
};

PrintedHandout LayOutHandout(const Handout &handout, const HandoutChoice &choice);

// The page for a choice, as the dialog shows it: its size and the boxes of its step cells.
struct HandoutPlan
{
    double width = 0;
    double height = 0;
    std::vector<PaperBox> cells;
};

HandoutPlan PlanOf(const HandoutChoice &choice);

namespace HandoutLook {
inline constexpr double Margin = 12;                    // millimetres around the page
inline constexpr Rgb FrameInk{160, 160, 160};           // a picture's frame
inline constexpr Rgb RuleInk{120, 120, 120};            // a line to write on
inline constexpr Rgb ShownPartInk = StepLook::FocusInk; // the part shown, on the whole tree
} // namespace HandoutLook
