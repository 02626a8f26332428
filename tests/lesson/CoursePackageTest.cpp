/*
 * Checks what is handed to a course site and what comes back from it: the zip with its manifest
 * and page, the limits of a series, the suspend data, the score and the resumed lesson. The zip
 * and the manifest are read back by small readers written here, so a mistake in the writer is not
 * repeated in the check. The later tests follow a series through a break: scores become text, the
 * text becomes scores again, and a lesson started with scores goes on at the next task.
 */
#include "CoursePackage.h"

#include "Exercises.h"
#include "InputError.h"
#include "StoredZip.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The smallest page the tests need: the null in the CourseSeries element is what gets replaced by
// the series, while the SavedLesson element has to come through unchanged.
const std::string Page = "<!DOCTYPE html><html><body>\n"
                         R"(<script type="application/json" id="SavedLesson">""</script>)"
                         "\n"
                         R"(<script type="application/json" id="CourseSeries">null</script>)"
                         "\n</body></html>\n";

// A reader of the archive that knows nothing of the writer: every local header agrees with its
// central directory entry, the entries follow each other with nothing between, and the end
// record counts and places the directory.
struct ReadEntry
{
    std::string name;
    std::string bytes;
    // As stated in the central directory, not computed here; the test compares it with the
    // checksum of the bytes read.
    std::uint32_t crc = 0;
};

// GoogleTest compares and prints std::string readably; the conversion yields UTF-8.
std::string str(QStringView text)
{
    return text.toString().toStdString();
}

std::uint32_t at16(const std::string &zip, std::size_t pos)
{
    if (pos + 2 > zip.size())
        throw std::out_of_range("beyond the archive");
    // char may be signed, so each byte passes through an unsigned type first; otherwise 0xFF would
    // widen to 0xFFFFFFFF and spoil the other half of the number.
    const auto byte = [&](std::size_t at) { return std::uint32_t{std::uint8_t(zip[at])}; };
    // Zip numbers are little-endian, lowest byte first: the bytes 34 12 (hex) give 0x1234.
    return byte(pos) | byte(pos + 1) << 8;
}

std::uint32_t at32(const std::string &zip, std::size_t pos)
{
    return at16(zip, pos) | at16(zip, pos + 2) << 16;
}

// Walks the directory and the local entries side by side, with one position for each. The checks
// are EXPECT and not ASSERT because an ASSERT returns without a value, which a function with a
// result cannot do.
std::vector<ReadEntry> readZip(const std::string &zip)
{
    // The end record has 22 bytes when no archive comment follows. With a comment the signature
    // would not be found here and the check below would fail.
    const std::size_t end = zip.size() - 22;
    EXPECT_EQ(at32(zip, end), 0x06054b50u) << "the end record closes the archive";
    const std::uint32_t count = at16(zip, end + 10);
    const std::uint32_t directorySize = at32(zip, end + 12);
    std::size_t directory = at32(zip, end + 16);
    EXPECT_EQ(directory + directorySize, end);
    // The entries on this disk and the entries in total; they are equal in an archive of one part.
    EXPECT_EQ(at16(zip, end + 8), count);
    std::vector<ReadEntry> entries;
    // Where the next local header has to begin. It moves on by exactly what each entry occupies,
    // so a gap or an overlap shows as a wrong offset in the directory.
    std::size_t local = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        EXPECT_EQ(at32(zip, directory), 0x02014b50u);
        EXPECT_EQ(at16(zip, directory + 10), 0u) << "stored";
        const std::uint32_t crc = at32(zip, directory + 16);
        const std::uint32_t size = at32(zip, directory + 20);
        // Stored data is not compressed, so both sizes are the same number.
        EXPECT_EQ(at32(zip, directory + 24), size);
        const std::uint32_t nameLength = at16(zip, directory + 28);
        const std::uint32_t skip = at16(zip, directory + 30) + at16(zip, directory + 32);
        EXPECT_EQ(at32(zip, directory + 42), local) << "entries follow each other";
        ReadEntry entry{zip.substr(directory + 46, nameLength), {}, crc};

        EXPECT_EQ(at32(zip, local), 0x04034b50u);
        // CRC, compressed size and full size are twelve consecutive bytes in both headers, at 14
        // in the local one and at 16 in the directory's, so one comparison covers all three.
        EXPECT_EQ(zip.compare(local + 14, 12, zip, directory + 16, 12), 0)
            << "the local header's CRC and sizes are the directory's";
        EXPECT_EQ(zip.substr(local + 30, at16(zip, local + 26)), entry.name);
        // The lengths are read from the local header, whose extra field may differ from the
        // directory's. With a name of 15 characters and no extra field, the first entry's data
        // begins at 45.
        const std::size_t data = local + 30 + at16(zip, local + 26) + at16(zip, local + 28);
        entry.bytes = zip.substr(data, size);
        local = data + size;
        // A directory entry is 46 fixed bytes, then the name, the extra field and the comment.
        directory += 46 + nameLength + skip;
        entries.push_back(entry);
    }
    EXPECT_EQ(local, std::size_t(at32(zip, end + 16))) << "the directory follows the last entry";
    return entries;
}

