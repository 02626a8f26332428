#pragma once

#include <cstddef>
#include <string_view>

// The tokens of a text of keys, as tree files and typed lists are both read: runs of bytes that
// are not separators, cut every 32 bytes; byte 26 ends the text.

inline constexpr char EndOfText = 26;
inline constexpr std::size_t MaxTokenLength = 32;

// The separator standing at a place of the text: how many bytes it has (0 for none) and whether
// it ends a line.
struct Separator
{
    std::size_t length = 0;
    bool lineBreak = false;
};

// Reads the tokens of `text` from its start, each given to `readToken`, which returns false to
// end the text there; `separatorAt(text, pos)` tells the separators apart. While `more` says
// that more of the text follows, a token at the end shorter than 32 bytes is left for the next
// part. Returns how many bytes were read; sets `ended` when byte 26 or `readToken` ended the
// text, and counts the line breaks passed in `lines`.
template <class SeparatorAt, class ReadToken>
std::size_t ScanTokens(std::string_view text, bool more, bool &ended, std::size_t &lines,
                       SeparatorAt separatorAt, ReadToken readToken)
{
    std::size_t pos = 0;
    while (!ended && pos < text.size()) {
        if (text[pos] == EndOfText) {
            ended = true;
            break;
        }
        if (const Separator separator = separatorAt(text, pos); separator.length > 0) {
            lines += separator.lineBreak;
            pos += separator.length;
            continue;
        }
        std::size_t end = pos;
        while (end < text.size() && end - pos < MaxTokenLength && text[end] != EndOfText &&
               separatorAt(text, end).length == 0)
            ++end;
        if (end == text.size() && end - pos < MaxTokenLength && more)
            break; // the token may go on in the next part
        if (!readToken(text.substr(pos, end - pos)))
            ended = true;
        pos = end;
    }
    return pos;
}
