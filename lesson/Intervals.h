#pragma once

#include "Operation.h"
#include "SearchPath.h"
#include "StepMeaning.h"

#include <string>
#include <vector>

// The interval of keys each subtree on a step's way can hold, as the explanations and the
// picture give it.

// The places from the root's down to the one the step is about, in the step's tree, each
// with its interval; none when the operation shows no intervals or the step is about no place.
std::vector<PathPlace> PlacesOnTheWay(const OperationRow &row, const TNode *tree,
                                      const StepMeaning &meaning);

// "(30; 50)" in the user's language, with −∞ and +∞ for a side with no bound.
std::string IntervalText(const KeyInterval &interval);

// What the explanations say of the place: "Поддерево узла 30: ключи из интервала (−∞; 50)".
std::string PlaceIntervalText(const PathPlace &place);
