#pragma once

#include <QString>

class QDialog;
class QFont;
class QIcon;
class QImage;
class QPoint;
class QSize;
class QWidget;

// The program's name, version, settings' place and language, for the application object of
// either kind: the command line's help is in the user's language too.
void SetUpProgram();

// The application's font, style and language, set once before the first window: the popup
// menus, the error box and the file dialog, which are windows of their own, have them too.
void SetUpApplication();

// The font every window and control of the program uses: a small sans-serif of 8 points
// (11 pixels at 96 dots per inch) with the widths of the classic dialog font.
QFont ProgramFont();

// The program's picture, a small tree of circles, drawn at the given size in pixels.
QImage ProgramIconImage(int size);

// The window icon: the picture at 16 x 16 and 32 x 32.
QIcon ProgramIcon();

// The window's background in the button-face colour, as every window of the program has.
void UseButtonFaceBackground(QWidget *window);

// A fixed dialog window of the program: only the close box, the program's font, icon and
// background, the client area of the given size with the frame at the given screen position.
void SetUpDialogWindow(QDialog *dialog, const QString &caption, QSize clientSize, QPoint position);
