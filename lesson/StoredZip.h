#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A .zip archive whose entries are stored as they are (no compression): what a course site
// needs to import a package, written without a library. Every entry is dated 1980-01-01 00:00,
// so the same entries always give the same bytes.
struct ZipEntry
{
    std::string name; // the path inside the archive, "/" between folders
    std::string bytes;
};

// The CRC-32 of the bytes, as a zip archive records it (ISO-HDLC, polynomial 0xEDB88320).
std::uint32_t Crc32(std::string_view bytes);

// The archive of the entries, in their order. Throws std::length_error beyond what a zip
// archive without its 64-bit extensions holds (65,535 entries, 4 GiB).
std::string StoredZip(const std::vector<ZipEntry> &entries);
