/*
 * Converts a lesson to the text of a link fragment and back, stores that fragment in a web page
 * and finds it there, and tidies the address links are based on. Going out, LinkOf gathers the
 * parts from a Lesson and LessonLinkText writes them in a fixed order. Coming in, ReadLessonLink
 * decodes the text, sorts its parts by name and checks them, replaying the action on a scratch
 * tree to learn how many steps exist. Input that breaks a rule ends in an InputError carrying a
 * translated message, so a LessonLink is returned complete or not at all.
 */
#include "LessonLink.h"

#include "InputError.h"
#include "KeyRule.h"
#include "Lesson.h"
#include "NumberText.h"
#include "PageElement.h"
#include "SearchTree.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

constexpr const char *Context = "LessonLink";
constexpr std::size_t LongestLink = 4096; // far more than 199 keys and the rest need

// SavedLessonOf looks for this tag character by character, so a page that writes the same element
// with other spacing or attribute order counts as holding no lesson.
const std::string SavedLessonStart = R"(<script type="application/json" id="SavedLesson">)";
const std::string SavedLessonEnd = "</script>";

// Builds the message in two layers: the reason with `what` as %1 and `more` as %2, then the
// sentence about the refused link around it. Reasons must be marked under the "LessonLink"
// context, since they are looked up there. It never returns, and callers rely on that: they
// dereference the checked value on the next line.
[[noreturn]] void refuse(const char *reason, std::string_view what = {},
                         const std::string &more = {})
{
    // A long piece of the link is shortened: the message names it, not copies it.
    const std::string why = Format(Translate(Context, reason), {Shortened(what), more});
    throw InputError(
        Format(Translate(Context, QT_TRANSLATE_NOOP("LessonLink", "Ссылка на урок не открыта: %1")),
               {why}));
}

// The digit's value, 0 to 15 in either case ('B' gives 1 + 10 = 11), or -1, which percentDecoded
// takes as "not an escape".
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The fragment as the user wrote it: a tool that percent-encodes a link (or a browser's address
// bar, for characters beyond ASCII) writes %2C for a comma, %EF%BC%95 for a full-width 5. A "%"
// not followed by two hexadecimal digits stays as it is.
std::string percentDecoded(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a "%2" at the very end is copied as it is. For
        // "%2C", high is 2 and low is 12, giving 2 * 16 + 12 = 44, the comma. The text is gone
        // through once: "%252C" becomes "%2C" and no further.
        const int high = text[i] == '%' && i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(text[i + 2]) : -1;
        if (low >= 0) {
            decoded += char(high * 16 + low);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// A key of the link: a decimal number in -99..99, as LessonLinkText writes it.
std::int32_t keyOf(std::string_view text)
{
    // The form is tested before NumberFromText sees the text, so a key is ASCII digits with at
    // most a leading minus: "+5" and a full-width 5 are refused. Three digits are let through
    // here, so "100" fails on the range instead.
    const bool negative = text.starts_with('-');
    const std::string_view digits = text.substr(negative ? 1 : 0);
    const bool decimal =
        !digits.empty() && digits.size() <= 3 &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    const std::optional<std::int32_t> key = decimal ? NumberFromText(text) : std::nullopt;
    if (!key || *key < LeastKey || *key > GreatestKey)
        refuse(QT_TRANSLATE_NOOP("LessonLink", "«%1» не ключ от -99 до 99"), text);
    return *key;
}

// Gives one part more than there are separators, empty ones included: "a,,b" gives "a", "", "b",
// and an empty text gives one empty part. The parts are views into `text`, which must outlive
// them.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        // After the last separator `at` is npos and the count is huge; substr cuts it to what is
        // left.
        parts.push_back(text.substr(from, at - from));
        if (at == std::string_view::npos)
            return parts;
        from = at + 1;
    }
}

std::vector<std::int32_t> treeOf(std::string_view text)
{
    std::vector<std::int32_t> keys;
    // Without this, split would return one empty part and keyOf would refuse it. So "tree=" is an
    // empty tree, while "50," is an error.
    if (text.empty())
        return keys;
    // The set only detects repeats; the keys are returned in the order written, because that order
    // decides the tree's shape.
    std::set<std::int32_t> seen;
    for (const std::string_view part : split(text, ',')) {
        const std::int32_t key = keyOf(part);
        if (!seen.insert(key).second)
            refuse(QT_TRANSLATE_NOOP("LessonLink", "ключ %1 в дереве дважды"), part);
        keys.push_back(key);
    }
    return keys;
}

// The number of steps of the run of the link's action on its tree, after the start step.
int runSteps(const LessonLink &link)
{
    // Needs link.operation set, and the key already checked: a missing one is replaced by 0 below.
    // Pre-order names each parent before its children, the order in which plain insertion builds
    // the same shape again.
    SearchTree tree;
    {
        // The pause ends with this block, so building the tree stays out of the history while the
        // run that follows is recorded.
        StepHistory::Pause quiet(tree.History);
        for (const std::int32_t key : link.tree)
            tree.InsertKey(tree.Root, key);
    }
    tree.StartHistoryAfresh();
    Row(*link.operation, link.deleteBy).run(tree, link.key.value_or(0));
    // Position 0 and the start step at position 1 are not steps of the run. With a StepCount of 7
    // the link's last step is 5.
    return tree.History.StepCount() - 2;
}

std::string joined(const std::vector<std::int32_t> &keys)
{
    std::string text;
    for (const std::int32_t key : keys) {
        if (!text.empty())
            text += ',';
        text += std::to_string(key);
    }
    return text;
}

} // namespace

