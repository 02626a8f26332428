// Reads any bytes as a tree file. The keys are unique, in -98..98, and those a second, plain
// reading of the bytes gives, each where it first appears; the reading failed only for an
// invalid token, and no file descriptor was left open.

#include "InputError.h"
#include "ReferenceTreeFile.h"
#include "TreeFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    writeFile(scratchFile(), bytes);

    const int freeDescriptor = lowestFreeDescriptor();
    std::vector<std::int32_t> keys;
    std::string error;
    try {
        keys = ReadTreeFile(scratchFile());
    } catch (const InputError &failure) {
        error = failure.what();
    }
    if (lowestFreeDescriptor() != freeDescriptor)
        fail("the reading left a file open");

    // Reading a regular scratch file can only fail at an invalid token.
    const ReferenceTreeFile expected = ReadReferenceTreeFile(bytes);
    if (error != (expected.invalid ? "Invalid numeric input" : ""))
        fail("the reading's error differs from the reference");
    if (expected.invalid)
        return 0;
    if (keys != FirstAppearances(expected.keys))
        fail("the keys differ from the reference");
    return 0;
}
