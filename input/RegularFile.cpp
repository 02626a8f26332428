#include "RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why a file of this kind cannot be read as a text file; 0 for a regular file.
int refusal(mode_t mode)
{
    if (S_ISREG(mode))
        return 0;
    if (S_ISDIR(mode))
        return EISDIR;
    return ENXIO;
}

} // namespace

RegularFile::RegularFile(const std::string &path)
{
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; O_NOCTTY keeps a
    // terminal from becoming ours.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        openErrno = errno;
        return;
    }
    struct stat status
    {};
    if (::fstat(fd, &status) != 0)
        openErrno = errno;
    else
        openErrno = refusal(status.st_mode);
    if (openErrno == 0) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0)
            openErrno = errno;
    }
    if (openErrno != 0) {
        ::close(fd);
        fd = -1;
    }
}

RegularFile::~RegularFile()
{
    if (fd >= 0)
        ::close(fd);
}

std::ptrdiff_t RegularFile::read(std::span<char> buffer, int &readError)
{
    for (;;) {
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        if (count >= 0)
            return count;
        if (errno != EINTR) {
            readError = errno;
            return -1;
        }
    }
}

int RegularFile::close()
{
    // Linux releases the descriptor even when close() fails, so it is never retried.
    const int result = ::close(fd);
    fd = -1;
    return result == 0 ? 0 : errno;
}
