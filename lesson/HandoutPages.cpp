#include "HandoutPages.h"

#include "Texts.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

constexpr const char *Context = "Handout";

std::string translated(const char *text)
{
    return Translate(Context, text);
}

// ---- Texts and their room ---------------------------------------------------------------------

// The characters of a UTF-8 text, each as the byte it starts with.
std::vector<unsigned char> charactersOf(std::string_view text)
{
    std::vector<unsigned char> characters;
    for (const char byte : text)
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80)
            characters.push_back(static_cast<unsigned char>(byte));
    return characters;
}

// How wide a character may print, in ems: more than the widest of the fonts named takes for a
// letter, a digit or a sign; a symbol outside the Latin and Cyrillic letters (▶, −, ∞) may come
// from another font, a full em.
double emsOf(unsigned char lead, const PaperFontLook &look)
{
    if (lead >= 0xE0)
        return 1.0;
    return look.bold ? 0.66 : 0.62;
}

// How wide the text may print on one line.
double widthOf(std::string_view text, PaperFont font)
{
    const PaperFontLook look = LookOf(font);
    double width = 0;
    for (const unsigned char lead : charactersOf(text))
        width += emsOf(lead, look) * look.points * 25.4 / 72;
    return width;
}

// The lines a text wraps to at `width`: words as they fit, a word too long for a line broken.
int linesOf(std::string_view text, PaperFont font, double width)
{
    if (text.empty())
        return 0;
    const double space = widthOf(" ", font);
    int lines = 1;
    double used = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const double word = widthOf(text.substr(start, end - start), font);
        if (used > 0 && used + space + word > width) {
            ++lines;
            used = 0;
        }
        used += (used > 0 ? space : 0) + word;
        while (used > width) { // a word longer than a line
            ++lines;
            used -= width;
        }
        start = end + 1;
    }
    return lines;
}

double heightOf(std::string_view text, PaperFont font, double width)
{
    return linesOf(text, font, width) * LookOf(font).lineMillimetres();
}

// ---- What a cell says -------------------------------------------------------------------------

constexpr double EntryGap = 1;      // between a cell's texts
constexpr double RuleSpacing = 8;   // between lines to write on, room for handwriting
constexpr double CellGapAcross = 6; // between cells side by side
constexpr double CellGapDown = 5;   // between cells one above the other
constexpr double FrameGap = 3;      // between a frame and the texts or the whole tree beside it
constexpr double FrameInset = 1;    // the picture within its frame
constexpr double LeastFrame = 30;   // a frame narrower or lower than this is no use

// A text of a cell, or a blank: a caption with lines to write on under it.
struct Entry
{
    std::string text;
    PaperFont font = PaperFont::Text;
    int rules = 0;
};

double heightOf(const std::vector<Entry> &entries, double width)
{
    double height = 0;
    for (const Entry &entry : entries)
        height += heightOf(entry.text, entry.font, width) + entry.rules * RuleSpacing + EntryGap;
    return height;
}

std::string codeLine(const Explanation &e)
{
    if (e.line < 0 || std::size_t(e.line) >= e.pseudocode.size())
        return {};
    const std::string &text = e.pseudocode[std::size_t(e.line)];
    return CodeLineShown(text.substr(std::min(text.find_first_not_of(' '), text.size())), true);
}

std::string walkLineText(const Handout &handout, const std::string &keys)
{
    return handout.walkCaption + ":" + (keys.empty() ? "" : " " + keys);
}

// What the marks of the step's picture are, in words: «Толстый контур: 50, 40».
std::string marksText(const TreeLayout &picture)
{
    std::string visited, target;
    for (const PlacedNode &node : picture.nodes) {
        std::string &keys = node.kind == NodeKind::Target ? target : visited;
        if (node.kind != NodeKind::Plain)
            keys += (keys.empty() ? "" : ", ") + std::to_string(node.key);
    }
    std::string text;
    if (!visited.empty())
        text = Format(translated(QT_TRANSLATE_NOOP("Handout", "Толстый контур: %1")), {visited});
    if (!target.empty())
        text += (text.empty() ? "" : "; ") +
                Format(translated(QT_TRANSLATE_NOOP("Handout", "Двойное кольцо: %1")), {target});
    return text.empty() ? translated(QT_TRANSLATE_NOOP("Handout", "Без отметок")) : text;
}

