#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

// Saving a file so that a failure never leaves it half written: the bytes go to a new file in
// the target's folder, which is flushed to the disk and then renamed over the target. A save
// that fails at any point leaves the old file, if any, exactly as it was, and no new file.

// Why a save failed: an errno value, or NotARegularFile when the target exists and is neither
// a regular file nor a folder (a device, a FIFO, a socket), which a save never replaces.
inline constexpr int NotARegularFile = -1;

// How the bytes are written; tests replace it to fail as a full disk would.
using WriteFunction = std::function<ssize_t(int fd, const void *bytes, std::size_t count)>;

// Replaces the file at the path by the bytes. A symbolic link stays and its target is saved.
// Returns 0 when the file holds the bytes, otherwise why not: EISDIR for a folder in the way,
// NotARegularFile, or the errno value of the step that failed (EACCES, ENOSPC, ENAMETOOLONG...).
int SaveFile(const std::string &path, std::string_view bytes, const WriteFunction &write = {});
