#include "ProgramLook.h"

#include <QImage>
#include <QString>

#include <charconv>
#include <cstring>
#include <iostream>
#include <system_error>

// Writes the program's picture at one size as a PNG file, for the installed icon theme, so
// that the desktop shows the same picture as the program's windows.
int main(int argc, char *argv[])
{
    int size = 0;
    if (argc == 3) {
        const char *end = argv[1] + std::strlen(argv[1]);
        const auto [stop, error] = std::from_chars(argv[1], end, size);
        if (error != std::errc() || stop != end || size <= 0)
            size = 0;
    }
    if (size == 0) {
        std::cerr << "usage: " << argv[0] << " <size in pixels> <file.png>\n";
        return 2;
    }
    if (!ProgramIconImage(size).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::cerr << argv[0] << ": cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