void add(std::vector<Entry> &entries, std::string text, PaperFont font = PaperFont::Text,
         int rules = 0)
{
    if (!text.empty())
        entries.push_back({std::move(text), font, rules});
}

// The texts under the step's picture on a handout's page.
std::vector<Entry> handoutEntries(const Handout &handout, std::size_t n)
{
    const HandoutStep &step = handout.steps[n];
    const Explanation &e = step.explanation;
    std::vector<Entry> entries;
    add(entries, e.sentence);
    add(entries, codeLine(e), PaperFont::Code);
    add(entries, e.interval);
    add(entries, e.comparisons);
    if (!handout.walkCaption.empty())
        add(entries, walkLineText(handout, step.walkLine));
    add(entries, e.queue);
    add(entries, e.result, PaperFont::Strong);
    return entries;
}

// The texts under the step's picture on a worksheet's page: what sets the task, and blanks for
// what the step does and for anything that would tell it.
std::vector<Entry> worksheetEntries(const Handout &handout, std::size_t n)
{
    const Explanation &e = handout.steps[n].explanation;
    std::vector<Entry> entries;
    add(entries, codeLine(e), PaperFont::Code);
    add(entries, e.comparisons);
    add(entries, translated(QT_TRANSLATE_NOOP("Handout", "Что делает шаг:")), PaperFont::Text, 2);
    if (!e.interval.empty())
        add(entries, translated(QT_TRANSLATE_NOOP("Handout", "Интервал ключей:")), PaperFont::Text,
            1);
    if (!handout.walkCaption.empty())
        add(entries, walkLineText(handout, n > 0 ? handout.steps[n - 1].walkLine : ""),
            PaperFont::Text, 1);
    if (!e.queue.empty()) {
        std::string queue =
            Format(Translate("Explanation", QT_TRANSLATE_NOOP("Explanation", "Очередь: %1")), {""});
        queue.erase(queue.find_last_not_of(' ') + 1);
        add(entries, queue, PaperFont::Text, 1);
    }
    if (!e.result.empty())
        add(entries, translated(QT_TRANSLATE_NOOP("Handout", "Итог:")), PaperFont::Text, 1);
    return entries;
}

// The answer to the step on a worksheet: its marks and everything left blank.
std::vector<Entry> answerEntries(const Handout &handout, std::size_t n)
{
    const HandoutStep &step = handout.steps[n];
    const Explanation &e = step.explanation;
    std::vector<Entry> entries;
    add(entries, e.progress, PaperFont::Heading);
    add(entries, marksText(step.picture));
    add(entries, e.sentence);
    add(entries, e.interval);
    if (!handout.walkCaption.empty())
        add(entries, walkLineText(handout, step.walkLine));
    add(entries, e.queue);
    add(entries, e.result, PaperFont::Strong);
    return entries;
}

// ---- The page ---------------------------------------------------------------------------------

struct Sheet
{
    double width, height;
    PaperBox content; // within the margins
};

Sheet sheetOf(bool landscape)
{
    const double across = landscape ? 297 : 210, down = landscape ? 210 : 297;
    const double m = HandoutLook::Margin;
    return {across, down, {m, m, across - 2 * m, down - 2 * m}};
}

std::string legendOf(HandoutKind kind)
{
    return kind == HandoutKind::Worksheet
               ? translated(QT_TRANSLATE_NOOP(
                     "Handout", "Обведите толстым контуром узел, который рассматривает шаг, а "
                                "цель операции — двойным кольцом, и запишите, что делает шаг"))
               : translated(QT_TRANSLATE_NOOP(
                     "Handout", "Отметки: толстый контур (красный) — узел, который рассматривает "
                                "шаг; двойное кольцо (зелёный) — цель операции"));
}

