#include "KeyList.h"

#include "TokenScan.h"

namespace {

// The Unicode spaces (and the invisible zero-width space and byte-order mark that come along
// with text copied from a web page or a word processor) in UTF-8, beyond ASCII's blanks.
Separator unicodeSpaceAt(std::string_view text, std::size_t pos)
{
    const auto byte = [&](std::size_t i) {
        return pos + i < text.size() ? static_cast<unsigned char>(text[pos + i]) : 0u;
    };
    switch (byte(0)) {
    case 0xC2: // U+0085 next line, U+00A0 no-break space
        if (byte(1) == 0x85)
            return {2, true};
        return {byte(1) == 0xA0 ? 2u : 0u, false};
    case 0xE1: // U+1680 ogham space mark
        return {byte(1) == 0x9A && byte(2) == 0x80 ? 3u : 0u, false};
    case 0xE2:
        if (byte(1) == 0x80) {
            const unsigned third = byte(2);
            if (third == 0xA8 || third == 0xA9) // U+2028 line, U+2029 paragraph separator
                return {3, true};
            // U+2000..U+200B the spaces of typesetting and the zero-width space; U+202F
            return {(third >= 0x80 && third <= 0x8B) || third == 0xAF ? 3u : 0u, false};
        }
        return {byte(1) == 0x81 && byte(2) == 0x9F ? 3u : 0u, false}; // U+205F
    case 0xE3:                                                        // U+3000 ideographic space
        return {byte(1) == 0x80 && byte(2) == 0x80 ? 3u : 0u, false};
    case 0xEF: // U+FEFF byte-order mark
        return {byte(1) == 0xBB && byte(2) == 0xBF ? 3u : 0u, false};
    default:
        return {};
    }
}

// A list's separators: ASCII's blanks and line breaks but byte 26, commas, Unicode spaces. A
// lambda, which the scanner's loop inlines.
constexpr auto separatorAt = [](std::string_view text, std::size_t pos) {
    const char c = text[pos];
    if (c == '\n')
        return Separator{1, true};
    if ((static_cast<unsigned char>(c) <= ' ' && c != EndOfText) || c == ',')
        return Separator{1, false};
    return unicodeSpaceAt(text, pos);
};

// Where the text may be read to while more of it follows: before a character whose bytes the
// part's end has cut, which may yet be a space.
std::size_t wholeCharactersEnd(std::string_view text)
{
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if (byte < 0x80)
            return text.size();
        if (byte >= 0xC0) {
            const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
            return length > back ? text.size() - back : text.size();
        }
    }
    return text.size();
}

} // namespace

bool KeyListReader::Read(std::string_view part, bool more)
{
    if (keys.ended)
        return false;
    open.append(part);
    const std::string_view text =
        more ? std::string_view(open).substr(0, wholeCharactersEnd(open)) : std::string_view(open);
    const std::size_t pos =
        ScanTokens(text, more, keys.ended, line, separatorAt, [&](std::string_view token) {
            if (ReadTreeFileToken(token, keys)) {
                ++numbers;
                return true;
            }
            keys.invalid = true;
            notANumber = KeyListFault{std::string(token), line};
            return false;
        });
    open.erase(0, pos);
    if (keys.ended)
        open.clear();
    return !keys.ended;
}

std::optional<KeyListFault> KeyListReader::Fault() const
{
    if (notANumber)
        return notANumber;
    if (keys.keys.empty())
        return KeyListFault{};
    return std::nullopt;
}
