// Reads any bytes as a lesson link's fragment, as an address typed or pasted anywhere gives
// it. A link is either refused with a message or read into a lesson that opens; the link of
// that lesson reads back to itself, so what the page writes into its address it can open again.

#include "InputError.h"
#include "Lesson.h"
#include "LessonLink.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const char *what, const std::string &link)
{
    std::fprintf(stderr, "%s: %s\n", what, link.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view fragment(reinterpret_cast<const char *>(data), size);
    LessonLink link;
    try {
        link = ReadLessonLink(fragment);
    } catch (const InputError &refused) {
        if (RefusedLinkMessage(refused.what(), LinkOpened::WithThePage).empty())
            fail("a refusal without a message", std::string(fragment));
        return 0;
    }
    Lesson lesson;
    lesson.OpenLink(link);
    const std::optional<LessonLink> shown = LinkOf(lesson, LinkStart::StepShown);
    if (!shown)
        return 0;
    const std::string written = LessonLinkText(*shown);
    try {
        if (LessonLinkText(ReadLessonLink(written)) != written)
            fail("the lesson's link reads back to another", written);
    } catch (const InputError &) {
        fail("the lesson's own link is refused", written);
    }
    return 0;
}
