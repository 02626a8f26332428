/*
 * Checks how a key is built from single typed characters and the times they arrive at. Each row is
 * replayed through a fresh TypedKey on a clock the test advances itself, so a pause costs no real
 * waiting, and the key is read once the row is used up.
 */
#include "TypedKey.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Typing
{
    const char *name;
    std::string typed; // one character a step; ' ' stands for a pause longer than TypedKey::Pause
    std::optional<std::int32_t> key;
};

void PrintTo(const Typing &row, std::ostream *out)
{
    *out << row.name;
}

class TypedKeys : public testing::TestWithParam<Typing>
{};

TEST_P(TypedKeys, GiveTheKeyOfWhatWasTypedLast)
{
    TypedKey typed;
    std::int64_t now = 5000;
    for (const char c : GetParam().typed) {
        if (c == ' ') {
            // Added to the 300 already counted after the character before, so in "12 34" the 3
            // comes Pause + 301 after the 2.
            now += TypedKey::Pause + 1;
            continue;
        }
        EXPECT_TRUE(typed.Type(char32_t(c), now)) << c;
        now += 300;
    }
    EXPECT_EQ(typed.Key(), GetParam().key);
}

// Eleven characters are the most one key takes, the length of -2147483648: the twelfth of
// 123456789015 starts afresh and leaves 5, while eleven nines stay together but exceed 32 bits.
INSTANTIATE_TEST_SUITE_P(Rows, TypedKeys,
                         testing::Values(Typing{"Digits", "42", 42}, Typing{"Negative", "-7", -7},
                                         Typing{"MinusAlone", "-", std::nullopt},
                                         Typing{"MinusStartsAfresh", "12-3", -3},
                                         Typing{"PauseStartsAfresh", "12 34", 34},
                                         Typing{"LongestKey", "-2147483648", -2147483648},
                                         Typing{"BeyondTheLongestStartsAfresh", "123456789015", 5},
                                         Typing{"TooLargeIsNoKey", "99999999999", std::nullopt},
                                         Typing{"MinusAfterDigitsIsNoKeyYet", "5-", std::nullopt}),
                         [](const auto &row) { return std::string(row.param.name); });

TEST(TypedKey, TakesOnlyDigitsAndAMinus)
{
    TypedKey typed;
    for (const char32_t c : {U'a', U'+', U' ', U'٣', U'５', U'\n'})
        EXPECT_FALSE(typed.Type(c, 0));
    EXPECT_TRUE(typed.Type(U'3', 0));
    typed.Reset();
    EXPECT_EQ(typed.Key(), std::nullopt) << "Enter forgets the key";
}

} // namespace
