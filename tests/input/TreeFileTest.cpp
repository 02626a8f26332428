#include "TreeFile.h"

#include "InputError.h"
#include "TreeShape.h"
#include "UnprivilegedChild.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::string_literals;

// The lowest free file descriptor: it moves up when a descriptor is left open.
int lowestFreeDescriptor()
{
    const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    close(fd);
    return fd;
}

// A tree file read: the shape of the tree its keys give, or the message of the InputError the
// reading throws, "" when it succeeds.
struct Reading
{
    std::string shape;
    std::string error;
};

Reading readFile(const std::string &path)
{
    try {
        return {Shape(LiveTree(ReadTreeFile(path)).tree.Root.get()), ""};
    } catch (const InputError &error) {
        return {"", error.what()};
    }
}

// The keys of a whole text, read in one part.
TreeFileKeys keysOfText(std::string_view text)
{
    TreeFileKeys keys;
    ReadTreeFileText(text, false, keys);
    return keys;
}

class TreeFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "treefile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        freeDescriptor = lowestFreeDescriptor();
    }

    void TearDown() override
    {
        EXPECT_EQ(lowestFreeDescriptor(), freeDescriptor) << "a file was left open";
        std::filesystem::remove_all(folder);
    }

    std::string write(const std::string &bytes, const std::string &name = "tree.btf")
    {
        const std::filesystem::path path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::string pathOf(const std::string &name) const { return (folder / name).string(); }

    std::filesystem::path folder;
    int freeDescriptor = -1;
};

struct FileCase
{
    const char *name;
    std::string bytes;
    std::string shape; // the tree of the keys before the end or an invalid token, in pre-order
    std::string error; // "" when the file reads whole
};

class TreeFileContentTest : public TreeFileTest, public testing::WithParamInterface<FileCase>
{};

TEST_P(TreeFileContentTest, GivesTheKeysOrTheError)
{
    const Reading reading = readFile(write(GetParam().bytes));
    EXPECT_EQ(reading.error, GetParam().error);
    EXPECT_EQ(reading.shape, GetParam().error.empty() ? GetParam().shape : "");

    const TreeFileKeys keys = keysOfText(GetParam().bytes);
    EXPECT_EQ(Shape(LiveTree(keys.keys).tree.Root.get()), GetParam().shape);
    EXPECT_EQ(keys.invalid, !GetParam().error.empty());
}

const std::string FullTree = "50(30(20,40),70(60,80))";
const std::string Invalid = "Invalid numeric input";

const FileCase fileCases[] = {
    // Separators.
    {"Blanks", "50 30 70 20 40 60 80", FullTree, ""},
    {"OnePerLineLf", "50\n30\n70\n20\n40\n60\n80", FullTree, ""},
    {"OnePerLineCrLf", "50\r\n30\r\n70\r\n20\r\n40\r\n60\r\n80", FullTree, ""},
    {"Tabs", "50\t30\t70\t20\t40\t60\t80", FullTree, ""},
    {"RunsOfBlanks", "  50   30 \t 70\r\n\r\n20  40 60    80", FullTree, ""},
    {"OtherControlBytes",
     "50\x01"s + "30\x1f" + "70" + '\0' + "20\x0b" + "40\x07" + "60\x1b" + "80", FullTree, ""},
    {"LoneCr", "50\r30\r70", "50(30,70)", ""},
    // Order, duplicates and range.
    {"AscendingChain", "1 2 3 4 5", "1(.,2(.,3(.,4(.,5))))", ""},
    {"DescendingChain", "5 4 3 2 1", "5(4(3(2(1,.),.),.),.)", ""},
    {"DuplicateSkipped", "5 3 5 8", "5(3,8)", ""},
    {"OutOfRangeSkipped", "-99 -98 99 150 98", "-98(.,98)", ""},
    {"OnlyOutOfRange", "-99 99 150", "", ""},
    {"LargeNumbersSkipped", "2147483647 -2147483648 $7FFFFFFF 5", "5", ""},
    {"SignsAndLeadingZeros", "+7 007 -0", "7(0,.)", ""},
    {"HexForms", "$1F x1F 0x1F 0X1f", "31", ""},
    {"NegativeHex", "-$A", "-10", ""},
    {"HexAllOnesIsMinusOne", "$FFFFFFFF", "-1", ""},
    {"SingleKey", "42", "42", ""},
    // Tokens of at most 32 bytes.
    {"ThirtyTwoZerosThenTwelve", std::string(32, '0') + "12", "0(.,12)", ""},
    {"LongRunSplitBefore33rdByte", std::string(31, '0') + "12", "1(.,2)", ""},
    {"SignStartsSecondToken", std::string(32, '0') + "-5", "0(-5,.)", ""},
    {"LongWord", std::string(40, 'a'), "", Invalid},
    // End of the text.
    {"EmptyFile", "", "", ""},
    {"FinalLineBreakAddsNothing", "5 7\r\n", "5(.,7)", ""},
    {"OneEmptyLine", "\r\n", "", ""},
    {"OnlyBlanks", "   \t ", "", ""},
    {"CtrlZAfterNumber", "5 7\x1a"s + "9", "5(.,7)", ""},
    {"CtrlZHidesInvalidRest", "5\x1a"s + "abc", "5", ""},
    {"CtrlZFirst", "\x1a"s + "5", "", ""},
    // Invalid tokens stop the reading: the keys before them are not a tree file's keys.
    {"WordAfterKey", "5 abc 7", "5", Invalid},
    {"DecimalAboveRange", "5 2147483648 7", "5", Invalid},
    {"NineHexDigits", "$100000000", "", Invalid},
    {"Commas", "1,2,3", "", Invalid},
    {"DecimalPoint", "12.5", "", Invalid},
    {"DoubleMinus", "--5", "", Invalid},
    {"SignWithoutDigits", "5 -", "5", Invalid},
    {"ByteOrderMark", "\xef\xbb\xbf"s + "5 7", "", Invalid},
    {"NonBreakingSpaceTouchingNumber", "5\xa0"s + "7", "", Invalid},
    {"DeleteIsNoSeparator", "5\x7f"s + "7", "", Invalid},
    {"NonBreakingSpaceAlone", "5 \xa0 7", "5", Invalid},
};

