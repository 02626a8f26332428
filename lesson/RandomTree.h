#pragma once

#include "TextMarks.h"
#include "TreeFile.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Trees made at random from a seed. The generator is the program's own, defined here to the
// bit, so that a seed gives the same tree on every machine and with every C++ library, in the
// window and on the web page alike.

// How the chosen keys are put into the tree.
enum class TreeShape : std::uint8_t
{
    RandomOrder, // in the random order they were drawn: an ordinary search tree
    Balanced,    // the middle key first on each range: as low as the keys allow
    LeftChain,   // descending: each node the left child of the one before
    RightChain,  // ascending: each node the right child of the one before
    Zigzag,      // smallest, greatest, next smallest, next greatest...: a path turning each step
};

struct TreeShapeRow
{
    TreeShape shape;
    const char *caption; // context "RandomTree"
};

// Every shape, in the order the dialog offers them.
std::span<const TreeShapeRow> TreeShapes();

// A tree file's keys are the keys a random tree draws from, so that it saves whole.
inline constexpr int MaxRandomKeys = GreatestFileKey - LeastFileKey + 1;
// Seeds are at most six digits, to read out or copy easily.
inline constexpr std::uint32_t MaxSeed = 999999;

// «Случайное дерево…» as chosen last: at first 15 keys in random order, the seed drawn when the
// dialog first opens (none yet before). Every seed, 0 included, is one a user may choose.
struct RandomTreeChoice
{
    static constexpr int UsualCount = 15;
    int count = UsualCount;
    TreeShape shape = TreeShape::RandomOrder;
    std::optional<std::uint32_t> seed;
};

// SplitMix64: a 64-bit counter advanced by the golden ratio, each value mixed by two
// multiplications. Its sequence for a seed is fixed by these few lines alone.
class SeededNumbers
{
public:
    explicit SeededNumbers(std::uint64_t seed) : state(seed) {}
    std::uint64_t Next();
    // A number in 0..bound-1: the remainder of the next value (bound is far below 2^64, so
    // every remainder is as likely as the next to within 2^-56).
    std::uint32_t Below(std::uint32_t bound);

private:
    std::uint64_t state;
};

// The keys of a random tree, in the order to insert them: `count` keys (1..MaxRandomKeys)
// drawn without repeats from LeastFileKey..GreatestFileKey by a Fisher-Yates shuffle of that
// range in ascending order (position i swapped with i + Below(range - i)), put in the order of
// the shape. Throws std::invalid_argument for a count or seed out of range.
std::vector<std::int32_t> RandomTreeKeys(int count, TreeShape shape, std::uint32_t seed);