std::optional<std::int32_t> KeyOfAction(const LessonControls &c)
{
    // Order matters: Row may be asked only once an action is chosen. Unlike keyOf, a field that
    // holds no usable key gives no key rather than an error.
    if (!c.chosen || !Row(*c.chosen).takesKey)
        return std::nullopt;
    const std::optional<std::int32_t> key = NumberFromText(c.keyText);
    if (!key || *key < LeastKey || *key > GreatestKey)
        return std::nullopt;
    return key;
}

std::optional<LessonLink> LinkOf(const Lesson &lesson, LinkStart start)
{
    const LessonControls &c = lesson.Controls();
    // The action choice opens with the first tree, and stays open.
    if (!c.actionChoiceEnabled)
        return std::nullopt;
    LessonLink link;
    const bool run = lesson.Prepared() && lesson.StepPos() >= 1;
    // A prepared run's start step holds the tree it started from.
    link.tree =
        PreOrderKeys(run ? lesson.History().Steps(1).Snapshot.get() : lesson.Tree().Root.get());
    link.operation = c.chosen;
    // Other actions keep the default, so LessonLinkText writes no "by" for them; ReadLessonLink
    // would refuse one.
    if (c.chosen == Operation::Delete)
        link.deleteBy = lesson.DeleteReplacement();
    link.key = KeyOfAction(c);
    // History position 1 is the link's step 0, so position 4 is written as 3. Without a chosen
    // action no step is set, since a step without "op" cannot be read back.
    if (run && c.chosen)
        link.step = start == LinkStart::StepShown ? lesson.StepPos() - 1 : 0;
    if (lesson.Series() && !lesson.Series()->finished)
        link.series = lesson.Series()->seed;
    return link;
}

std::string LessonLinkText(const LessonLink &link)
{
    // Parts at their default are left out, and the reader restores them. Inserting 4 into a tree
    // of 5 and 3 gives "tree=5,3&op=insert&key=4". An operation's name must keep to lower-case
    // letters, digits and "-", or PageWithLesson throws.
    std::string text = "tree=" + joined(link.tree);
    if (link.operation)
        text += std::string("&op=") + Row(*link.operation).name;
    if (link.deleteBy == Replacement::Successor)
        text += "&by=successor";
    if (link.key)
        text += "&key=" + std::to_string(*link.key);
    // Tests whether a step is there, not its value: step 0 is written, as it means a run standing
    // at its start, which differs from no run.
    if (link.step)
        text += "&step=" + std::to_string(*link.step);
    std::string view;
    for (const auto &[on, flag] :
         {std::pair{link.shrunk, "shrunk"}, std::pair{link.explanations, "explanations"},
          std::pair{link.still, "still"}})
        if (on)
            view += (view.empty() ? "" : ",") + std::string(flag);
    if (!view.empty())
        text += "&view=" + view;
    if (link.language)
        text += link.language == Language::English ? "&lang=en" : "&lang=ru";
    if (link.series)
        text += "&series=" + std::to_string(*link.series);
    return text;
}

