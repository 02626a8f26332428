// Build tool, run under node: a help text file as one JSON string in UTF-8, its lines joined by
// line feeds, read by the same rules as the desktop's help window: the Russian one
// (Readme.txt) in Windows-1251, the English one (Readme.en.txt) in UTF-8. The page embeds the
// strings, so it needs no file at run time.
//
//   node help-text-json.js <help text file> <out.json> [windows-1251|utf-8]

#include "HelpText.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A JSON string literal on one line. "<" is escaped too, so that the literal can stand inside
// an HTML element without ending it.
std::string JsonString(const std::string &text)
{
    static const char hex[] = "0123456789abcdef";
    std::string json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (c == '\n') {
            json += "\\n";
        } else if (byte < 0x20 || c == '<' || c == '>' || c == '&') {
            json += "\\u00";
            json += hex[byte >> 4];
            json += hex[byte & 15];
        } else {
            json += c;
        }
    }
    return json + "\"";
}

} // namespace

int main(int argc, char **argv)
{
    const std::string encodingName = argc == 4 ? argv[3] : "windows-1251";
    if ((argc != 3 && argc != 4) || (encodingName != "windows-1251" && encodingName != "utf-8")) {
        std::cerr << "usage: help-text-json <help text file> <json file> [windows-1251|utf-8]\n";
        return 2;
    }
    const HelpEncoding encoding =
        encodingName == "utf-8" ? HelpEncoding::Utf8 : HelpEncoding::Windows1251;
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "help-text-json: cannot read " << argv[1] << '\n';
        return 1;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::vector<std::string> lines = HelpTextLines(bytes, encoding);
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i > 0 ? "\n" : "") + lines[i];
    std::ofstream out(argv[2], std::ios::binary);
    out << JsonString(text) << '\n';
    return out.good() ? 0 : 1;
}
