/*
 * Splices text into a page by exact string search, without parsing the HTML, and keeps both tags
 * of the element.
 */
#include "PageElement.h"

std::optional<std::string> WithElementContents(std::string_view page, std::string_view id,
                                               std::string_view contents)
{
    const std::string start = R"(<script type="application/json" id=")" + std::string(id) + "\">";
    const std::size_t from = page.find(start);
    // A missing start tag passes npos on, so the one test below covers either tag missing.
    const std::size_t end =
        from == std::string_view::npos ? from : page.find("</script>", from + start.size());
    if (end == std::string_view::npos)
        return std::nullopt;
    std::string text(page.substr(0, from + start.size()));
    text += contents;
    text += page.substr(end);
    return text;
}