// The last text begins with a zero byte, so its length is given; built from the bare literal it
// would be empty.
TEST(StoredZip, Crc32OfKnownTexts)
{
    const struct
    {
        std::string text;
        std::uint32_t crc;
    } rows[] = {
        {"", 0},
        {"a", 0xE8B7BE43u},
        {"123456789", 0xCBF43926u}, // the check value of CRC-32/ISO-HDLC
        {std::string("\0\xff", 2), 0x6CDBFD72u},
    };
    for (const auto &row : rows)
        EXPECT_EQ(Crc32(row.text), row.crc) << row.text;
}

TEST(CoursePackage, TheZipHoldsTheManifestAndThePageWithTheSeries)
{
    const CourseSeries series{123456, 12, 70};
    const std::string zip = CoursePackage(Page, series, "Задания «деревья»");
    const std::vector<ReadEntry> entries = readZip(zip);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "imsmanifest.xml") << "at the archive's top, as course sites look";
    EXPECT_EQ(entries[0].bytes, CourseManifest(series, "Задания «деревья»"));
    EXPECT_EQ(entries[1].name, "kronolis.html");
    const std::string page = entries[1].bytes;
    EXPECT_NE(page.find(R"(<script type="application/json" id="CourseSeries">)"
                        R"({"seed":123456,"tasks":12,"passMark":70}</script>)"),
              std::string::npos);
    // The four characters of null give way to the 40 of the series' JSON.
    EXPECT_EQ(page.size(), Page.size() - 4 + 40) << "only the element's text changed";
    for (const ReadEntry &entry : entries)
        EXPECT_EQ(Crc32(entry.bytes), entry.crc) << entry.name;

    // An archiver of its own accepts it too, where one is installed.
    if (!QFile::exists("/usr/bin/unzip"))
        return;
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("course-package.zip");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(zip.data(), qint64(zip.size()));
    // Closed before the other program starts, so that no bytes are still waiting in the file's
    // buffer.
    file.close();
    QProcess unzip;
    unzip.start("/usr/bin/unzip", {"-tq", path});
    // Also false when the program cannot be started or takes longer than the default time limit.
    ASSERT_TRUE(unzip.waitForFinished());
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardOutput().toStdString();
}

TEST(CoursePackage, APageWithoutAPlaceForTheSeriesIsRefused)
{
    EXPECT_THROW(PageForCourse("<html></html>", {}), InputError);
}

TEST(CoursePackage, ASeriesOutOfRangeIsRefused)
{
    // Each row breaks one limit by one: the seed, the number of tasks at both ends, the pass mark
    // at both ends. The limits themselves are accepted below.
    const CourseSeries rows[] = {
        {1000000, 10, 70}, {1, 0, 70}, {1, MostCourseTasks + 1, 70}, {1, 10, -1}, {1, 10, 101}};
    for (const CourseSeries &series : rows)
        EXPECT_THROW(CoursePackage(Page, series, "t"), std::invalid_argument) << series.seed;
    EXPECT_NO_THROW(CoursePackage(Page, {999999, MostCourseTasks, 100}, "t"));
    EXPECT_NO_THROW(CoursePackage(Page, {0, 1, 0}, "t"));
}

