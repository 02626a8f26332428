/*
 * Checks that a typed list of keys is read by the rules of a tree file: what separates keys, which
 * are left out, and which texts are refused. Each row goes to ReadKeyList and expects either keys
 * or an InputError, and a last test compares the result with that of ReadTreeFileText directly.
 */
#include "KeyList.h"

#include "InputError.h"
#include "TreeFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct ListRow
{
    const char *name;
    const char *text;
    std::vector<std::int32_t> keys;
    // When set, the row expects this message and its keys are not looked at.
    const char *error = nullptr;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of ListRow; without
// it a failing row would be printed as raw bytes.
void PrintTo(const ListRow &row, std::ostream *out)
{
    *out << row.name;
}

class KeyLists : public testing::TestWithParam<ListRow>
{};

TEST_P(KeyLists, GiveTheKeysOfATreeFile)
{
    const ListRow &row = GetParam();
    if (row.error) {
        try {
            ReadKeyList(row.text);
            FAIL() << "no error";
        } catch (const InputError &error) {
            EXPECT_STREQ(error.what(), row.error);
        }
        return;
    }
    EXPECT_EQ(ReadKeyList(row.text), row.keys);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KeyLists,
    testing::Values(ListRow{"Spaces", "50 30 70 20 40 60 80", {50, 30, 70, 20, 40, 60, 80}},
                    ListRow{"Commas", "50,30,70", {50, 30, 70}},
                    ListRow{"CommasAndSpaces", "50, 30 ,70 ,, 20", {50, 30, 70, 20}},
                    ListRow{"LineBreaksAndTabs", "50\n30\r\n70\t20\n", {50, 30, 70, 20}},
                    ListRow{"Empty", "", {}}, ListRow{"OnlySeparators", " ,\n, ", {}},
                    ListRow{"DuplicatesAddNothing", "5 3 5 3 8", {5, 3, 8}},
                    ListRow{"BeyondTheFileRangeAddsNothing", "-99 -98 0 98 99 150", {-98, 0, 98}},
                    ListRow{"SignsAndPrefixesAsInAFile", "+7 -0 $A 0x0B 007", {7, 0, 10, 11}},
                    ListRow{"EndOfTextByteEndsIt", "1 2\x1a 3", {1, 2}},
                    ListRow{"NotANumber", "5 x 3", {}, "Invalid numeric input"},
                    ListRow{"Semicolon", "5;3", {}, "Invalid numeric input"},
                    ListRow{"Fraction", "5 2.5", {}, "Invalid numeric input"}),
    [](const auto &row) { return std::string(row.param.name); });

// A list gives what a tree file of the same text gives.
TEST(KeyList, IsReadAsATreeFileIs)
{
    // Includes a repeated 12 and a 99 beyond the range, so both readers must leave out the same
    // keys as well as agree on the order.
    const std::string text = "12 -7 99 12 $1F 40\n-98 3";
    TreeFileKeys file;
    ReadTreeFileText(text, false, file);
    EXPECT_EQ(ReadKeyList(text), file.keys);
}

} // namespace
