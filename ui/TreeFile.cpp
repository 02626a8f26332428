/*
 * Reads a tree file in pieces of up to 64 KB, feeding them to one TokenReader that inserts the
 * keys, and turns errno values into the messages InputError carries. The reader outlives the
 * pieces, so a number split between two is still read whole.
 */
#include "TreeFile.h"

#include "InputError.h"
#include "RegularFile.h"
#include "SearchTree.h"
#include "StepHistory.h"
#include "TokenReader.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

bool folderExists(const std::string &path)
{
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare name such as tree.txt has an empty parent path, which stands for the current folder.
    if (folder.empty())
        folder = ".";
    std::error_code ignored;
    return std::filesystem::is_directory(folder, ignored);
}

} // namespace

std::string FileErrorMessage(int err, const std::string &path)
{
    switch (err) {
    case ENOENT:
        return folderExists(path) ? "File not found" : "Invalid filename";
    case ENOTDIR:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
        return "File access denied";
    default:
        return "I/O error " + std::to_string(err);
    }
}

void LoadTreeFile(const std::string &path, SearchTree &tree, StepHistory &history)
{
    RegularFile file(path);
    if (const int err = file.openError())
        throw InputError(FileErrorMessage(err, path));

    tree.ClearTree();
    StepHistory::Pause quiet(history);
    TokenReader reader(tree);
    std::array<char, 64 * 1024> buffer;
    for (;;) {
        int err = 0;
        const std::ptrdiff_t count = file.read(buffer, err);
        if (count < 0)
            throw InputError(FileErrorMessage(err, path));
        // At the end of the file a token may still be open, and finish() takes it.
        if (count == 0) {
            reader.finish();
            break;
        }
        // False means byte 26 was met; take() has then ended the last token itself.
        if (!reader.take(std::string_view(buffer.data(), static_cast<std::size_t>(count))))
            break;
    }
    if (const int err = file.close())
        throw InputError(FileErrorMessage(err, path));
}
