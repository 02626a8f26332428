/*
 * Checks how a language is picked from a list of tags, how numbered arguments are put into a
 * pattern, and how a text passes through a replaceable translator. The translator stays in force
 * between calls, so the test that sets one also takes it away.
 */
#include "Texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The user's languages, most wanted first, as the system or the browser lists them.
TEST(LanguageFor, EnglishOnlyWhenItComesBeforeRussian)
{
    // Tags of other languages are passed over: de, de-DE, en, en-US gives English, while de, fr
    // names neither language and falls back to Russian.
    const struct
    {
        std::vector<std::string> wanted;
        Language language;
    } rows[] = {
        {{}, Language::Russian},
        {{"C"}, Language::Russian},
        {{"ru-RU", "ru-Cyrl-RU", "ru"}, Language::Russian},
        {{"en-US", "en-Latn-US", "en"}, Language::English},
        {{"en", "en-US", "ru", "ru-RU"}, Language::English},
        {{"ru", "ru-RU", "en", "en-US"}, Language::Russian},
        {{"de", "de-DE", "en", "en-US"}, Language::English},
        {{"de", "fr"}, Language::Russian},
        {{"en_GB.UTF-8"}, Language::English},
        {{"eng"}, Language::Russian}, // not English's code
    };
    for (const auto &row : rows) {
        std::string list;
        for (const std::string &tag : row.wanted)
            list += tag + " ";
        EXPECT_EQ(LanguageFor(row.wanted), row.language) << list;
    }
}

TEST(Format, ReplacesNumberedArgumentsEverywhere)
{
    EXPECT_EQ(Format("Ищем %1: %1 < %2", {"40", "50"}), "Ищем 40: 40 < 50");
    EXPECT_EQ(Format("%2 %1", {"a", "b"}), "b a");
    EXPECT_EQ(Format("100% and %3", {"a"}), "100% and %3") << "no argument of that number";
}

TEST(Translate, GoesThroughTheTranslatorSet)
{
    EXPECT_EQ(Translate("Messages", "Искомый элемент не найден"), "Искомый элемент не найден");
    SetTranslator(
        [](const char *context, const char *text) { return std::string(context) + ":" + text; });
    EXPECT_EQ(Translate("Explanation", "Шаг"), "Explanation:Шаг");
    // An empty translator brings back the unchanged text; leaving the other one set would alter
    // texts in tests run later in this process.
    SetTranslator({});
    EXPECT_EQ(Translate("Explanation", "Шаг"), "Шаг");
}

} // namespace
