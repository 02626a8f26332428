// Build tool, run under node: a help text file as one JSON string in UTF-8, its lines joined by
// line feeds, read by the same rules as the desktop's help window: the Russian one
// (Readme.txt) in Windows-1251, the English one (Readme.en.txt) in UTF-8. The page embeds the
// strings, so it needs no file at run time.
//
//   node help-text-json.js <help text file> <out.json> [windows-1251|utf-8]

#include "HelpText.h"
#include "JsonString.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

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
