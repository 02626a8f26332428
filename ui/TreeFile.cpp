#include "TreeFile.h"

#include "InputError.h"
#include "NumberText.h"
#include "RegularFile.h"
#include "SearchTree.h"
#include "StepHistory.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

constexpr unsigned char EndOfText = 26;
constexpr std::size_t MaxTokenLength = 32;

bool folderExists(const std::string &path)
{
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code ignored;
    return std::filesystem::is_directory(folder, ignored);
}

// Cuts the text into tokens and inserts their keys.
class TokenReader
{
public:
    explicit TokenReader(SearchTree &tree) : Tree(tree) {}

    // Takes the next bytes of the file; false once the end of the text has been met.
    bool take(std::string_view bytes)
    {
        // The token's length in a local: stores into the token's chars could otherwise
        // change the member as far as the compiler knows, and it would reload it per byte.
        std::size_t n = length;
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte > ' ') {
                token[n++] = c;
                if (n < MaxTokenLength)
                    continue;
            } else if (n == 0) {
                if (byte == EndOfText)
                    return false;
                continue;
            }
            length = n;
            finishToken();
            n = 0;
            if (byte == EndOfText)
                return false;
        }
        length = n;
        return true;
    }

    void finishToken()
    {
        if (length == 0)
            return;
        const std::optional<std::int32_t> number =
            NumberFromText(std::string_view(token.data(), length));
        if (!number)
            throw InputError("Invalid numeric input");
        length = 0;
        if (*number <= -99 || *number >= 99)
            return;
        // A key already in the tree changes nothing but the duplicate message, so the
        // insertion's walk down the tree is needed only for a new key.
        bool &present = inTree[static_cast<std::size_t>(*number + 98)];
        if (!present) {
            present = true;
            Tree.InsertKey(Tree.Root, *number);
        } else if (!duplicateSeen) {
            duplicateSeen = true;
            Tree.ResultMessage = Messages::Duplicate;
        }
    }

private:
    SearchTree &Tree;
    std::array<char, MaxTokenLength> token;
    std::size_t length = 0;
    std::array<bool, 197> inTree{}; // keys -98..98 inserted by this load
    bool duplicateSeen = false;
};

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
        if (count == 0) {
            reader.finishToken();
            break;
        }
        if (!reader.take(std::string_view(buffer.data(), static_cast<std::size_t>(count))))
            break;
    }
    if (const int err = file.close())
        throw InputError(FileErrorMessage(err, path));
}
