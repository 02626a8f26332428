#pragma once

#include <cstddef>
#include <span>
#include <string>

// A regular file opened for reading. Anything else (a folder, a FIFO, a socket, a device) is
// refused at once, without blocking: a folder with EISDIR, every other kind with ENXIO.
// The file is closed when the object goes, if close() was not called before.
class RegularFile
{
public:
    explicit RegularFile(const std::string &path);
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    // 0 when the file is open, otherwise the errno value of the failed open.
    int openError() const { return openErrno; }

    // Reads the next bytes into the buffer and returns their count: 0 at the end of the file,
    // -1 on a failure, whose errno value then is in readError.
    std::ptrdiff_t read(std::span<char> buffer, int &readError);

    // Closes the file: 0, or the errno value of the failure. The file counts as closed either way.
    int close();

private:
    int fd = -1;
    int openErrno = 0;
};
