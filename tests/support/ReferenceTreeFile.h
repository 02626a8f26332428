#pragma once

#include "NumberText.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// A second, plain reading of the text of a tree file, for comparison with the program's
// reader: cut at byte 26, split at bytes up to the space, runs cut into 32-byte tokens, every
// token read by NumberFromText.
struct ReferenceTreeFile
{
    std::vector<int> keys; // in file order, before any invalid token
    bool invalid = false;
};

inline ReferenceTreeFile ReadReferenceTreeFile(std::string_view bytes)
{
    bytes = bytes.substr(0, bytes.find('\x1a'));
    ReferenceTreeFile expected;
    const auto isSeparator = [&](std::size_t at) {
        return static_cast<unsigned char>(bytes[at]) <= 32;
    };
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if (isSeparator(pos)) {
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < bytes.size() && !isSeparator(end))
            ++end;
        for (std::string_view run = bytes.substr(pos, end - pos); !run.empty();
             run.remove_prefix(std::min<std::size_t>(run.size(), 32))) {
            const std::optional<std::int32_t> number = NumberFromText(run.substr(0, 32));
            if (!number) {
                expected.invalid = true;
                return expected;
            }
            if (*number >= -98 && *number <= 98)
                expected.keys.push_back(*number);
        }
        pos = end;
    }
    return expected;
}

// The keys of a tree file as a tree takes them: each where it first appears.
inline std::vector<std::int32_t> FirstAppearances(const std::vector<int> &keys)
{
    std::vector<std::int32_t> first;
    for (const int key : keys)
        if (std::find(first.begin(), first.end(), key) == first.end())
            first.push_back(key);
    return first;
}
