#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The program's own texts, in Russian, pass through one translator that a front end may set,
// so that they show in the user's language. Texts are marked where they stand with
// QT_TRANSLATE_NOOP (TextMarks.h).
#include "TextMarks.h"

// The languages the program speaks. Russian is its own.
enum class Language
{
    Russian,
    English,
};

// The language for the user's languages, most wanted first ("en-GB", "ru", "de"...): English
// when English comes before Russian among them, Russian otherwise.
Language LanguageFor(const std::vector<std::string> &wanted);

using Translator = std::function<std::string(const char *context, const char *text)>;

// Sets the translator; an empty one leaves every text as it is.
void SetTranslator(Translator translator);

// The text in the user's language.
std::string Translate(const char *context, const char *text);

// The pattern with %1, %2, ... replaced by the arguments in order.
std::string Format(const std::string &pattern, std::initializer_list<std::string> arguments);

// A key as a sentence writes it: a negative one with U+2212 MINUS SIGN, as «−∞» has it, where a
// hyphen would read as a dash. The picture and the walk's line keep the hyphen of the key field.
std::string KeyText(std::int32_t key);

// The text as a message quotes it: at most `most` characters (not bytes, so that no character is
// cut in two), the rest left out with "…".
std::string Shortened(std::string_view text, std::size_t most = 24);

// The error box's text: the message with a full stop appended when its last character sorts
// after one (a letter or a digit; in UTF-8 the last byte of any other letter is above it too).
std::string ErrorBoxText(std::string message);
