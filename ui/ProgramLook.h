#pragma once

class QFont;
class QIcon;
class QImage;

// The font every window and control of the program uses: a small sans-serif of 8 points
// (11 pixels at 96 dots per inch) with the widths of the classic dialog font.
QFont ProgramFont();

// The program's picture, a small tree of circles, drawn at the given size in pixels.
QImage ProgramIconImage(int size);

// The window icon: the picture at 16 x 16 and 32 x 32.
QIcon ProgramIcon();