// The manifest read as a course site reads it: the elements and attributes that SCORM 1.2
// content packaging requires (imscp_rootv1p1p2.xsd, adlcp_rootv1p2.xsd), with their types.
TEST(CoursePackage, TheManifestHasWhatACourseSiteRequires)
{
    const QString Imscp = "http://www.imsproject.org/xsd/imscp_rootv1p1p2";
    const QString Adlcp = "http://www.adlnet.org/xsd/adlcp_rootv1p2";
    // The title holds characters that XML reserves; it has to come back from the reader unchanged.
    const std::string manifest = CourseManifest({42, 8, 65}, "Serie <1> & \"2\"");
    QXmlStreamReader xml(QByteArray::fromStdString(manifest));
    std::map<QString, QString> text; // by the path of element names
    std::map<QString, QXmlStreamAttributes> attributes;
    std::set<QString> ids;
    // The names of the open elements, one added at each start tag and one removed at each end tag.
    // Joined with slashes they form the key for both maps.
    QStringList path;
    const auto isNcName = [](const QString &id) {
        static const QRegularExpression name("^[A-Za-z_][A-Za-z0-9_.-]*$");
        return name.match(id).hasMatch();
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString ns = xml.namespaceUri().toString();
            EXPECT_TRUE(ns == Imscp || ns == Adlcp) << xml.name().toString().toStdString();
            // The prefix follows from the namespace, so the manifest is free to choose its own.
            // The plus binds more tightly than the shift operator, so prefix and name enter the
            // path as one step.
            path << (ns == Adlcp ? "adlcp:" : "") + xml.name().toString();
            attributes[path.join('/')] = xml.attributes();
            const QString id = xml.attributes().value("identifier").toString();
            if (!id.isEmpty()) {
                EXPECT_TRUE(isNcName(id)) << "an xs:ID: " << id.toStdString();
                EXPECT_TRUE(ids.insert(id).second) << "unique: " << id.toStdString();
            }
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            // Appended, because the text of one element may arrive in several pieces.
            text[path.join('/')] += xml.text().toString();
        } else if (xml.isEndElement()) {
            path.removeLast();
        }
    }
    // The loop also ends at a syntax error, so a broken manifest is told apart from a complete one
    // only here.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();

    EXPECT_EQ(str(text["manifest/metadata/schema"]), "ADL SCORM");
    EXPECT_EQ(str(text["manifest/metadata/schemaversion"]), "1.2");
    // Asked before the first lookup with brackets, which would itself create an empty entry.
    // Further down, a missing element therefore reads as empty text and fails its comparison.
    EXPECT_TRUE(attributes.count("manifest")) << "the root";
    EXPECT_FALSE(attributes["manifest"].value("identifier").isEmpty());
    const QString organization =
        attributes["manifest/organizations/organization"].value("identifier").toString();
    EXPECT_EQ(str(attributes["manifest/organizations"].value("default")),
              organization.toStdString());
    const QString item = "manifest/organizations/organization/item";
    EXPECT_EQ(str(text["manifest/organizations/organization/title"]), "Serie <1> & \"2\"");
    EXPECT_EQ(str(text[item + "/title"]), "Serie <1> & \"2\"");
    EXPECT_EQ(str(text[item + "/adlcp:masteryscore"]), "65") << "a decimal 0..100";
    const QXmlStreamAttributes resource = attributes["manifest/resources/resource"];
    // The item leads to its page through this pair of identifiers; if they differed, there would
    // be nothing to open.
    EXPECT_EQ(str(attributes[item].value("identifierref")), str(resource.value("identifier")));
    EXPECT_EQ(str(resource.value("type")), "webcontent");
    EXPECT_EQ(str(resource.value(Adlcp, "scormtype")), "sco");
    EXPECT_EQ(str(resource.value("href")), "kronolis.html");
    EXPECT_EQ(str(attributes["manifest/resources/resource/file"].value("href")), "kronolis.html");
}

TEST(CoursePackage, SuspendDataKeepsTheScoresOfTheTasksDone)
{
    // Right first time, answered, and the places given. The text keeps the two numbers and leaves
    // out the places.
    const std::vector<SeriesState::Score> done{{2, 3, "5 7L"}, {0, 1, "9"}, {4, 4, ""}};
    const std::string text = SuspendData(done);
    EXPECT_EQ(text, "2/3,0/1,4/4");
    // The second argument is the number of tasks. The scores must be fewer than that, so that a
    // task remains: three scores for a series of three are among the refused texts below.
    const auto back = ScoresOfSuspendData(text, 10);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 3u);
    EXPECT_EQ((*back)[2].rightFirstTime, 4);
    EXPECT_EQ((*back)[2].answered, 4);
    EXPECT_EQ(SuspendData({}), "");
    // Empty text is valid and means that no task is done; it yields an empty list and not a
    // refusal.
    EXPECT_EQ(ScoresOfSuspendData("", 10)->size(), 0u);

    // What a course site hands back is outside input: anything else starts the series afresh.
    for (const char *refused : {"2/3,", ",2/3", "2/3,,1/1", "3/2", "2-3", "2/", "/3", "-1/3",
                                "1/3 ", "1000/1000", "a/b", "2/3,1/1,1/1"})
        EXPECT_FALSE(ScoresOfSuspendData(refused, 3)) << refused;
}

