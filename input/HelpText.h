#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// How a help text file is written: the Russian one in Windows-1251, others in UTF-8.
enum class HelpEncoding
{
    Windows1251,
    Utf8,
};

// The lines of the help text in UTF-8, from the raw bytes of a text file.
// A line ends at LF or CR LF; a CR not followed by LF is dropped and the line goes on.
// Byte 26 at the start of a line ends the text; inside a line it ends that line and the rest
// of the line is skipped. A line end after the last line adds no empty line. A byte that
// Windows-1251 leaves undefined becomes U+FFFD; UTF-8 is taken as it is.
std::vector<std::string> HelpTextLines(std::string_view bytes,
                                       HelpEncoding encoding = HelpEncoding::Windows1251);

// The help text as shown: its lines, and whether the file holds more text than was read.
struct HelpText
{
    std::vector<std::string> lines;
    bool cut = false;
};

// The lines of the first `limit` bytes of the help text file at the path; `cut` tells that the
// text goes on after them. A file that cannot be opened, or that is not a regular file, gives
// no lines; a failure while reading keeps the whole lines read before it. Never throws for a
// file problem.
HelpText ReadHelpText(const std::string &path, std::size_t limit,
                      HelpEncoding encoding = HelpEncoding::Windows1251);
