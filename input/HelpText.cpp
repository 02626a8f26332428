/*
 * Turns the raw bytes of a help text into UTF-8 lines, from memory or from a file read up to a
 * limit. Both ways go through linesOf, which splits the bytes first and decodes each line
 * afterwards, so the search for LF, CR and byte 26 runs on the undecoded bytes. Decoding is a
 * lookup in a table built once and shared by later calls. The file reader asks for one byte more
 * than it shows, and combines that with the end found by linesOf to set `cut`.
 */
#include "HelpText.h"

#include "RegularFile.h"

#include <algorithm>
#include <array>
#include <iconv.h>
#include <span>

namespace {

constexpr char EndOfText = 26;
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

using DecodingTable = std::array<std::string, 256>;

// Windows-1251 is a single-byte code page, so each byte is decoded once, up front.
DecodingTable buildDecodingTable()
{
    DecodingTable table;
    const iconv_t converter = iconv_open("UTF-8", "CP1251");
    for (int byte = 0; byte < 256; ++byte) {
        std::string &utf8 = table[static_cast<std::size_t>(byte)];
        utf8 = ReplacementCharacter;
        // Without a converter the ASCII bytes still stand for themselves, and the other bytes keep
        // the replacement character set above.
        if (converter == reinterpret_cast<iconv_t>(-1)) {
            if (byte < 0x80)
                utf8 = std::string(1, static_cast<char>(byte));
            continue;
        }
        char in = static_cast<char>(byte);
        char out[8];
        char *inPos = &in;
        char *outPos = out;
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof out;
        // Puts the converter back in its initial state, so that a byte that failed leaves nothing
        // behind for the next one.
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        if (iconv(converter, &inPos, &inLeft, &outPos, &outLeft) != static_cast<std::size_t>(-1) &&
            inLeft == 0)
            utf8.assign(out, static_cast<std::size_t>(outPos - out));
    }
    if (converter != reinterpret_cast<iconv_t>(-1))
        iconv_close(converter);
    return table;
}

std::string decode(std::string_view line)
{
    static const DecodingTable table = buildDecodingTable();
    std::string utf8;
    utf8.reserve(line.size());
    for (char byte : line)
        utf8 += table[static_cast<unsigned char>(byte)];
    return utf8;
}

// The lines, and whether a byte 26 at the start of a line ended the text before its last byte.
std::vector<std::string> linesOf(std::string_view bytes, HelpEncoding encoding, bool &ended)
{
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size() && bytes[pos] != EndOfText) {
        std::size_t lineEnd = bytes.find('\n', pos);
        if (lineEnd == std::string_view::npos)
            lineEnd = bytes.size();
        std::string_view line = bytes.substr(pos, lineEnd - pos);
        line = line.substr(0, line.find(EndOfText));
        std::string kept;
        kept.reserve(line.size());
        for (char byte : line)
            if (byte != '\r')
                kept += byte;
        lines.push_back(encoding == HelpEncoding::Utf8 ? kept : decode(kept));
        // Without a last LF this goes one past the size: "a\nb" gives pos 2, then 4, which ends
        // the loop and leaves `ended` false.
        pos = lineEnd + 1;
    }
    ended = pos < bytes.size();
    return lines;
}

} // namespace

std::vector<std::string> HelpTextLines(std::string_view bytes, HelpEncoding encoding)
{
    bool ended = false;
    return linesOf(bytes, encoding, ended);
}

HelpText ReadHelpText(const std::string &path, std::size_t limit, HelpEncoding encoding)
{
    RegularFile file(path);
    if (file.openError() != 0)
        return {};
    std::string bytes;
    std::array<char, 64 * 1024> buffer;
    // One byte past the limit tells whether the text goes on.
    while (bytes.size() <= limit) {
        int error = 0;
        // At least 1 here, since the loop runs only while size <= limit, so a count of 0 means the
        // end of the file. With a limit of 100000 the first read asks for 65536 bytes and, if it
        // is filled, the second for 34465.
        const std::size_t wanted = std::min(buffer.size(), limit + 1 - bytes.size());
        const std::ptrdiff_t count = file.read(std::span(buffer.data(), wanted), error);
        if (count < 0) {
            // Only the lines that were read whole survive a failure.
            const std::size_t lastLineEnd = bytes.rfind('\n');
            bytes.resize(lastLineEnd == std::string::npos ? 0 : lastLineEnd + 1);
            break;
        }
        if (count == 0)
            break;
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
    file.close();

    HelpText text;
    const bool more = bytes.size() > limit;
    bytes.resize(std::min(bytes.size(), limit));
    bool ended = false;
    text.lines = linesOf(bytes, encoding, ended);
    // Bytes after an end mark are not text, so a file that ended itself within the limit does not
    // count as cut.
    text.cut = more && !ended;
    return text;
}
