// A tiny page core for trying the web build: one class with a few methods that the page calls
// through embind, written with the C++20 features the real core uses. It also reaches into the
// tree library, so a build of this page shows that the program's own C++ compiles to wasm.

#include "TNode.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

template <typename T>
concept KeyLike = std::integral<T> && sizeof(T) <= 4;

struct Range
{
    int first = 0;
    int last = 0;
};

// Keys from first to last inclusive, greatest first.
template <KeyLike Key>
std::vector<Key> Descending(Range range)
{
    std::vector<Key> keys;
    for (Key k = static_cast<Key>(range.last); k >= static_cast<Key>(range.first); --k)
        keys.push_back(k);
    return keys;
}

int Sum(std::span<const int> values)
{
    int sum = 0;
    for (int v : values)
        sum += v;
    return sum;
}

} // namespace

class Probe
{
public:
    explicit Probe(int base) : Base(base) {}

    int Add(int value) const { return Base + value; }

    // The number of bits needed for the value: std::bit_width from <bit>.
    int BitWidth(int value) const { return static_cast<int>(std::bit_width(static_cast<unsigned>(value))); }

    // "Кронолис, " and the name, or a note when the name starts with "!".
    std::string Greet(const std::string &name) const
    {
        const std::string_view view(name);
        if (view.starts_with("!"))
            return "без имени";
        return "Кронолис, " + name;
    }

    // The keys first..last inclusive, sorted ascending, handed to JS as an array of numbers.
    emscripten::val Keys(int first, int last) const
    {
        std::vector<int> keys = Descending<int>({.first = first, .last = last});
        std::sort(keys.begin(), keys.end());
        return emscripten::val::array(keys);
    }

    int SumKeys(int first, int last) const
    {
        const std::vector<int> keys = Descending<int>({.first = first, .last = last});
        return Sum(keys);
    }

    // The levels of a chain of `length` nodes built with the tree library's nodes.
    int ChainLevels(int length) const
    {
        PNode root;
        PNode *link = &root;
        for (int i = 0; i < length; ++i) {
            *link = std::make_unique<TNode>();
            (*link)->Key = i;
            link = &(*link)->Right;
        }
        const int levels = TreeLevels(root.get());
        // Release the chain from its end, so a long chain does not recurse deeply.
        std::vector<PNode> nodes;
        for (PNode node = std::move(root); node; node = std::move(nodes.back()->Right))
            nodes.push_back(std::move(node));
        return levels;
    }

    // Takes the mebibytes in one block, writes every byte and counts them back: more than the
    // 16 MiB the page starts with needs the memory to grow.
    int KeepMebibytes(int mebibytes) const
    {
        std::vector<std::uint8_t> block(static_cast<std::size_t>(mebibytes) << 20, 1);
        std::size_t sum = 0;
        for (std::uint8_t byte : block)
            sum += byte;
        return static_cast<int>(sum >> 20);
    }

private:
    int Base;
};

EMSCRIPTEN_BINDINGS(kronolis_probe)
{
    emscripten::class_<Probe>("Probe")
        .constructor<int>()
        .function("add", &Probe::Add)
        .function("bitWidth", &Probe::BitWidth)
        .function("greet", &Probe::Greet)
        .function("keys", &Probe::Keys)
        .function("sumKeys", &Probe::SumKeys)
        .function("chainLevels", &Probe::ChainLevels)
        .function("keepMebibytes", &Probe::KeepMebibytes);
}