// Right answers and answers are each summed over all tasks before dividing: 1 of 3 and 0 of 3 make
// 1 of 6, which rounds to 17. With no answers at all the result is 100.
TEST(CoursePackage, TheScoreIsRightFirstTimeOutOfAllAnswers)
{
    const struct
    {
        std::vector<SeriesState::Score> scores;
        int percent;
    } rows[] = {
        {{}, 100},          {{{0, 0, ""}}, 100},
        {{{2, 3, ""}}, 67}, {{{1, 3, ""}, {0, 3, ""}}, 17},
        {{{1, 8, ""}}, 13}, // 12.5 rounds up
        {{{0, 5, ""}}, 0},  {{{5, 5, ""}, {7, 7, ""}}, 100},
    };
    for (const auto &row : rows)
        EXPECT_EQ(SeriesPercent(row.scores), row.percent) << SuspendData(row.scores);
}

TEST(CoursePackage, ASeriesOfSomeTasksIsTheStartOfTheSeedsSeries)
{
    const std::vector<Exercise> ten = ExerciseSeries(2024);
    const std::vector<Exercise> three = ExerciseSeries(2024, 3);
    ASSERT_EQ(three.size(), 3u);
    // Compares as many exercises as the first range holds, so the shorter series has to come
    // first.
    EXPECT_TRUE(std::equal(three.begin(), three.end(), ten.begin()));
    EXPECT_EQ(ExerciseSeries(2024, MostCourseTasks).size(), std::size_t(MostCourseTasks));
}

// A student back from a break goes on at the task after those done, with their scores, and
// every place given is kept for the course site.
TEST(CoursePackage, ASeriesGoesOnAfterTheTasksDone)
{
    Lesson lesson;
    lesson.StartSeries(7, 3, {{1, 2, "4 5"}});
    ASSERT_TRUE(lesson.Series());
    // Counted from 0: with one task done, the second is current.
    EXPECT_EQ(lesson.Series()->task, 1);
    EXPECT_EQ(lesson.Series()->tasks, ExerciseSeries(7, 3));
    ASSERT_TRUE(lesson.Practice().asked) << "the task's first question is asked";
    // Copied now, because the question changes as the loop answers it.
    const AnswerPlace right = lesson.Practice().asked->answer;
    // Gives the right answer while a question is open and moves on otherwise. The guard ends the
    // test if the series never finishes.
    for (int guard = 0; guard < 200 && !lesson.Series()->finished; ++guard) {
        if (lesson.Practice().asked)
            lesson.Answer(lesson.Practice().asked->answer);
        else
            lesson.Next();
    }
    ASSERT_TRUE(lesson.Series()->finished);
    const std::vector<SeriesState::Score> &scores = lesson.Series()->scores;
    ASSERT_EQ(scores.size(), 3u);
    EXPECT_EQ(scores[0].answers, "4 5");
    EXPECT_EQ(scores[1].rightFirstTime, scores[1].answered);
    // Only the beginning is compared, since the places of later answers follow in the same text.
    EXPECT_EQ(scores[1].answers.substr(0, AnswerText(right).size()), AnswerText(right));
    EXPECT_THROW(lesson.StartSeries(7, 3, {{1, 1, ""}, {1, 1, ""}, {1, 1, ""}}),
                 std::invalid_argument);
}

// A node is written as its key, an empty place as its parent's key with L or R. The place without
// a parent, in an empty tree, is "root", whatever the side.
TEST(CoursePackage, AnAnswerIsWrittenAsItsPlace)
{
    EXPECT_EQ(AnswerText(NodePlace(-40)), "-40");
    EXPECT_EQ(AnswerText(EmptyPlace(30, true)), "30L");
    EXPECT_EQ(AnswerText(EmptyPlace(30, false)), "30R");
    EXPECT_EQ(AnswerText(EmptyPlace(NoKey, false)), "root");
}

} // namespace
