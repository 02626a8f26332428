#include "ListOfKeys.h"

#include "InputError.h"
#include "Texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ListRow
{
    std::string name;
    std::string text;
    std::string outcome; // the keys, or "!" and the error box's text
};

void PrintTo(const ListRow &row, std::ostream *out)
{
    *out << row.name;
}

// The table's text with its escapes \n, \t and \uXXXX written out, in UTF-8.
std::string unescaped(const std::string &text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char kind = text[++i];
        if (kind == 'n') {
            out += '\n';
        } else if (kind == 't') {
            out += '\t';
        } else if (kind == 'u') {
            const unsigned c = unsigned(std::stoul(text.substr(i + 1, 4), nullptr, 16));
            i += 4;
            if (c < 0x80) {
                out += char(c);
            } else if (c < 0x800) {
                out += char(0xC0 | (c >> 6));
                out += char(0x80 | (c & 0x3F));
            } else {
                out += char(0xE0 | (c >> 12));
                out += char(0x80 | ((c >> 6) & 0x3F));
                out += char(0x80 | (c & 0x3F));
            }
        }
    }
    return out;
}

// The lists of tests/data/key-lists.txt, which the web page's tests read too.
std::vector<ListRow> tableRows()
{
    std::vector<ListRow> rows;
    std::ifstream file(KRONOLIS_SOURCE_DIR "/tests/data/key-lists.txt");
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t first = line.find('\t');
        const std::size_t second = line.find('\t', first + 1);
        rows.push_back({line.substr(0, first),
                        unescaped(line.substr(first + 1, second - first - 1)),
                        line.substr(second + 1)});
    }
    return rows;
}

// What «Создать» makes of the text read in parts of `size` bytes (0: all at once).
std::string outcomeOf(const std::string &text, std::size_t size)
{
    KeyListReader list;
    std::size_t from = 0;
    do {
        const std::size_t length = size == 0 ? text.size() : size;
        const bool more = from + length < text.size();
        list.Read(std::string_view(text).substr(from, length), more);
        from += length;
    } while (from < text.size());
    try {
        std::string keys;
        for (const std::int32_t key : KeysOfList(list, ListRefusal::TreeKept))
            keys += (keys.empty() ? "" : " ") + std::to_string(key);
        return keys;
    } catch (const InputError &error) {
        return "! " + ErrorBoxText(error.what());
    }
}

class KeyLists : public testing::TestWithParam<ListRow>
{};

// Whole, and in parts of any size as a long paste is read, the same outcome: a token or a
// Unicode space cut by a part's end goes on in the next.
TEST_P(KeyLists, GiveTheTableOutcomeInPartsOfAnySize)
{
    const ListRow &row = GetParam();
    EXPECT_EQ(outcomeOf(row.text, 0), row.outcome);
    for (std::size_t size = 1; size <= 4; ++size)
        EXPECT_EQ(outcomeOf(row.text, size), row.outcome) << "in parts of " << size;
}

INSTANTIATE_TEST_SUITE_P(Table, KeyLists, testing::ValuesIn(tableRows()),
                         [](const auto &row) { return row.param.name; });

TEST(KeyList, TheTableIsThere)
{
    EXPECT_GT(tableRows().size(), 10u);
}

// A paste refused names what it leaves as it was: the list, not the tree.
TEST(KeyList, ARefusedPasteKeepsTheList)
{
    KeyListReader list;
    list.Read("1 2\n3 x", false);
    try {
        KeysOfList(list, ListRefusal::PasteDropped);
        FAIL() << "no error";
    } catch (const InputError &error) {
        EXPECT_STREQ(error.what(), "Строка 2: «x»\u00a0— не число. Список не вставлен");
    }
}

// A long list is read once and told by its counts: every number read, the keys it gives.
TEST(KeyList, ALongListIsCutDownToItsKeys)
{
    std::string text;
    for (int i = 0; i < 200000; ++i)
        text += std::to_string(i % 1000 - 500) + (i % 7 ? " " : "\n");
    KeyListReader list;
    for (std::size_t from = 0; from < text.size(); from += 65536)
        list.Read(std::string_view(text).substr(from, 65536), from + 65536 < text.size());
    EXPECT_EQ(list.Numbers(), 200000u);
    EXPECT_EQ(list.Keys().size(), 197u);
    EXPECT_EQ(list.Keys().front(), -98);
    EXPECT_EQ(ShortenedListNote(list),
              "Длинный список сокращён до ключей, которые войдут в дерево: 197 из 200000 чисел");
    EXPECT_EQ(ReadKeyList(TreeFileText(list.Keys())), list.Keys()) << "the same tree";
}

// The fault ends the reading: nothing after it is read, however much follows.
TEST(KeyList, StopsAtItsFault)
{
    KeyListReader list;
    EXPECT_FALSE(list.Read("1 2 oops 3", true));
    EXPECT_FALSE(list.Read(" 4 5", false));
    EXPECT_EQ(list.Keys(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(list.Fault(), (KeyListFault{"oops", 1}));
}

// Byte 26 ends a list as it ends a tree file.
TEST(KeyList, EndOfTextByteEndsIt)
{
    EXPECT_EQ(ReadKeyList("1 2\x1a 3 x"), (std::vector<std::int32_t>{1, 2}));
}

} // namespace
