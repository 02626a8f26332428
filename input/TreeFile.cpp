/*
 * Reads the keys of a tree file, writes keys back as such text, and words the file errors.
 * ReadTreeFile passes blocks to ReadTreeFileText, which scans out the tokens and hands each to
 * ReadTreeFileToken. One TreeFileKeys goes through all the blocks and carries the keys, the marks
 * of those seen and the `ended` and `invalid` flags. KeysOfTreeFile comes last, as only there does
 * `invalid` become an exception.
 */
#include "TreeFile.h"

#include "InputError.h"
#include "NumberText.h"
#include "RegularFile.h"
#include "TokenScan.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

// A tree file's separators: every byte up to the space but byte 26. A lambda, which the
// scanner's loop inlines (a function pointer costs the 64 MiB read a tenth more).
constexpr auto separatorAt = [](std::string_view text, std::size_t pos) {
    const char c = text[pos];
    return Separator{static_cast<unsigned char>(c) <= ' ' && c != EndOfText ? 1u : 0u, false};
};

// The file errors the desktop and the page both tell, in the program's words.
constexpr const char *FileNotFound = "File not found";
constexpr const char *AccessDenied = "File access denied";
constexpr const char *IoError = "I/O error";

bool folderExists(const std::string &path)
{
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent path; it is looked up in the current folder.
    if (folder.empty())
        folder = ".";
    std::error_code ignored;
    return std::filesystem::is_directory(folder, ignored);
}

} // namespace

bool ReadTreeFileToken(std::string_view token, TreeFileKeys &into)
{
    const std::optional<std::int32_t> number = NumberFromText(token);
    if (!number)
        return false;
    if (*number < LeastFileKey || *number > GreatestFileKey)
        return true;
    // The offset turns a key into an index from 0: with a least key of -98, key 30 uses slot 128.
    // The range check above keeps the index from going negative.
    if (bool &seen = into.seen[std::size_t(*number - LeastFileKey)]; !seen) {
        seen = true;
        into.keys.push_back(*number);
    }
    return true;
}

std::size_t ReadTreeFileText(std::string_view text, bool more, TreeFileKeys &into)
{
    std::size_t lines = 0;
    return ScanTokens(text, more, into.ended, lines, separatorAt, [&](std::string_view token) {
        // Returning false makes the scanner set `ended`, so no later token can overwrite
        // `invalid`.
        into.invalid = !ReadTreeFileToken(token, into);
        return !into.invalid;
    });
}

std::vector<std::int32_t> ReadTreeFile(const std::string &path)
{
    RegularFile file(path);
    if (const int err = file.openError())
        throw InputError(FileErrorMessage(err, path));

    TreeFileKeys keys;
    std::string text; // the bytes of a token left open by the last block, then the next block
    std::array<char, 64 * 1024> buffer;
    while (!keys.ended) {
        int err = 0;
        const std::ptrdiff_t count = file.read(buffer, err);
        if (count < 0)
            throw InputError(FileErrorMessage(err, path));
        text.append(buffer.data(), std::size_t(count));
        // Drops only what was scanned. If one block ends in "-1" and the next starts with "5 ",
        // the "-1" stays and is read as -15. The empty read at the end of the file passes `more`
        // as false, which releases a last token that no separator follows.
        text.erase(0, ReadTreeFileText(text, count > 0, keys));
        if (count == 0)
            break;
    }
    if (const int err = file.close())
        throw InputError(FileErrorMessage(err, path));
    return KeysOfTreeFile(std::move(keys));
}

std::vector<std::int32_t> KeysOfTreeFile(TreeFileKeys &&read)
{
    if (read.invalid)
        throw InputError("Invalid numeric input");
    return std::move(read.keys);
}

std::string TreeFileText(const std::vector<std::int32_t> &keys)
{
    std::string text;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        text += std::to_string(keys[i]);
        // Ten keys to a line, and a line end after the last: 12 keys give lines of 10 and 2. An
        // empty list gives an empty text.
        text += (i % 10 == 9 || i + 1 == keys.size()) ? '\n' : ' ';
    }
    return text;
}

std::vector<std::int32_t> KeysBeyondTreeFile(const std::vector<std::int32_t> &keys)
{
    std::vector<std::int32_t> beyond;
    for (const std::int32_t key : keys)
        if (key < LeastFileKey || key > GreatestFileKey)
            beyond.push_back(key);
    std::sort(beyond.begin(), beyond.end());
    return beyond;
}

std::string FileErrorMessage(int err, const std::string &path)
{
    switch (err) {
    case ENOENT:
        // ENOENT is reported for a missing file and for a missing folder alike, so the folder is
        // looked up to tell them apart.
        return folderExists(path) ? FileNotFound : "Invalid filename";
    case ENOTDIR:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
        return AccessDenied;
    default:
        // The brackets make a std::string first, as two C strings cannot be added; error 5 gives
        // "I/O error 5".
        return IoError + (" " + std::to_string(err));
    }
}

std::string BrowserFileErrorMessage(std::string_view errorName)
{
    if (errorName == "NotFoundError")
        return FileNotFound;
    if (errorName == "SecurityError")
        return AccessDenied;
    return IoError;
}
