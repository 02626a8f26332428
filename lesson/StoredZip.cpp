/*
 * Builds a zip archive in memory in one pass over the entries. Each entry adds its header, name
 * and bytes to the archive and a matching record to a separate directory, which is appended after
 * the last entry and followed by the closing record. Sizes and offsets pass through fits32, so a
 * value too large throws instead of being cut short.
 */
#include "StoredZip.h"

#include <array>
#include <limits>
#include <stdexcept>

namespace {

constexpr std::uint16_t StoredMethod = 0;
constexpr std::uint16_t VersionNeeded = 10; // 1.0: stored entries
constexpr std::uint16_t Midnight = 0;
// The day takes bits 0 to 4, the month bits 5 to 8 and the year the bits above, which makes 32 + 1
// = 33. Month and day count from 1, so a plain 0 would be no date.
constexpr std::uint16_t FirstOf1980 = (0 << 9) | (1 << 5) | 1; // years since 1980, month, day

void put16(std::string &out, std::uint32_t value)
{
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
}

void put32(std::string &out, std::uint32_t value)
{
    // The low half goes first, whatever the machine's own byte order: 0x04034b50 is written as 50
    // 4B 03 04.
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

std::uint32_t fits32(std::size_t size)
{
    if (size > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("a zip archive without its 64-bit extensions holds at most 4 GiB");
    return std::uint32_t(size);
}

// The fields a local header and the central directory share, from "version needed" on.
void putEntryFields(std::string &out, const ZipEntry &entry, std::uint32_t crc)
{
    put16(out, VersionNeeded);
    put16(out, 0); // flags
    put16(out, StoredMethod);
    put16(out, Midnight);
    put16(out, FirstOf1980);
    put32(out, crc);
    put32(out, fits32(entry.bytes.size())); // compressed
    put32(out, fits32(entry.bytes.size())); // uncompressed
    // The cast loses nothing, because StoredZip checks the name's length before it calls this.
    put16(out, std::uint16_t(entry.name.size()));
    put16(out, 0); // extra field
}

} // namespace

std::uint32_t Crc32(std::string_view bytes)
{
    // Built once, on the first call. An entry is what eight single-bit steps make of one byte: 128
    // shifts down to 1 in seven steps, and the eighth turns it into 0xEDB88320.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ std::uint8_t(byte)) & 0xFF] ^ (crc >> 8);
    // The final inversion undoes the starting value when there are no bytes, so empty input gives
    // 0.
    return crc ^ 0xFFFFFFFFu;
}

std::string StoredZip(const std::vector<ZipEntry> &entries)
{
    if (entries.size() > 0xFFFF)
        throw std::length_error("a zip archive without its 64-bit extensions holds 65,535 entries");
    std::string archive;
    std::string directory;
    for (const ZipEntry &entry : entries) {
        if (entry.name.empty() || entry.name.size() > 0xFFFF)
            throw std::length_error("a zip entry's name is 1 to 65,535 bytes");
        const std::uint32_t crc = Crc32(entry.bytes);
        // Taken before the header is appended, since the directory must point at the header's
        // first byte. A first entry named "a" with 3 bytes takes 30 + 1 + 3, so the second starts
        // at 34.
        const std::uint32_t offset = fits32(archive.size());

        put32(archive, 0x04034b50); // local file header
        putEntryFields(archive, entry, crc);
        archive += entry.name;
        archive += entry.bytes;

        put32(directory, 0x02014b50);    // central directory header
        put16(directory, VersionNeeded); // version made by: MS-DOS attributes
        putEntryFields(directory, entry, crc);
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        put32(directory, offset);
        directory += entry.name;
    }
    // Must be read before the directory is appended, or it would point at the directory's end.
    const std::uint32_t directoryOffset = fits32(archive.size());
    archive += directory;
    put32(archive, 0x06054b50); // end of central directory
    put16(archive, 0);          // this disk
    put16(archive, 0);          // the directory's disk
    put16(archive, std::uint16_t(entries.size()));
    put16(archive, std::uint16_t(entries.size()));
    put32(archive, fits32(directory.size()));
    put32(archive, directoryOffset);
    put16(archive, 0); // comment
    // Called for its check alone: the finished archive must fit the limit too.
    fits32(archive.size());
    return archive;
}