// The room at the top of a page: the title's line and the legend under it.
double headerHeight(const Sheet &sheet, HandoutKind kind)
{
    return LookOf(PaperFont::Title).lineMillimetres() + EntryGap +
           heightOf(legendOf(kind), PaperFont::Note, sheet.content.width) + FrameGap;
}

double footerHeight()
{
    return LookOf(PaperFont::Note).lineMillimetres() + EntryGap;
}

// Where the cells or the answers go: between the header and the page's number.
PaperBox bodyOf(const Sheet &sheet, HandoutKind kind)
{
    const double header = headerHeight(sheet, kind);
    const PaperBox &c = sheet.content;
    return {c.left, c.top + header, c.width, c.height - header - footerHeight()};
}

std::vector<PaperBox> cellsOf(const HandoutChoice &choice, const PaperBox &body)
{
    const int steps =
        std::clamp(choice.stepsPerPage, HandoutChoice::FewestSteps, HandoutChoice::MostSteps);
    const int columns = steps == 4 ? 2 : choice.landscape ? steps : 1;
    const int rows = steps / columns;
    const double width = (body.width - (columns - 1) * CellGapAcross) / columns;
    const double height = (body.height - (rows - 1) * CellGapDown) / rows;
    std::vector<PaperBox> cells;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            cells.push_back({body.left + column * (width + CellGapAcross),
                             body.top + row * (height + CellGapDown), width, height});
    return cells;
}

void header(PaperPage &page, const Sheet &sheet, const std::string &title, HandoutKind kind,
            bool nameField)
{
    const PaperBox &c = sheet.content;
    const double titleLine = LookOf(PaperFont::Title).lineMillimetres();
    const double nameWidth = nameField ? std::min(90.0, c.width / 2) : 0;
    page.texts.push_back(
        {title, {c.left, c.top, c.width - nameWidth, titleLine}, PaperFont::Title});
    if (nameField) {
        const std::string name = translated(QT_TRANSLATE_NOOP("Handout", "Фамилия, имя:"));
        const double left = c.right() - nameWidth;
        page.texts.push_back({name, {left, c.top, nameWidth, titleLine}, PaperFont::Text});
        const double start = std::min(left + widthOf(name, PaperFont::Text) + 1, c.right() - 20);
        page.lines.push_back(
            {start, c.top + titleLine, c.right(), c.top + titleLine, 0.2, HandoutLook::RuleInk});
    }
    const std::string legend = legendOf(kind);
    page.texts.push_back({legend,
                          {c.left, c.top + titleLine + EntryGap, c.width,
                           heightOf(legend, PaperFont::Note, c.width)},
                          PaperFont::Note});
}

// Texts from the top of the box down, blanks with their lines to write on.
void place(PaperPage &page, const std::vector<Entry> &entries, const PaperBox &box)
{
    double top = box.top;
    for (const Entry &entry : entries) {
        const double height = heightOf(entry.text, entry.font, box.width);
        page.texts.push_back({entry.text, {box.left, top, box.width, height}, entry.font});
        top += height;
        for (int rule = 1; rule <= entry.rules; ++rule)
            page.lines.push_back({box.left, top + rule * RuleSpacing, box.right(),
                                  top + rule * RuleSpacing, 0.2, HandoutLook::RuleInk});
        top += entry.rules * RuleSpacing + EntryGap;
    }
}

// ---- The pictures -----------------------------------------------------------------------------

// How the cells of a handout are parted, the same in every cell so that the pages line up:
// the texts under the picture or beside it, whichever prints the trees larger.
struct CellPlan
{
    bool beside = false;
    double textWidth = 0;
    double textHeight = 0; // the room the longest texts take
    double frameWidth = 0;
    double frameHeight = 0;
};

double captionHeight()
{
    return LookOf(PaperFont::Heading).lineMillimetres() + EntryGap;
}

// The whole tree small beside a step's part of it: at most a fifth of the frame's width, at
// most 30 mm, and half its height.
std::pair<double, double> overviewSize(const PaperBox &frame, const PictureRect &drawn)
{
    double width = std::min(frame.width / 5, 30.0);
    double height = width * drawn.height / drawn.width;
    if (height > frame.height / 2) {
        height = frame.height / 2;
        width = height * drawn.width / drawn.height;
    }
    return {width, height};
}