std::string rowName(const testing::TestParamInfo<FileCase> &row)
{
    return row.param.name;
}

INSTANTIATE_TEST_SUITE_P(Files, TreeFileContentTest, testing::ValuesIn(fileCases), rowName);

TEST_F(TreeFileTest, TokensAcrossReadsOfTheFile)
{
    // The file is read in blocks of 64 KiB: "12" stands across the first block's end, and a
    // run of 40 zeros and a 7 across the second's.
    const std::string text = std::string(65535, ' ') + "12 5" + std::string(65536 - 4 - 20, '\n') +
                             std::string(40, '0') + "7" + std::string(70000, '\n');
    EXPECT_EQ(readFile(write(text)).shape, "12(5(0,7),.)");
}

// Files that cannot be opened, made for real.
TEST_F(TreeFileTest, FailedOpen)
{
    write("5", "file.btf");
    std::filesystem::create_directory(folder / "folder.btf");
    ASSERT_EQ(mkfifo(pathOf("fifo.btf").c_str(), 0600), 0);

    const struct
    {
        const char *name;
        std::string path;
        std::string error;
    } cases[] = {
        {"missing file", pathOf("missing.btf"), "File not found"},
        {"missing folder", pathOf("missing/tree.btf"), "Invalid filename"},
        {"file as folder", pathOf("file.btf/tree.btf"), "Invalid filename"},
        {"folder", pathOf("folder.btf"), "I/O error 21"},
        {"FIFO", pathOf("fifo.btf"), "I/O error 6"},
        {"device", "/dev/zero", "I/O error 6"},
    };
    alarm(30); // an open that waits for a FIFO's writer ends the test here
    for (const auto &row : cases)
        EXPECT_EQ(readFile(row.path).error, row.error) << row.name;
    alarm(0);
}

// A file the user may not read, in a folder the user may enter: tried as a user who is not
// root, since root may read it.
TEST_F(TreeFileTest, AccessDenied)
{
    const std::string path = write("5");
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    // Exit code: 0 for the expected message, 1 for another one, 2 when the load succeeded.
    EXPECT_EQ(RunAsUnprivilegedUser([&] {
                  const std::string error = readFile(path).error;
                  return error == "File access denied" ? 0 : error.empty() ? 2 : 1;
              }),
              0);
}

TEST_F(TreeFileTest, TooManyOpenFiles)
{
    const std::string path = write("5");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Exit code: 0 for the expected message, 1 for another one, 2 when the load succeeded.
        const rlimit limit{16, 16};
        setrlimit(RLIMIT_NOFILE, &limit);
        while (open("/dev/null", O_RDONLY) >= 0) {
        }
        const std::string error = readFile(path).error;
        _exit(error == "Too many open files" ? 0 : error.empty() ? 2 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(FileErrorMessage, NamesTheFailure)
{
    const std::string existingFolder = std::filesystem::temp_directory_path().string();
    const std::string missingFolder = existingFolder + "/no-such-folder-of-kronolis";
    const struct
    {
        int err;
        std::string path;
        std::string message;
    } cases[] = {
        {ENOENT, existingFolder + "/tree.btf", "File not found"},
        {ENOENT, "tree.btf", "File not found"},
        {ENOENT, missingFolder + "/tree.btf", "Invalid filename"},
        {ENOTDIR, existingFolder + "/tree.btf", "Invalid filename"},
        {EMFILE, "tree.btf", "Too many open files"},
        {ENFILE, "tree.btf", "Too many open files"},
        {EACCES, "tree.btf", "File access denied"},
        {EPERM, "tree.btf", "File access denied"},
        {EISDIR, "tree.btf", "I/O error 21"},
        {EIO, "tree.btf", "I/O error 5"},
        {ENXIO, "tree.btf", "I/O error 6"},
        {ENAMETOOLONG, "tree.btf", "I/O error 36"},
    };
    for (const auto &row : cases)
        EXPECT_EQ(FileErrorMessage(row.err, row.path), row.message) << row.err << " " << row.path;
}

} // namespace
