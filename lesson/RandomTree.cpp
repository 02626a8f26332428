/*
 * Makes the keys of a random tree, where the order of the list decides the tree's shape.
 * RandomTreeKeys shuffles the pool of allowed keys with SeededNumbers and keeps the first count of
 * them; for shapes other than the random order it then sorts them and lays them out anew. One seed
 * and count therefore give the same set of keys in whichever shape.
 */
#include "RandomTree.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>

std::span<const TreeShapeRow> TreeShapes()
{
    // Static, so that the span returned stays valid after the call.
    static constexpr std::array rows{
        TreeShapeRow{TreeShape::RandomOrder,
                     QT_TRANSLATE_NOOP("RandomTree", "Случайный порядок ключей")},
        TreeShapeRow{TreeShape::Balanced, QT_TRANSLATE_NOOP("RandomTree", "Сбалансированное")},
        TreeShapeRow{TreeShape::LeftChain, QT_TRANSLATE_NOOP("RandomTree", "Цепочка влево")},
        TreeShapeRow{TreeShape::RightChain, QT_TRANSLATE_NOOP("RandomTree", "Цепочка вправо")},
        TreeShapeRow{TreeShape::Zigzag, QT_TRANSLATE_NOOP("RandomTree", "Зигзаг")},
    };
    return rows;
}

std::uint64_t SeededNumbers::Next()
{
    state += 0x9E3779B97F4A7C15u;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

std::uint32_t SeededNumbers::Below(std::uint32_t bound)
{
    // bound must be above 0, as a remainder by 0 is undefined.
    return std::uint32_t(Next() % bound);
}

namespace {

// The sorted keys, the middle of each range first (the lower middle of an even range).
void middleFirst(const std::vector<std::int32_t> &sorted, std::size_t from, std::size_t to,
                 std::vector<std::int32_t> &order)
{
    if (from >= to)
        return;
    // For the keys 1 2 3 4 the middle index is 0 + 3 / 2 = 1, and the whole order comes out as 2 1
    // 3 4.
    const std::size_t middle = from + (to - from - 1) / 2;
    order.push_back(sorted[middle]);
    middleFirst(sorted, from, middle, order);
    middleFirst(sorted, middle + 1, to, order);
}

} // namespace

std::vector<std::int32_t> RandomTreeKeys(int count, TreeShape shape, std::uint32_t seed)
{
    if (count < 1 || count > MaxRandomKeys)
        throw std::invalid_argument("a random tree holds 1 to 197 keys");
    if (seed > MaxSeed)
        throw std::invalid_argument("a seed has at most six digits");
    std::vector<std::int32_t> pool(MaxRandomKeys);
    std::iota(pool.begin(), pool.end(), LeastFileKey);
    SeededNumbers numbers(seed);
    // Step i swaps only positions from i on, so those before it are settled and the shuffle can
    // stop at count. The bound is at least 1, since count is no greater than the pool.
    for (std::size_t i = 0; i < std::size_t(count); ++i)
        std::swap(pool[i], pool[i + numbers.Below(std::uint32_t(pool.size() - i))]);
    pool.resize(std::size_t(count));
    if (shape == TreeShape::RandomOrder)
        return pool;

    std::sort(pool.begin(), pool.end());
    std::vector<std::int32_t> order;
    order.reserve(pool.size());
    switch (shape) {
    case TreeShape::Balanced:
        middleFirst(pool, 0, pool.size(), order);
        break;
    case TreeShape::LeftChain:
        order.assign(pool.rbegin(), pool.rend());
        break;
    case TreeShape::Zigzag:
        // Five keys 1 to 5 give 1 5 2 4 3. The inner test keeps the middle key of an odd count
        // from being taken twice.
        for (std::size_t low = 0, high = pool.size(); low < high;) {
            order.push_back(pool[low++]);
            if (low < high)
                order.push_back(pool[--high]);
        }
        break;
    case TreeShape::RightChain:
    case TreeShape::RandomOrder:
        order = pool;
        break;
    }
    return order;
}
