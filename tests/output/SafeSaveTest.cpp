/*
 * Checks SaveFile on real files: it returns 0 or an error code, creates or replaces the file, and
 * must leave no stray file behind. The fixture gives each test a temporary folder of its own, and
 * the tests look at the bytes at the path and at the folder's entries. Failures come from
 * unsuitable paths, from a write function passed in, and from a child process without root's
 * rights.
 */
#include "SafeSave.h"

#include "UnprivilegedChild.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Reads in binary, so the bytes arrive unchanged. A file that can't be opened gives an empty text,
// the same as an empty file.
std::string contents(const fs::path &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class SafeSave : public testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable string and holds
        // the real path afterwards.
        std::string pattern = (fs::temp_directory_path() / "safesave-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        // A test may have taken away the owner's right to write here, and without it the entries
        // could not be removed.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }

    // The unnamed stream closes at the end of its statement, so the bytes are in the file before
    // the path is returned.
    fs::path write(const std::string &name, const std::string &bytes)
    {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    }

    // Nothing but the named entries is left in the folder: no temporary file of a save.
    ::testing::AssertionResult holdsOnly(std::initializer_list<const char *> names) const
    {
        std::size_t count = 0;
        for (const auto &entry : fs::directory_iterator(folder)) {
            ++count;
            const std::string name = entry.path().filename().string();
            if (std::find_if(names.begin(), names.end(),
                             [&](const char *n) { return name == n; }) == names.end())
                return ::testing::AssertionFailure() << "left in the folder: " << name;
        }
        // The loop finds entries that are not expected; the count finds expected ones that are
        // missing.
        if (count != names.size())
            return ::testing::AssertionFailure() << count << " entries";
        return ::testing::AssertionSuccess();
    }

    fs::path folder;
};

TEST_F(SafeSave, WritesANewFileAndReplacesAnOldOneKeepingItsMode)
{
    const fs::path tree = folder / "tree.btf";
    EXPECT_EQ(SaveFile(tree.string(), "50 30 70\n"), 0);
    EXPECT_EQ(contents(tree), "50 30 70\n");
    EXPECT_EQ(SaveFile(tree.string(), ""), 0) << "an empty tree saves an empty file";
    EXPECT_EQ(contents(tree), "");

    // 0640 differs from the usual 0644 of a new file, so a replacement that lost the old mode
    // would show.
    chmod(tree.c_str(), 0640);
    EXPECT_EQ(SaveFile(tree.string(), "5\n"), 0);
    EXPECT_EQ(contents(tree), "5\n");
    struct stat status
    {};
    stat(tree.c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_TRUE(holdsOnly({"tree.btf"}));
}

TEST_F(SafeSave, SavesThroughASymbolicLinkAndKeepsTheLink)
{
    const fs::path real = write("real.btf", "old");
    fs::create_symlink(real, folder / "link.btf");
    EXPECT_EQ(SaveFile((folder / "link.btf").string(), "new"), 0);
    // Renaming a new file over the link itself would leave a plain file here and the old bytes in
    // the target.
    EXPECT_TRUE(fs::is_symlink(folder / "link.btf"));
    EXPECT_EQ(contents(real), "new");
}

// Each failure leaves what stood at the path as it was, and no file of the save behind.
TEST_F(SafeSave, FailuresLeaveTheOldFileWhole)
{
    const fs::path old = write("tree.btf", "50 30 70\n");
    fs::create_directory(folder / "folder.btf");
    // The link leads to a device, so the save must refuse it for its kind and leave the link
    // alone.
    fs::create_symlink("/dev/full", folder / "full.btf");

    EXPECT_EQ(SaveFile((folder / "folder.btf").string(), "5"), EISDIR);
    EXPECT_TRUE(fs::is_directory(folder / "folder.btf"));

    EXPECT_EQ(SaveFile((folder / "full.btf").string(), "5"), NotARegularFile);
    EXPECT_EQ(fs::read_symlink(folder / "full.btf"), "/dev/full");

    // 300 characters are more than the 255 bytes common file systems allow in a name.
    EXPECT_EQ(SaveFile((folder / std::string(300, 'a')).string(), "5"), ENAMETOOLONG);
    EXPECT_EQ(SaveFile((folder / "missing" / "tree.btf").string(), "5"), ENOENT);

    // A disk that fills up in the middle of the file.
    std::size_t written = 0;
    // The first call takes at most 4 bytes and the next reports a full disk, so the save meets a
    // short write and then an error with part of the data already out.
    const WriteFunction fullDisk = [&](int fd, const void *bytes, std::size_t count) -> ssize_t {
        if (written >= 4) {
            errno = ENOSPC;
            return -1;
        }
        written += 4;
        return ::write(fd, bytes, std::min<std::size_t>(count, 4));
    };
    EXPECT_EQ(SaveFile(old.string(), std::string(1000, '7'), fullDisk), ENOSPC);
    EXPECT_EQ(contents(old), "50 30 70\n");
    EXPECT_TRUE(holdsOnly({"tree.btf", "folder.btf", "full.btf"}));
}

// A folder the user may not write to: tried as a user who is not root, since root may.
TEST_F(SafeSave, ReadOnlyFolderIsRefused)
{
    const fs::path old = write("tree.btf", "50 30 70\n");
    fs::permissions(folder, fs::perms::owner_all | fs::perms::others_all);
    // With the file itself writable by everyone, the folder's rights are what is left to cause the
    // refusal.
    chmod(old.c_str(), 0666);
    // Others may list and enter the folder but not add, rename or remove entries in it.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    // Exit code: 0 for the expected refusal, 1 for another error, 2 when the save succeeded.
    EXPECT_EQ(RunAsUnprivilegedUser([&] {
                  // The save runs in a child process, so its outcome comes back as an exit code
                  // and is checked out here.
                  const int err = SaveFile(old.string(), "5");
                  return err == EACCES ? 0 : err == 0 ? 2 : 1;
              }),
              0);
    EXPECT_EQ(contents(old), "50 30 70\n");
    EXPECT_TRUE(holdsOnly({"tree.btf"}));
}

} // namespace