// How well a frame shows a tree that takes `tree` units: above 1, it shows the whole tree, the
// more the larger it prints; up to 1, the share of the tree it shows at the least size, with
// the whole tree small beside it.
double worthOf(const PaperBox &frame, const PictureRect &tree)
{
    const double least = Paper::MillimetresPerUnit(Paper::LeastKeyPoints);
    const double width = frame.width - 2 * FrameInset, height = frame.height - 2 * FrameInset;
    const double fits = std::min(width / tree.width, height / tree.height);
    if (fits >= least)
        return 1 + std::min(fits, Paper::MillimetresPerUnit(Paper::MostKeyPoints));
    const double shown = width - overviewSize(frame, tree).first - FrameGap;
    return std::min(1.0, shown / (tree.width * least)) *
           std::min(1.0, height / (tree.height * least));
}

CellPlan planCells(const std::vector<std::vector<Entry>> &texts, const PaperBox &cell,
                   const PictureRect &largestTree)
{
    const double room = cell.height - captionHeight();
    const auto planned = [&](bool beside, double textWidth) {
        CellPlan plan;
        plan.beside = beside;
        plan.textWidth = textWidth;
        for (const std::vector<Entry> &entries : texts)
            plan.textHeight = std::max(plan.textHeight, heightOf(entries, plan.textWidth));
        plan.frameWidth = beside ? cell.width - plan.textWidth - FrameGap : cell.width;
        plan.frameHeight = beside ? room : room - plan.textHeight - FrameGap;
        return plan;
    };
    const auto usable = [&](const CellPlan &plan) {
        return plan.frameWidth >= LeastFrame && plan.frameHeight >= LeastFrame &&
               plan.textHeight <= room;
    };
    const auto worth = [&](const CellPlan &plan) {
        return worthOf({0, 0, plan.frameWidth, plan.frameHeight}, largestTree);
    };
    // The texts under the picture, or beside it in a column of one of these widths.
    CellPlan best = planned(false, cell.width);
    for (const double share : {0.3, 0.36, 0.42}) {
        const CellPlan beside = planned(true, std::max(cell.width * share, 60.0));
        if (usable(beside) && (!usable(best) || worth(beside) > worth(best)))
            best = beside;
    }
    return best;
}

