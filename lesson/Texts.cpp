/*
 * Chooses the language, passes texts through the one translator shared by the whole program, and
 * shapes strings for messages. Translate reads what SetTranslator stored last, so texts made
 * earlier stay in the language they had.
 */
#include "Texts.h"

#include <utility>

namespace {

Translator &translator()
{
    // Created at first use, so it is ready even for a call made while other static objects are
    // being set up.
    static Translator current;
    return current;
}

} // namespace

Language LanguageFor(const std::vector<std::string> &wanted)
{
    for (const std::string &tag : wanted) {
        // "en", "en-US", "en_GB": the language is what stands before the first '-' or '_'.
        const std::string language = tag.substr(0, tag.find_first_of("-_"));
        if (language == "en")
            return Language::English;
        if (language == "ru")
            return Language::Russian;
    }
    return Language::Russian;
}

void SetTranslator(Translator translator_)
{
    translator() = std::move(translator_);
}

std::string Translate(const char *context, const char *text)
{
    return translator() ? translator()(context, text) : std::string(text);
}

std::string Format(const std::string &pattern, std::initializer_list<std::string> arguments)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t n = std::size_t(next - '1');
        // A marker without an argument stays as it is. One digit is read, so %10 means %1 followed
        // by 0, and inserted text is not searched for markers again.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && n < arguments.size()) {
            text += *(arguments.begin() + n);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string Shortened(std::string_view text, std::size_t most)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx, so they are not
        // counted.
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts && characters++ == most)
            return std::string(text.substr(0, i)) + "…";
    }
    return std::string(text);
}

std::string ErrorBoxText(std::string message)
{
    // The cast matters where char is signed: the bytes of a Russian letter would be negative there
    // and get no full stop.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

std::string KeyText(std::int32_t key)
{
    const std::string digits = std::to_string(key);
    // Replacing the hyphen in the digits avoids negating the key, which would overflow for the
    // least value.
    return key < 0 ? "\u2212" + digits.substr(1) : digits;
}
