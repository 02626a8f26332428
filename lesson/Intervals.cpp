/*
 * Picks the places that a step's way passes through and puts the key interval of each into words.
 * Both texts come from one formatter, which is handed the function that writes a key: the interval
 * alone uses plain numbers, the sentence about a place uses KeyText. A side with no bound is an
 * empty optional and comes out as infinity.
 */
#include "Intervals.h"

#include "Texts.h"

namespace {

constexpr const char *Context = "Explanation";

std::string bound(const std::optional<std::int32_t> &key, const char *infinity,
                  std::string (*keyText)(std::int32_t))
{
    return key ? keyText(*key) : std::string(infinity);
}

std::string plainKey(std::int32_t key)
{
    return std::to_string(key);
}

std::string intervalWith(const KeyInterval &interval, std::string (*keyText)(std::int32_t))
{
    // U+2212 MINUS SIGN: a hyphen would read as a dash before the infinity.
    return Format(
        Translate(Context, QT_TRANSLATE_NOOP("Explanation", "(%1; %2)")),
        {bound(interval.low, "\u2212\u221e", keyText), bound(interval.high, "+\u221e", keyText)});
}

} // namespace

std::vector<PathPlace> PlacesOnTheWay(const OperationRow &row, const TNode *tree,
                                      const StepMeaning &meaning)
{
    if (!row.showsIntervals || meaning.place == NoKey)
        return {};
    return SearchPath(tree, meaning.place);
}

std::string IntervalText(const KeyInterval &interval)
{
    return intervalWith(interval, plainKey);
}

std::string PlaceIntervalText(const PathPlace &place)
{
    const char *pattern =
        QT_TRANSLATE_NOOP("Explanation", "Поддерево узла %1: ключи из интервала %2");
    // The wholly empty tree is tested first, as it has no parent to name. Format gets the same
    // three arguments for each pattern: the empty place to the left of node 30 is described by %3,
    // its parent's key 30, while a node is described by its own, %1.
    if (place.key == NoKey && place.parent == NoKey)
        pattern = QT_TRANSLATE_NOOP("Explanation", "Пустое дерево: ключи из интервала %2");
    else if (place.key == NoKey && place.left)
        pattern = QT_TRANSLATE_NOOP("Explanation",
                                    "Пустое левое поддерево узла %3: ключи из интервала %2");
    else if (place.key == NoKey)
        pattern = QT_TRANSLATE_NOOP("Explanation",
                                    "Пустое правое поддерево узла %3: ключи из интервала %2");
    return Format(
        Translate(Context, pattern),
        {KeyText(place.key), intervalWith(place.interval, KeyText), KeyText(place.parent)});
}
