/*
 * Turns what a KeyListReader found into either the keys or an error message for the user.
 * ReadKeyList passes a whole text to a reader and hands it to KeysOfList, which a caller with a
 * reader of its own can use directly.
 */
#include "ListOfKeys.h"

#include "InputError.h"
#include "Texts.h"

namespace {

constexpr const char *Context = "ListOfKeys";

} // namespace

std::vector<std::int32_t> KeysOfList(const KeyListReader &list, ListRefusal refusal)
{
    const std::optional<KeyListFault> fault = list.Fault();
    if (!fault)
        return list.Keys();
    // An empty token marks the fault of a list with no key in range, which has no line to name.
    // Otherwise the message quotes the token, shortened, with its line.
    const std::string what =
        fault->token.empty()
            ? Format(Translate(Context,
                               QT_TRANSLATE_NOOP("ListOfKeys", "В списке нет ни одного ключа от %1 "
                                                               "до %2")),
                     {std::to_string(LeastFileKey), std::to_string(GreatestFileKey)})
            : Format(Translate(Context, QT_TRANSLATE_NOOP("ListOfKeys", "Строка %1: «%2» — не "
                                                                        "число")),
                     {std::to_string(fault->line), Shortened(fault->token)});
    // The fault becomes %1 of this sentence, so `refusal` changes only the ending, not the
    // diagnosis.
    const char *kept = refusal == ListRefusal::TreeKept
                           ? QT_TRANSLATE_NOOP("ListOfKeys", "%1. Дерево не изменено")
                           : QT_TRANSLATE_NOOP("ListOfKeys", "%1. Список не вставлен");
    throw InputError(Format(Translate(Context, kept), {what}));
}

std::vector<std::int32_t> ReadKeyList(std::string_view text)
{
    KeyListReader list;
    list.Read(text, false);
    return KeysOfList(list, ListRefusal::TreeKept);
}

std::string ShortenedListNote(const KeyListReader &list)
{
    // %1 is the number of keys kept and %2 the number of numbers read, so the user sees how much
    // was dropped.
    return Format(
        Translate(Context, QT_TRANSLATE_NOOP("ListOfKeys", "Длинный список сокращён до ключей, "
                                                           "которые войдут в дерево: %1 из %2 "
                                                           "чисел")),
        {std::to_string(list.Keys().size()), std::to_string(list.Numbers())});
}
