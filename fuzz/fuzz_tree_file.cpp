// Loads any bytes as a tree file. Afterwards the tree is a search tree of unique keys in -98..98,
// equal to the tree a second, plain reading of the bytes gives, the load failed only for an
// invalid token, it recorded no step, and no file descriptor was left open.

#include "InputError.h"
#include "ReferenceTreeFile.h"
#include "TreeFile.h"
#include "TreeShape.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// Memory-backed when possible: rewriting a file on disk thousands of times a second is slow.
std::filesystem::path scratchFolder()
{
    std::error_code ignored;
    if (std::filesystem::is_directory("/dev/shm", ignored))
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// The file the bytes are written to, one per fuzzing process, removed when the process ends.
struct ScratchFile
{
    std::string path =
        (scratchFolder() / ("kronolis-fuzz-" + std::to_string(getpid()) + ".btf")).string();
    ~ScratchFile()
    {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

const std::string &scratchFile()
{
    static const ScratchFile file;
    return file.path;
}

void writeFile(const std::string &path, std::string_view bytes)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        fail("cannot write the scratch file");
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = write(fd, bytes.data() + done, bytes.size() - done);
        if (count <= 0)
            fail("cannot write the scratch file");
        done += static_cast<std::size_t>(count);
    }
    close(fd);
}

int lowestFreeDescriptor()
{
    const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    close(fd);
    return fd;
}

// Keys strictly ascending in order, each in -98..98: a search tree of unique keys.
bool isSearchTree(const TNode *node, int &previous)
{
    if (!node)
        return true;
    if (!isSearchTree(node->Left.get(), previous))
        return false;
    if (node->Key <= previous || node->Key < -98 || node->Key > 98)
        return false;
    previous = node->Key;
    return isSearchTree(node->Right.get(), previous);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    writeFile(scratchFile(), bytes);

    LiveTree live({1000}); // a key no file gives: the load must clear it
    live.history.StartAfresh();
    const int freeDescriptor = lowestFreeDescriptor();
    std::string error;
    try {
        LoadTreeFile(scratchFile(), live.tree, live.history);
    } catch (const InputError &failure) {
        error = failure.what();
    }
    if (lowestFreeDescriptor() != freeDescriptor)
        fail("the load left a file open");

    // Reading a regular scratch file can only fail at an invalid token.
    const ReferenceTreeFile expected = ReadReferenceTreeFile(bytes);
    if (error != (expected.invalid ? "Invalid numeric input" : ""))
        fail("the load's error differs from the reference");
    int previous = -99;
    if (!isSearchTree(live.tree.Root.get(), previous))
        fail("the loaded tree is not a search tree of unique keys in -98..98");
    if (Shape(live.tree.Root.get()) != Shape(LiveTree(expected.keys).tree.Root.get()))
        fail("the loaded tree differs from the reference");
    if (live.history.StepCount() != 2)
        fail("the load recorded steps");
    return 0;
}
