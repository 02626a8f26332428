#pragma once

#include <optional>
#include <string>
#include <string_view>

// The web page keeps what is put into it when it is saved (a lesson, a course's series) in
// elements <script type="application/json" id="...">, one line of JSON each.

// The page's text with the contents of the element with the id replaced by `contents`; none
// when the page has no such element.
std::optional<std::string> WithElementContents(std::string_view page, std::string_view id,
                                               std::string_view contents);