LessonLink ReadLessonLink(std::string_view encoded)
{
    // An escape spends three characters on one byte, so a link of 4096 bytes may arrive as 12288
    // characters. This bounds the work of decoding; the second check is still needed for text that
    // was not encoded.
    if (encoded.size() > 3 * LongestLink)
        refuse(QT_TRANSLATE_NOOP("LessonLink", "она слишком длинная"));
    const std::string decoded = percentDecoded(encoded);
    // The names and values below are views into `decoded`, so it must live until the function
    // returns. The link itself keeps only numbers and enumerators.
    const std::string_view fragment = decoded;
    if (fragment.size() > LongestLink)
        refuse(QT_TRANSLATE_NOOP("LessonLink", "она слишком длинная"));
    // The order here must match the names in the structured binding below, which unpacks `values`
    // by position; a new part has to be added to both at the same place.
    static constexpr std::array names{"tree", "op", "by", "key", "step", "view", "lang", "series"};
    std::array<std::optional<std::string_view>, names.size()> values;
    for (const std::string_view part : split(fragment, '&')) {
        if (part.empty())
            continue; // "&&", or a "&" at either end, as a hand-written link may have
        // Only the first "=" separates: "key=1=2" has the value "1=2", which keyOf then refuses. A
        // known name with no "=" at all is refused too.
        const std::size_t equals = part.find('=');
        const std::string_view name = part.substr(0, equals);
        const auto known = std::find(names.begin(), names.end(), name);
        if (equals == std::string_view::npos || known == names.end())
            refuse(QT_TRANSLATE_NOOP("LessonLink", "непонятная часть «%1»"), part);
        std::optional<std::string_view> &value = values[std::size_t(known - names.begin())];
        // An empty value counts as given, so "key=&key=5" is a repeat.
        if (value)
            refuse(QT_TRANSLATE_NOOP("LessonLink", "часть «%1» в ней дважды"), name);
        value = part.substr(equals + 1);
    }
    const auto &[tree, op, by, key, step, view, lang, series] = values;

    LessonLink link;
    if (!tree)
        refuse(QT_TRANSLATE_NOOP("LessonLink", "в ней нет дерева (tree=)"));
    link.tree = treeOf(*tree);
    // The action is settled first because the parts after it depend on it. Past this point a key
    // or a step implies that link.operation is set, so the dereferences below hold.
    if (op) {
        link.operation = OperationNamed(*op);
        if (!link.operation)
            refuse(QT_TRANSLATE_NOOP("LessonLink", "действия «%1» нет"), *op);
    } else if (key || step) {
        refuse(QT_TRANSLATE_NOOP("LessonLink", "ключ и шаг бывают только у действия (op=)"));
    }
    if (by) {
        // An empty optional is unequal to Delete, so "by" without "op" is refused here as well.
        if (link.operation != Operation::Delete)
            refuse(QT_TRANSLATE_NOOP("LessonLink", "замена (by=) бывает только у удаления"));
        if (*by != "predecessor" && *by != "successor")
            refuse(QT_TRANSLATE_NOOP("LessonLink", "замены «%1» нет"), *by);
        link.deleteBy = *by == "successor" ? Replacement::Successor : Replacement::Predecessor;
    }
    if (key) {
        if (!Row(*link.operation).takesKey)
            refuse(QT_TRANSLATE_NOOP("LessonLink", "у действия «%1» не бывает ключа"), *op);
        link.key = keyOf(*key);
    }
    if (step) {
        // Must come before runSteps, which would otherwise count the steps of a run with key 0.
        if (Row(*link.operation).takesKey && !link.key)
            refuse(QT_TRANSLATE_NOOP("LessonLink", "у шага нет ключа (key=)"));
        // Counted before the text is checked, because the message names the limit even when the
        // step is not a number. At most three digits keeps std::stoi from overflowing. For a run
        // of 12 steps "12" is accepted and "13" refused.
        const int steps = runSteps(link);
        const bool number =
            !step->empty() && step->size() <= 3 &&
            std::all_of(step->begin(), step->end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!number || std::stoi(std::string(*step)) > steps)
            refuse(QT_TRANSLATE_NOOP("LessonLink", "шага «%1» нет: у этого прохода шаги 0–%2"),
                   *step, std::to_string(steps));
        link.step = std::stoi(std::string(*step));
    }
    if (view && !view->empty()) {
        for (const std::string_view flag : split(*view, ',')) {
            // An unknown flag lands on link.still for the moment; the test below refuses it before
            // anything is set. A flag already true was named twice.
            bool &on = flag == "shrunk"         ? link.shrunk
                       : flag == "explanations" ? link.explanations
                                                : link.still;
            if ((flag != "shrunk" && flag != "explanations" && flag != "still") || on)
                refuse(QT_TRANSLATE_NOOP("LessonLink", "вид «%1» непонятен"), flag);
            on = true;
        }
    }
    if (lang) {
        if (*lang != "ru" && *lang != "en")
            refuse(QT_TRANSLATE_NOOP("LessonLink", "языка «%1» нет"), *lang);
        link.language = *lang == "en" ? Language::English : Language::Russian;
    }
    if (series) {
        // Six digits at most is the range check itself: the largest value is 999999, and
        // std::stoul cannot fail.
        const bool number = !series->empty() && series->size() <= 6 &&
                            std::all_of(series->begin(), series->end(),
                                        [](char c) { return c >= '0' && c <= '9'; });
        if (!number)
            refuse(QT_TRANSLATE_NOOP("LessonLink", "серии «%1» нет: номер серии — от 0 до 999999"),
                   *series);
        link.series = std::uint32_t(std::stoul(std::string(*series)));
    }
    return link;
}

