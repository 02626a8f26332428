/*
 * Builds a course package for a series of tasks and handles the progress text and score that go
 * with it. CoursePackage zips the results of CourseManifest and PageForCourse, each of which
 * checks the series' ranges before producing its text. SuspendData and ScoresOfSuspendData are a
 * writer and a strict reader of one format, so a change to either must be matched in the other.
 * SeriesPercent reduces the same scores to one number.
 */
#include "CoursePackage.h"

#include "InputError.h"
#include "PageElement.h"
#include "RandomTree.h"
#include "StoredZip.h"
#include "Texts.h"

#include <charconv>
#include <stdexcept>

namespace {

void check(const CourseSeries &series)
{
    // The seed is unsigned, so it needs only an upper limit.
    if (series.seed > MaxSeed || series.tasks < 1 || series.tasks > MostCourseTasks ||
        series.passMark < 0 || series.passMark > 100)
        throw std::invalid_argument("a course's series out of range");
}

// Characters are taken one at a time from the input, so the ampersand of an entity just written is
// not escaped again: "a<b" becomes "a&lt;b".
std::string escapedXml(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A whole number of at most `digits` digits, none for anything else.
std::optional<int> readCount(std::string_view text, std::size_t digits)
{
    int value = 0;
    // The test of the first character refuses a minus sign, which std::from_chars would accept for
    // an int. The length limit also keeps the value small.
    if (text.empty() || text.size() > digits || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the end of the text, otherwise "3a" would be read as 3.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::string CourseManifest(const CourseSeries &series, const std::string &title)
{
    check(series);
    // The pass mark is not part of the identifier: seed 42 with 10 tasks gives
    // "kronolis-series-42-10" whatever the mark.
    const std::string id =
        "kronolis-series-" + std::to_string(series.seed) + "-" + std::to_string(series.tasks);
    // The title is the one free text put into the XML, so it alone needs escaping.
    const std::string name = escapedXml(title);
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier=")" +
           id + R"(" version="1.0"
          xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"
          xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
          xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="kronolis-organization">
    <organization identifier="kronolis-organization">
      <title>)" +
           name + R"(</title>
      <item identifier="kronolis-item" identifierref="kronolis-page" isvisible="true">
        <title>)" +
           name + R"(</title>
        <adlcp:masteryscore>)" +
           std::to_string(series.passMark) + R"(</adlcp:masteryscore>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="kronolis-page" type="webcontent" adlcp:scormtype="sco" href=")" +
           CoursePageName + R"(">
      <file href=")" +
           CoursePageName + R"("/>
    </resource>
  </resources>
</manifest>
)";
}

std::string PageForCourse(std::string_view page, const CourseSeries &series)
{
    check(series);
    // The JSON is put together by hand, which works because its values are all whole numbers and
    // need no quoting.
    std::optional<std::string> text =
        WithElementContents(page, "CourseSeries",
                            R"({"seed":)" + std::to_string(series.seed) + R"(,"tasks":)" +
                                std::to_string(series.tasks) + R"(,"passMark":)" +
                                std::to_string(series.passMark) + "}");
    if (!text)
        throw InputError(Translate(
            "CoursePackage", QT_TRANSLATE_NOOP("CoursePackage", "Это не страница Кронолиса: в ней "
                                                                "нет места для заданий")));
    return std::move(*text);
}

std::string CoursePackage(std::string_view page, const CourseSeries &series,
                          const std::string &title)
{
    // The page's entry must keep the name CoursePageName, since the manifest's href refers to it.
    return StoredZip({{ManifestName, CourseManifest(series, title)},
                      {CoursePageName, PageForCourse(page, series)}});
}

std::string CourseTaskId(int number, const Exercise &task)
{
    std::string id = "task" + std::to_string(number) + "-" + Row(task.operation).name;
    if (Row(task.operation).takesKey)
        id += "-" + std::to_string(task.key);
    return id;
}

std::string SuspendData(const std::vector<SeriesState::Score> &scores)
{
    std::string text;
    for (const SeriesState::Score &score : scores) {
        // The comma goes before every score but the first, so none is left at the end, which the
        // reader would refuse. Scores of 3 of 4 and 5 of 5 give "3/4,5/5".
        if (!text.empty())
            text += ',';
        text += std::to_string(score.rightFirstTime) + '/' + std::to_string(score.answered);
    }
    return text;
}

// Empty text gives an empty list, meaning no task is done yet, while a malformed text gives no
// list at all. One bad score rejects the whole text.
std::optional<std::vector<SeriesState::Score>> ScoresOfSuspendData(std::string_view text, int tasks)
{
    std::vector<SeriesState::Score> scores;
    // A task asks a question per step at most: three digits are plenty.
    constexpr std::size_t Digits = 3;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        // Without a comma the count is npos, and substr then takes all that remains.
        const std::string_view score = text.substr(0, comma);
        const std::size_t slash = score.find('/');
        if (slash == std::string_view::npos)
            return std::nullopt;
        const std::optional<int> right = readCount(score.substr(0, slash), Digits);
        // A second slash stays in this part and makes readCount fail, so "3/4/5" is refused.
        const std::optional<int> answered = readCount(score.substr(slash + 1), Digits);
        if (!right || !answered || *right > *answered)
            return std::nullopt;
        scores.push_back({*right, *answered, {}});
        // Testing inside the loop also stops a very long text early. For a series of 10 tasks, at
        // most 9 scores are accepted.
        if (int(scores.size()) >= tasks)
            return std::nullopt;
        // This must come before remove_prefix: npos + 1 wraps to 0, so nothing would be removed
        // and the same score would be read again.
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
        if (text.empty())
            return std::nullopt; // a comma at the end
    }
    return scores;
}

// Answers are summed over the series before dividing, so each answer weighs the same, not each
// task: 1 of 1 and 0 of 3 give 25, not 50.
int SeriesPercent(const std::vector<SeriesState::Score> &scores)
{
    long right = 0;
    long answered = 0;
    for (const SeriesState::Score &score : scores) {
        right += score.rightFirstTime;
        answered += score.answered;
    }
    if (answered == 0)
        return 100;
    // Adding half the divisor rounds in whole numbers: 1 of 8 is (200 + 8) / 16 = 13, from 12.5.
    return int((200 * right + answered) / (2 * answered)); // rounded half up
}
