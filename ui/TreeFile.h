#pragma once

#include <string>

class SearchTree;
class StepHistory;

// Replaces the live tree by the keys of the tree file at the path: opens the file (a failure
// leaves the tree untouched), clears the tree, then inserts every number of -98..98 in file
// order, skipping other numbers, with the history's recording paused. Throws InputError on a
// failure; the keys inserted before an invalid token or a read failure stay in the tree.
// The caller starts the history afresh after a successful load.
void LoadTreeFile(const std::string &path, SearchTree &tree, StepHistory &history);

// The message for a failed open, read or close with the errno value err of the file at path.
std::string FileErrorMessage(int err, const std::string &path);
