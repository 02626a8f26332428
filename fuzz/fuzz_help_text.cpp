// The help text's lines from any bytes: no crash, every line valid UTF-8 with no line end,
// carriage return or Ctrl-Z left in it, and the lines of a byte-by-byte second reading: the same
// number of lines, and the same lines when every byte is ASCII (which decodes to itself).

#include "HelpText.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool isValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// The raw bytes of the lines, one byte at a time.
std::vector<std::string> referenceLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::string line;
    bool atLineStart = true;
    bool skippingRest = false;
    for (char c : bytes) {
        if (atLineStart && c == '\x1a')
            return lines;
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
            atLineStart = true;
            skippingRest = false;
            continue;
        }
        atLineStart = false;
        if (c == '\x1a')
            skippingRest = true;
        if (!skippingRest && c != '\r')
            line += c;
    }
    if (!atLineStart)
        lines.push_back(line);
    return lines;
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::vector<std::string> lines = HelpTextLines(bytes);
    const std::vector<std::string> expected = referenceLines(bytes);
    if (lines.size() != expected.size())
        fail("the number of lines differs from the reference");
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii && lines != expected)
        fail("the lines differ from the reference");
    for (const std::string &line : lines) {
        if (!isValidUtf8(line))
            fail("a line is not valid UTF-8");
        if (line.find_first_of("\n\r\x1a") != std::string::npos)
            fail("a line holds a line feed, a carriage return or Ctrl-Z");
    }
    return 0;
}
