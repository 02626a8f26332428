#pragma once

#include "Lesson.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// «Сохранить задания для курса…»: a series of tasks as a SCORM 1.2 package, which a course site
// (Moodle and the like) imports as an activity and whose score it keeps in its gradebook. The
// package is a .zip of imsmanifest.xml and the web page, the page holding the series' seed, its
// number of tasks and the pass mark; inside the course site the page starts that series and
// reports to the site's SCORM API.
struct CourseSeries
{
    std::uint32_t seed = 0; // 0..MaxSeed
    int tasks = ExercisesInSeries;
    int passMark = 70; // the percentage of answers right at the first try that passes
    friend bool operator==(const CourseSeries &, const CourseSeries &) = default;
};

inline constexpr int MostCourseTasks = 30;
inline constexpr const char *CoursePageName = "kronolis.html";
inline constexpr const char *ManifestName = "imsmanifest.xml";

// The package's manifest: one organization with one item, the series, whose mastery score is
// the pass mark, and one resource, the page, a SCO. The title is the item's as the course
// site lists it. Throws std::invalid_argument for a series out of range.
std::string CourseManifest(const CourseSeries &series, const std::string &title);

// The web page's text with the series put in (the element
// <script type="application/json" id="CourseSeries">). Throws InputError when the text is not
// such a page.
std::string PageForCourse(std::string_view page, const CourseSeries &series);

// The package's .zip: the manifest and the page with the series.
std::string CoursePackage(std::string_view page, const CourseSeries &series,
                          const std::string &title);

// What the course site keeps while a student is away (cmi.suspend_data): the score of each task
// done, in order, "right/answered" separated by commas, "" before the first.
std::string SuspendData(const std::vector<SeriesState::Score> &scores);

// The scores of the suspend data, none when it is not such a text or holds `tasks` scores or
// more (the series would be over); the text comes from the course site, so it is checked whole.
std::optional<std::vector<SeriesState::Score>> ScoresOfSuspendData(std::string_view text,
                                                                   int tasks);

// The id of the task `number` (from 1) as the course site records it (cmi.interactions.n.id):
// "task4-successor-76", the operation by its link name and the key when it takes one.
std::string CourseTaskId(int number, const Exercise &task);

// The score the course site records: answers right at the first try out of all answers, as a
// whole percentage (100 when nothing was asked).
int SeriesPercent(const std::vector<SeriesState::Score> &scores);
