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

bool isSeparator(unsigned char byte)
{
    return byte <= ' ' && byte != EndOfText;
}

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
        for (char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte == EndOfText) {
                finishToken();
                return false;
            }
            if (isSeparator(byte)) {
                finishToken();
                continue;
            }
            token += c;
            if (token.size() == MaxTokenLength)
                finishToken();
        }
        return true;
    }

    void finishToken()
    {
        if (token.empty())
            return;
        const std::optional<std::int32_t> number = NumberFromText(token);
        if (!number)
            throw InputError("Invalid numeric input");
        token.clear();
        if (*number > -99 && *number < 99)
            Tree.InsertKey(Tree.Root, *number);
    }

private:
    SearchTree &Tree;
    std::string token;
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
