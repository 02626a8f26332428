#pragma once

// Marks a text of the program where it stands as one to translate, so that Qt's translation
// tools find it in this plain C++ too; the text itself stays as it is.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