std::string RefusedLinkMessage(const std::string &refusal, LinkOpened opened)
{
    // The macro only marks the literals for the translation tools; Translate does the lookup at
    // run time.
    const char *kept = opened == LinkOpened::WithThePage
                           ? QT_TRANSLATE_NOOP("LessonLink", "%1. Страница открыта как новая")
                           : QT_TRANSLATE_NOOP("LessonLink", "%1. Урок не изменён");
    return Format(Translate(Context, kept), {refusal});
}

std::string PageWithLesson(std::string_view page, const std::string &fragment)
{
    std::optional<std::string> text =
        WithElementContents(page, "SavedLesson", '"' + fragment + '"');
    if (!text)
        throw InputError(Translate(
            Context, QT_TRANSLATE_NOOP("LessonLink", "Это не страница Кронолиса: в ней нет места "
                                                     "для урока")));
    // A link's characters need no escaping in a JSON string, nor can they end the element.
    const bool plain = std::all_of(fragment.begin(), fragment.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == ',' || c == '=' ||
               c == '&' || c == '-';
    });
    // A caller's mistake, not the user's, hence no InputError. The fragment must be as
    // LessonLinkText writes it: a percent-encoded one fails on its "%".
    if (!plain)
        throw std::invalid_argument("not a lesson link");
    return std::move(*text);
}

std::string SavedLessonOf(std::string_view page)
{
    const std::size_t start = page.find(SavedLessonStart);
    if (start == std::string_view::npos)
        return {};
    const std::size_t from = start + SavedLessonStart.size();
    // If the end tag is absent the view runs to the end of the page, and the quote test decides.
    // The size test stops a lone quote from serving as both the opening and the closing one.
    // Nothing is unescaped, since PageWithLesson lets in only characters that need no escaping.
    const std::size_t end = page.find(SavedLessonEnd, from);
    std::string_view saved = page.substr(from, end - from);
    if (saved.size() < 2 || saved.front() != '"' || saved.back() != '"')
        return {};
    return std::string(saved.substr(1, saved.size() - 2));
}

std::string PublishedPageAddress(std::string_view typed)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!typed.empty() && blank(typed.front()))
        typed.remove_prefix(1);
    while (!typed.empty() && blank(typed.back()))
        typed.remove_suffix(1);
    const std::string_view address = typed.substr(0, typed.find('#'));
    // Hides the file's own refuse, whose sentence speaks of a link that was not opened; the
    // reasons here are whole sentences.
    const auto refuse = [&](const char *reason) {
        throw InputError(Format(Translate(Context, reason), {Shortened(typed, 60)}));
    };
    // The cast keeps bytes beyond ASCII, negative where char is signed, from counting as control
    // characters, so an address with Cyrillic letters passes.
    if (std::any_of(address.begin(), address.end(),
                    [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; }))
        refuse(QT_TRANSLATE_NOOP("LessonLink", "Адрес страницы не принят: в «%1» есть пробел"));
    std::string lower(address.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    const std::size_t scheme = lower.starts_with("https://")  ? 8
                               : lower.starts_with("http://") ? 7
                                                              : 0;
    if (scheme == 0 || address.size() == scheme || address[scheme] == '/')
        refuse(QT_TRANSLATE_NOOP("LessonLink", "Адрес страницы не принят: «%1» не адрес в "
                                               "интернете, который начинается с https:// или "
                                               "http://"));
    return std::string(address);
}
