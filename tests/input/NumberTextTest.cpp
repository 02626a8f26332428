/*
 * Checks the reading of a single number from text, in decimal and hexadecimal, and the error given
 * when a key cannot be read. The table feeds NumberFromText, which answers with an empty optional
 * for a text it refuses, while KeyFromText is tested for throwing an InputError instead.
 */
#include "NumberText.h"

#include "InputError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
// An empty optional equals no number, so a refused text cannot be mistaken for one that reads as
// 0.
constexpr std::optional<std::int32_t> Invalid = std::nullopt;

struct NumberCase
{
    const char *name;
    std::string text;
    std::optional<std::int32_t> number;
};

class NumberFromTextTest : public testing::TestWithParam<NumberCase>
{};

TEST_P(NumberFromTextTest, ReadsTheWholeText)
{
    EXPECT_EQ(NumberFromText(GetParam().text), GetParam().number)
        << "text: '" << GetParam().text << "'";
}

using namespace std::string_literals;

// Decimal texts are held to the signed 32-bit range, but hexadecimal ones give a 32-bit pattern:
// 2147483648 is refused while $80000000 is the smallest number. A minus is applied to the pattern
// afterwards, so -$FFFFFFFF is 1 and -$80000000 wraps to itself. Up to eight hexadecimal digits
// count after leading zeros. Spaces may only lead. In EmbeddedNul the escape takes three octal
// digits, leaving a NUL and then the character 2.
const NumberCase numberCases[] = {
    // Decimal forms.
    {"Digit", "7", 7},
    {"Negative", "-42", -42},
    {"LeadingSpace", " 7", 7},
    {"LeadingSpaces", "   -7", -7},
    {"Plus", "+7", 7},
    {"LeadingZeroIsNotOctal", "07", 7},
    {"LeadingZerosAreNotOctal", "010", 10},
    {"TwoLeadingZeros", "007", 7},
    {"Zero", "0", 0},
    {"MinusZero", "-0", 0},
    {"Largest", "2147483647", Max},
    {"LargestWithZeros", "0002147483647", Max},
    {"AboveLargest", "2147483648", Invalid},
    {"Smallest", "-2147483648", Min},
    {"BelowSmallest", "-2147483649", Invalid},
    {"FarBeyondRange", "99999999999999999999", Invalid},
    // Hexadecimal forms.
    {"Dollar", "$F", 15},
    {"LowerX", "x9", 9},
    {"UpperX", "X9", 9},
    {"ZeroX", "0x1F", 31},
    {"ZeroUpperXMixedCase", "0X1f", 31},
    {"NegativeDollar", "-$A", -10},
    {"PlusDollar", "+$a", 10},
    {"SpaceBeforeHex", " $10", 16},
    {"AllOnesIsMinusOne", "$FFFFFFFF", -1},
    {"MinusAllOnesIsOne", "-$FFFFFFFF", 1},
    {"HighBitIsSmallest", "$80000000", Min},
    {"MinusHighBitWraps", "-$80000000", Min},
    {"LargestPattern", "$7FFFFFFF", Max},
    {"LeadingZerosDoNotCount", "$00000000FFFFFFFF", -1},
    {"OnlyZeros", "0x0000000000000", 0},
    {"NineDigits", "$100000000", Invalid},
    {"NineDigitsAfterZeros", "$000100000000", Invalid},
    // Texts that are not numbers.
    {"Empty", "", Invalid},
    {"OnlySpaces", "   ", Invalid},
    {"OnlyMinus", "-", Invalid},
    {"OnlyPlus", "+", Invalid},
    {"TrailingSpace", "7 ", Invalid},
    {"LeadingTab", "\t7", Invalid},
    {"LeadingNonBreakingSpace", "\xa0"s + "7", Invalid},
    {"SpaceAfterSign", "- 7", Invalid},
    {"Comma", "1,2", Invalid},
    {"DoubleMinus", "--5", Invalid},
    {"PlusMinus", "+-5", Invalid},
    {"DecimalPoint", "12.5", Invalid},
    {"Word", "abc", Invalid},
    {"LetterAfterDigits", "12a", Invalid},
    {"DollarAlone", "$", Invalid},
    {"ZeroXAlone", "0x", Invalid},
    {"XAlone", "x", Invalid},
    {"MinusDollarAlone", "-$", Invalid},
    {"SignAfterPrefix", "0x-5", Invalid},
    {"SpaceAfterPrefix", "$ F", Invalid},
    {"TwoPrefixes", "$0x1", Invalid},
    {"ZeroPrefixIsNotDecimalZero", "00x1", Invalid},
    {"LetterOutsideHex", "$1G", Invalid},
    {"HexLettersWithoutPrefix", "1F", Invalid},
    {"EmbeddedNul", "1\0002"s, Invalid},
};

// GoogleTest builds the test's name from this, so row names must be unique and made of letters and
// digits.
std::string rowName(const testing::TestParamInfo<NumberCase> &row)
{
    return row.param.name;
}

INSTANTIATE_TEST_SUITE_P(Texts, NumberFromTextTest, testing::ValuesIn(numberCases), rowName);

TEST(KeyFromText, GivesTheKey)
{
    EXPECT_EQ(KeyFromText("-42"), -42);
    EXPECT_EQ(KeyFromText("$F"), 15);
}

TEST(KeyFromText, NamesTheWholeFieldInItsError)
{
    // The field is quoted as it was given, without trimming: "7 " must appear as '7 ' with its
    // space, and an empty field as ''.
    for (const std::string text : {"7 ", "", "-", "ab"}) {
        try {
            KeyFromText(text);
            // Records the failure without leaving the loop, so the remaining texts are still
            // tried.
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const InputError &error) {
            EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid integer value");
        }
    }
}

} // namespace
