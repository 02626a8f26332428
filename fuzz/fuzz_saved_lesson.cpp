// Reads any bytes as a web page saved with a lesson in it, as a page from anywhere may be:
// the lesson it holds is found or none is, and a page given a lesson holds that lesson after.

#include "InputError.h"
#include "LessonLink.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view page(reinterpret_cast<const char *>(data), size);
    (void)SavedLessonOf(page);
    std::string saved;
    try {
        saved = PageWithLesson(page, "tree=50,30,70&op=find&key=30");
    } catch (const InputError &) {
        return 0; // not a page that holds a lesson
    }
    if (SavedLessonOf(saved) != "tree=50,30,70&op=find&key=30") {
        std::fprintf(stderr, "the page saved with a lesson does not hold it\n");
        std::abort();
    }
    return 0;
}