// The step's picture in the frame: the whole tree as large as fits, or the part around the
// step's way at the least size with the whole tree small beside it and that part outlined.
void placePicture(PaperPage &page, const TreeLayout &marked, TreeLayout shown,
                  const PaperBox &frame)
{
    const PictureRect drawn = DrawnPart(marked);
    PaperBox box{frame.left + FrameInset, frame.top + FrameInset, frame.width - 2 * FrameInset,
                 frame.height - 2 * FrameInset};
    const double least = Paper::MillimetresPerUnit(Paper::LeastKeyPoints);
    const double fits =
        drawn.width > 0 ? std::min(box.width / drawn.width, box.height / drawn.height) : least;
    if (fits >= least) {
        const double scale = std::min(fits, Paper::MillimetresPerUnit(Paper::MostKeyPoints));
        page.frames.push_back({frame, 0.2, HandoutLook::FrameInk});
        page.pictures.push_back(
            {std::move(shown), CentredPart(drawn, box.width / scale, box.height / scale), box});
        return;
    }
    // The whole tree small: in a corner of the frame that the part leaves empty, else beside it.
    const auto [thumbWidth, thumbHeight] = overviewSize(frame, drawn);
    const double thumbFrameWidth = thumbWidth + 2 * FrameInset;
    const double thumbFrameHeight = thumbHeight + 2 * FrameInset;
    PictureRect part = PartAroundTheWay(marked, box.width / least, box.height / least);
    PaperBox mainFrame = frame, thumbFrame;
    bool inCorner = false;
    for (const auto &[right, bottom] :
         {std::pair{true, false}, {false, false}, {true, true}, {false, true}}) {
        thumbFrame = {right ? box.right() - thumbFrameWidth : box.left,
                      bottom ? box.bottom() - thumbFrameHeight : box.top, thumbFrameWidth,
                      thumbFrameHeight};
        // The part of the picture under it, with room to spare around it.
        const PictureRect under{part.left + (thumbFrame.left - FrameGap - box.left) / least,
                                part.top + (thumbFrame.top - FrameGap - box.top) / least,
                                (thumbFrameWidth + 2 * FrameGap) / least,
                                (thumbFrameHeight + 2 * FrameGap) / least};
        if ((inCorner = DrawsNothingIn(marked, under)))
            break;
    }
    if (!inCorner) {
        thumbFrame = {frame.right() - thumbFrameWidth, frame.top, thumbFrameWidth,
                      thumbFrameHeight};
        mainFrame = {frame.left, frame.top, thumbFrame.left - FrameGap - frame.left, frame.height};
        box = {mainFrame.left + FrameInset, mainFrame.top + FrameInset,
               mainFrame.width - 2 * FrameInset, mainFrame.height - 2 * FrameInset};
        part = PartAroundTheWay(marked, box.width / least, box.height / least);
    }
    const PaperBox thumb{thumbFrame.left + FrameInset, thumbFrame.top + FrameInset, thumbWidth,
                         thumbHeight};
    page.pictures.push_back({shown, part, box});
    page.pictures.push_back({std::move(shown), drawn, thumb, true});
    page.frames.push_back({mainFrame, 0.2, HandoutLook::FrameInk});
    page.frames.push_back({thumbFrame, 0.2, HandoutLook::FrameInk});
    // The part shown, outlined on the whole tree, large enough to see.
    const double small = thumbWidth / drawn.width;
    const auto along = [](double from, double length, double start, double extent) {
        const double end = std::min(start + extent, from + length);
        from = std::max(start, from);
        const double grown = std::max(end - from, 2.5);
        return std::pair{
            std::clamp(from - (grown - (end - from)) / 2, start, start + extent - grown), grown};
    };
    const auto [left, width] = along(thumb.left + (part.left - drawn.left) * small,
                                     part.width * small, thumb.left, thumb.width);
    const auto [top, height] = along(thumb.top + (part.top - drawn.top) * small,
                                     part.height * small, thumb.top, thumb.height);
    page.frames.push_back({{left, top, width, height}, 0.4, HandoutLook::ShownPartInk});
}

// The picture with no node marked, for the student to mark.
TreeLayout unmarked(TreeLayout layout)
{
    for (PlacedNode &node : layout.nodes)
        node.kind = NodeKind::Plain;
    layout.focus = -1;
    return layout;
}

// The room the largest of the steps' trees takes, each way.
PictureRect largestTree(const Handout &handout)
{
    PictureRect largest{0, 0, 1, 1};
    for (const HandoutStep &step : handout.steps) {
        const PictureRect drawn = DrawnPart(step.picture);
        largest.width = std::max(largest.width, drawn.width);
        largest.height = std::max(largest.height, drawn.height);
    }
    return largest;
}

// ---- The answer key ---------------------------------------------------------------------------

void placeAnswers(PrintedHandout &printed, const Handout &handout, const Sheet &sheet,
                  const std::string &title, const HandoutChoice &choice)
{
    const PaperBox body = bodyOf(sheet, HandoutKind::Handout);
    const int columns = choice.landscape ? 2 : 1;
    const double width = (body.width - (columns - 1) * CellGapAcross) / columns;
    PaperPage *page = nullptr;
    int column = 0;
    double top = 0;
    const auto newPage = [&] {
        printed.pages.emplace_back();
        page = &printed.pages.back();
        header(*page, sheet, title, HandoutKind::Handout, false);
        column = 0;
        top = body.top;
    };
    newPage();
    const std::string heading = translated(QT_TRANSLATE_NOOP("Handout", "Ответы"));
    const double headingHeight = heightOf(heading, PaperFont::Title, body.width);
    page->texts.push_back({heading, {body.left, top, body.width, headingHeight}, PaperFont::Title});
    top += headingHeight + FrameGap;
    for (std::size_t n = 0; n < handout.steps.size(); ++n) {
        const std::vector<Entry> entries = answerEntries(handout, n);
        const double height = heightOf(entries, width) + FrameGap;
        if (top + height > body.bottom() && top > body.top) {
            if (++column < columns)
                top = body.top;
            else
                newPage();
        }
        place(*page, entries, {body.left + column * (width + CellGapAcross), top, width, height});
        top += height;
    }
}

} // namespace

