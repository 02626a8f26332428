#pragma once

#include <ostream>
#include <string>

// Texts of the key field: the key each gives, or the message of the error it gives (without
// the full stop the error box adds).
struct Conversion
{
    const char *name;
    const char *typed;
    const char *error; // empty when the key converts
    int key;
};

inline void PrintTo(const Conversion &conversion, std::ostream *out)
{
    *out << '\'' << conversion.typed << '\'';
}

inline const Conversion KeyTexts[] = {
    {"Plain", "7", "", 7},
    {"LeadingSpace", " 7", "", 7},
    {"Plus", "+7", "", 7},
    {"Hex", "$F", "", 15},
    {"HexX", "x9", "", 9},
    {"NegativeHex", "-$A", "", -10},
    {"LeadingZero", "07", "", 7},
    {"Lowest", "-99", "", -99},
    {"Highest", "99", "", 99},
    {"MinusAlone", "-", "'-' is not a valid integer value", 0},
    {"Empty", "", "'' is not a valid integer value", 0},
    {"TrailingSpace", "7 ", "'7 ' is not a valid integer value", 0},
    {"Comma", "1,", "'1,' is not a valid integer value", 0},
    {"TwoMinus", "--5", "'--5' is not a valid integer value", 0},
    {"DollarAlone", "$", "'$' is not a valid integer value", 0},
    {"PrefixAlone", "0x", "'0x' is not a valid integer value", 0},
    {"Letter", "z", "'z' is not a valid integer value", 0},
};
