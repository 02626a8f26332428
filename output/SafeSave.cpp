#include "SafeSave.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes every byte, going on after interruptions; 0, or the errno value of the failure.
int writeAll(int fd, std::string_view bytes, const WriteFunction &write)
{
    while (!bytes.empty()) {
        const ssize_t count =
            write ? write(fd, bytes.data(), bytes.size()) : ::write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return count < 0 ? errno : EIO;
        bytes.remove_prefix(std::size_t(count));
    }
    return 0;
}

// The mode a new file gets: readable and writable as the user's file creation mask allows.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

int SaveFile(const std::string &path, std::string_view bytes, const WriteFunction &write)
{
    if (path.empty())
        return ENOENT;
    // What stands at the path now decides where the bytes go and which mode they keep.
    std::string target = path;
    mode_t mode = newFileMode();
    struct stat existing
    {};
    if (::stat(path.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode))
            return EISDIR;
        if (!S_ISREG(existing.st_mode))
            return NotARegularFile;
        mode = existing.st_mode & 07777;
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved))
            target = resolved; // a symbolic link's own target is replaced, the link stays
    } else if (errno != ENOENT) {
        return errno;
    }

    const std::string folder = folderOf(target);
    // A short hidden name of its own, so that a long target name still leaves room for it.
    std::string temporary = folder + "/.kronolis-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return errno == EEXIST ? EIO : errno;
    int err = ::fchmod(fd, mode) == 0 ? 0 : errno;
    if (err == 0)
        err = writeAll(fd, bytes, write);
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(temporary.c_str());
        return err;
    }
    // The rename itself reaches the disk with the folder.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return 0;
}
