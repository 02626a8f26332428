#pragma once

#include "Texts.h"

// The language of the program's texts, chosen once at start from the user's languages
// (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG): its own texts, those of the core and Qt's.
Language ProgramLanguage();

// Installs the texts of the language; called once, before the first window.
void UseLanguage(Language language);
