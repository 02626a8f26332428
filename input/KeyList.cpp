#include "KeyList.h"

#include "InputError.h"
#include "TreeFile.h"

#include <algorithm>
#include <string>

std::vector<std::int32_t> ReadKeyList(std::string_view text)
{
    // A comma separates keys as a blank does; everything else is a tree file's text.
    std::string fileText(text);
    std::replace(fileText.begin(), fileText.end(), ',', ' ');
    TreeFileKeys keys;
    ReadTreeFileText(fileText, false, keys);
    if (keys.invalid)
        throw InputError("Invalid numeric input");
    return std::move(keys.keys);
}