PaperFontLook LookOf(PaperFont font)
{
    switch (font) {
    case PaperFont::Title:
        return {13, true, false};
    case PaperFont::Heading:
        return {11, true, false};
    case PaperFont::Strong:
        return {11, true, false};
    case PaperFont::Code:
        return {10, false, true};
    case PaperFont::Note:
        return {9, false, false};
    case PaperFont::Text:
        break;
    }
    return {11, false, false};
}

HandoutPlan PlanOf(const HandoutChoice &choice)
{
    const Sheet sheet = sheetOf(choice.landscape);
    return {sheet.width, sheet.height, cellsOf(choice, bodyOf(sheet, choice.kind))};
}

PrintedHandout LayOutHandout(const Handout &handout, const HandoutChoice &choice)
{
    const Sheet sheet = sheetOf(choice.landscape);
    const bool worksheet = choice.kind == HandoutKind::Worksheet;
    PrintedHandout printed;
    printed.width = sheet.width;
    printed.height = sheet.height;
    printed.title =
        worksheet
            ? Format(translated(QT_TRANSLATE_NOOP("Handout", "%1 — рабочий лист")), {handout.title})
            : handout.title;
    if (handout.steps.empty())
        return printed;

    const std::vector<PaperBox> cells = cellsOf(choice, bodyOf(sheet, choice.kind));
    std::vector<std::vector<Entry>> texts;
    for (std::size_t n = 0; n < handout.steps.size(); ++n)
        texts.push_back(worksheet ? worksheetEntries(handout, n) : handoutEntries(handout, n));
    const CellPlan plan = planCells(texts, cells.front(), largestTree(handout));

    for (std::size_t n = 0; n < handout.steps.size(); ++n) {
        const std::size_t at = n % cells.size();
        if (at == 0) {
            printed.pages.emplace_back();
            header(printed.pages.back(), sheet, printed.title, choice.kind, worksheet);
        }
        PaperPage &page = printed.pages.back();
        const HandoutStep &step = handout.steps[n];
        const PaperBox &cell = cells[at];
        page.texts.push_back({step.explanation.progress,
                              {cell.left, cell.top, cell.width, captionHeight() - EntryGap},
                              PaperFont::Heading});
        const double top = cell.top + captionHeight();
        const PaperBox frame{cell.left, top, plan.frameWidth, plan.frameHeight};
        placePicture(page, step.picture, worksheet ? unmarked(step.picture) : step.picture, frame);
        const PaperBox textBox =
            plan.beside
                ? PaperBox{cell.right() - plan.textWidth, top, plan.textWidth, plan.textHeight}
                : PaperBox{cell.left, frame.bottom() + FrameGap, cell.width, plan.textHeight};
        place(page, texts[n], textBox);
    }
    if (worksheet)
        placeAnswers(printed, handout, sheet, printed.title, choice);

    // Each page's number, at its foot.
    const std::string total = std::to_string(printed.pages.size());
    const double line = LookOf(PaperFont::Note).lineMillimetres();
    for (std::size_t n = 0; n < printed.pages.size(); ++n)
        printed.pages[n].texts.push_back(
            {Format(translated(QT_TRANSLATE_NOOP("Handout", "Страница %1 из %2")),
                    {std::to_string(n + 1), total}),
             {sheet.content.left, sheet.content.bottom() - line, sheet.content.width, line},
             PaperFont::Note,
             StepLook::Align::Centre});
    return printed;
}
