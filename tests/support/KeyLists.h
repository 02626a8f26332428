#pragma once

#include <algorithm>
#include <random>
#include <vector>

// Lists of keys that give trees of known shapes when inserted in their order.

// The keys from `from` to `to`, counting up or down: a chain to the right or to the left.
inline std::vector<int> KeyRange(int from, int to)
{
    std::vector<int> keys;
    const int step = from <= to ? 1 : -1;
    for (int k = from;; k += step) {
        keys.push_back(k);
        if (k == to)
            break;
    }
    return keys;
}

// A full tree of the given number of levels, keys 1 .. 2^levels - 1, level by level.
inline std::vector<int> FullTreeKeys(int levels)
{
    std::vector<int> keys;
    for (int level = 0; level < levels; ++level) {
        const int step = 1 << (levels - level);
        for (int k = step / 2; k < (1 << levels); k += step)
            keys.push_back(k);
    }
    return keys;
}

// `count` of the keys -99..99 in a random order of the seed.
inline std::vector<int> ShuffledKeys(unsigned seed, int count = 199)
{
    std::vector<int> keys = KeyRange(-99, 99);
    std::shuffle(keys.begin(), keys.end(), std::mt19937(seed));
    keys.resize(std::size_t(count));
    return keys;
}
