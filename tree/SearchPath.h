#pragma once

#include "TNode.h"

#include <cstdint>
#include <optional>
#include <vector>

// The open interval of keys that a place of a search tree can hold: the keys above `low` and
// below `high`. A side with no bound is infinite.
struct KeyInterval
{
    std::optional<std::int32_t> low;
    std::optional<std::int32_t> high;
    friend bool operator==(const KeyInterval &, const KeyInterval &) = default;
};

// A place that a search passes: a node, or the empty link where the search ends.
struct PathPlace
{
    std::int32_t key = NoKey;    // the node's key, NoKey for an empty place
    std::int32_t parent = NoKey; // the node above, NoKey for the root's place
    bool left = false;           // the place is its parent's left child
    KeyInterval interval;        // the keys its subtree can hold
    friend bool operator==(const PathPlace &, const PathPlace &) = default;
};

// The places a search for the key passes, from the root's down to the node holding the key
// or to the empty place where it would be; the last is that place. An empty tree gives its
// one empty place, with no bounds.
std::vector<PathPlace> SearchPath(const TNode *root, std::int32_t key);
