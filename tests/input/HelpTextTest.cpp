/*
 * Checks how the bytes of a help text become lines of UTF-8, first in memory and then from files.
 * The table of byte strings drives HelpTextLines alone, covering line ends, byte 26 and the
 * Cyrillic code page. The file tests call ReadHelpText on entries made in a temporary folder that
 * each test gets anew, and add the byte limit and paths that are not readable files.
 */
#include "HelpText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct LinesCase
{
    const char *name;
    // A std::string rather than a C string, so that a row can hold a NUL byte; such a row needs
    // the s suffix to keep what follows the NUL.
    std::string bytes;
    Lines lines;
};

class HelpTextLinesTest : public testing::TestWithParam<LinesCase>
{};

TEST_P(HelpTextLinesTest, SplitsAndDecodes)
{
    EXPECT_EQ(HelpTextLines(GetParam().bytes), GetParam().lines);
}

using namespace std::string_literals;

// Byte 26 ends the whole text only as the first byte of a line; elsewhere it drops the rest of its
// line and reading goes on. A CR counts as a byte of the line even though it is dropped, so in
// CtrlZAfterCr the second line comes out empty and "three" is still read.
const LinesCase linesCases[] = {
    {"EmptyFile", "", {}},
    {"NoFinalLineEnd", "one\ntwo", {"one", "two"}},
    {"FinalLineEndAddsNoLine", "one\ntwo\n", {"one", "two"}},
    {"CrLfAndLfAlike", "one\r\ntwo\nthree\r\n", {"one", "two", "three"}},
    {"EmptyLinesKept", "\none\n\n\ntwo\n\n", {"", "one", "", "", "two", ""}},
    {"OnlyALineEnd", "\r\n", {""}},
    {"LoneCrInsideLineIsDropped", "ab\rcd\nef", {"abcd", "ef"}},
    {"LoneCrAtEndIsDropped", "ab\r", {"ab"}},
    {"CrCrLfEndsOneLine", "ab\r\r\ncd", {"ab", "cd"}},
    {"CtrlZAtLineStartEndsText", "one\n\x1atwo\nthree", {"one"}},
    {"CtrlZFirstByte", "\x1aone", {}},
    {"CtrlZInsideLineEndsThatLine", "one\x1a skipped\ntwo", {"one", "two"}},
    {"CtrlZInsideLastLine", "one\ntw\x1ao", {"one", "tw"}},
    {"CtrlZAfterCr", "one\n\r\x1atwo\nthree", {"one", "", "three"}},
    {"Cyrillic", "\xcf\xf0\xe8\xe2\xe5\xf2", {"Привет"}},
    {"CyrillicYoAndQuotes", "\xa8\xb8 \xab\xbb \xb9", {"Ёё «» №"}},
    {"UndefinedByteIsReplaced", "a\x98z", {"a\xEF\xBF\xBDz"}},
    {"ControlBytesAndNulKept", "a\tb\0c"s, {"a\tb\0c"s}},
};

std::string rowName(const testing::TestParamInfo<LinesCase> &row)
{
    return row.param.name;
}

INSTANTIATE_TEST_SUITE_P(Bytes, HelpTextLinesTest, testing::ValuesIn(linesCases), rowName);

class HelpTextFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X's in place, so it needs a writable string, which afterwards
        // holds the folder's real name.
        std::string pattern = (std::filesystem::temp_directory_path() / "helptext-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string write(const std::string &name, const std::string &bytes)
    {
        const std::filesystem::path path = folder / name;
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before its path is returned. Binary mode keeps CR and LF as given, and an existing
        // file is replaced.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::filesystem::path folder;
};

TEST_F(HelpTextFileTest, ReadsTheWholeFile)
{
    // Longer than one read of the file, with a line across the boundary between reads.
    const std::string longLine(70000, 'a');
    const std::string path =
        write("Readme.txt", "\xcf\xf0\xe8\xe2\xe5\xf2\r\n" + longLine + "\n\n");
    const HelpText text = ReadHelpText(path, 1 << 20);
    EXPECT_EQ(text.lines, (Lines{"Привет", longLine, ""}));
    EXPECT_FALSE(text.cut);
}

// Only the bytes up to the limit are read; the text is cut when more of it follows.
TEST_F(HelpTextFileTest, ReadsUpToTheLimit)
{
    // With a limit of 6, "ab\ncdefg\nh" is read as "ab\ncde", giving "ab" and "cde" with more to
    // follow. Byte 26 at a line start ends the text within the limit, so the bytes after it do not
    // count as cut. Literals are split after \x1a because the letters a to f would otherwise
    // continue the escape.
    const struct
    {
        const char *name;
        std::string bytes;
        Lines lines;
        bool cut;
    } rows[] = {
        {"shorter", "ab\ncd", {"ab", "cd"}, false},
        {"exactly the limit", "ab\ncde", {"ab", "cde"}, false},
        {"cut inside a line", "ab\ncdefg\nh", {"ab", "cde"}, true},
        {"cut after a line end", "abcde\nfg", {"abcde"}, true},
        {"text ended before the limit",
         "ab\n\x1a"
         "cdef",
         {"ab"},
         false},
        {"byte 26 inside a line",
         "a\x1a"
         "bcdefg",
         {"a"},
         true},
    };
    for (const auto &row : rows) {
        const HelpText text = ReadHelpText(write("Readme.txt", row.bytes), 6);
        EXPECT_EQ(text.lines, row.lines) << row.name;
        EXPECT_EQ(text.cut, row.cut) << row.name;
    }
}

TEST_F(HelpTextFileTest, MissingFileGivesNoLines)
{
    EXPECT_EQ(ReadHelpText((folder / "Readme.txt").string(), 1 << 20).lines, Lines{});
    EXPECT_EQ(ReadHelpText((folder / "missing" / "Readme.txt").string(), 1 << 20).lines, Lines{});
}

TEST_F(HelpTextFileTest, FolderGivesNoLines)
{
    // On POSIX systems a folder can be opened for reading and fails only when read, so a
    // successful open is not enough to go by.
    std::filesystem::create_directory(folder / "Readme.txt");
    EXPECT_EQ(ReadHelpText((folder / "Readme.txt").string(), 1 << 20).lines, Lines{});
}

TEST_F(HelpTextFileTest, FifoGivesNoLinesWithoutWaiting)
{
    const std::string path = (folder / "Readme.txt").string();
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here. The
    // assertion matters because a FIFO that was not made would pass as a missing file.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(ReadHelpText(path, 1 << 20).lines, Lines{});
}

} // namespace
