/*
 * Covers the rounding, big-number and duration texts of TextLib. Durations are built from unit
 * formats that TextLocalizer supplies under keys such as Time_h, so tests install their own lookup
 * functions to change language, leave a unit empty or break a format. Both the lookup and the
 * decimal separator are global, and the fixture resets them after each test. Several tests ask for
 * the same or nearby durations in turn, because a text made earlier must not be shown for another
 * duration, form or language.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "EngineFixture.h"
#include "core/NumberCulture.h"
#include "core/TextLib.h"
#include "core/TextLocalizer.h"

namespace text_lib_tests_file {
// The English time formats of the table; an unknown key reads as the table would give it.
std::string EnglishTimes(const std::string& key) {
    if (key == "Time_d") return "{0}d";
    if (key == "Time_h") return "{0}h";
    if (key == "Time_m") return "{0}m";
    if (key == "Time_s") return "{0}s";
    return "#" + key + "#";
}

// Each test starts from the English time formats and the point separator.
class TextLibTest : public ::testing::Test {
protected:
    void SetUp() override { TextLocalizer::Set(EnglishTimes); }
    // A null lookup removes the test's function, which may refer to locals of the test that has
    // just ended.
    void TearDown() override {
        TextLocalizer::Set(nullptr);
        NumberCulture::SetDecimalSeparator('.');
    }
};

TEST_F(TextLibTest, SmartRoundKeepsFewerDecimalsAsValuesGrow) {
    struct Case {
        double value, expected;
    };
    // Three decimals are kept below 1, two below 10, one below 100 and none from there on. Ties go
    // to the even digit: 0.0625 gives 0.062, 100.5 gives 100 and 101.5 gives 102. The size is
    // compared with its sign, so -5.12345 counts as below 1 and keeps three decimals.
    const Case cases[] = {
        {0.12345, 0.123}, {0.0625, 0.062}, {1.125, 1.12}, {1.2345, 1.23}, {12.25, 12.2}, {12.34, 12.3},
        {100.5, 100},     {101.5, 102},    {1234.4, 1234}, {-5.12345, -5.123},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(TextLib::SmartRound(c.value), c.expected) << c.value;
}

TEST_F(TextLibTest, BigValueChoosesTheScaleBeforeRounding) {
    struct Case {
        double value;
        const char* expected;
    };
    // As the scale is fixed first, rounding can reach 1000 without moving to the next key:
    // 999999.9 is 999.9999 thousands and reads "1000k". 2.5e16 is 25 times 1e15, hence "25aa". NaN
    // ends at the last key.
    const Case cases[] = {
        {5, "5"},           {0.12345, "0.123"},   {999.9, "1000"},      {1234.5, "1.23k"}, {999999.9, "1000k"},
        {12345678, "12.3M"}, {1e12, "1T"},        {1e15, "1aa"},        {2.5e16, "25aa"},  {1e18, "1ab"},
        {std::nan(""), "1dz"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextLib::ToBigValue(c.value), c.expected) << c.value;
    // Four single-letter keys come before "aa" at index 4, then four first letters, a to d, with
    // 26 second letters each: 4 + 104 = 108.
    EXPECT_EQ(TextLib::BIG_KEYS().size(), 108u);
    EXPECT_EQ(TextLib::BIG_KEYS()[4], "aa");
    EXPECT_EQ(TextLib::BIG_KEYS().back(), "dz");
    NumberCulture::SetDecimalSeparator(',');
    EXPECT_EQ(TextLib::ToBigValue(1234.5), "1,23k");
}

TEST_F(TextLibTest, DurationTextWithTheTimeKeys) {
    struct Case {
        float seconds;
        bool shortFormat;
        const char* expected;
    };
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. Parts that are zero are left out, and the
    // short form keeps the first two that remain, so 65 s still shows its seconds. Zero, negative
    // and NaN durations give an empty text.
    const Case cases[] = {
        {90061, false, "1d 1h 1m 1s"},
        {90061, true, "1d 1h"},
        {3600, true, "1h"},
        {86400, false, "1d"},
        {59.9996f, false, "1m"},  // rounds to 60 000 ms
        {3661, false, "1h 1m 1s"},
        {65, true, "1m 5s"},
        {0, false, ""},
        {-5, false, ""},
        {std::nanf(""), false, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TextLib::ToDaysTime(c.seconds, c.shortFormat), c.expected) << c.seconds;
    // 7322 s is 2 h 2 min 2 s; the seconds are left out here.
    EXPECT_EQ(TextLib::ToHoursTime(7322), "2h 2m");
}

TEST_F(TextLibTest, DurationTextUsesTheLocalizedFormats) {
    testing_support::LogCapture log;
    TextLocalizer::Set([](const std::string& key) -> std::string {
        if (key == "Time_d") return "{0} days";
        if (key == "Time_h") return "{0} h.";
        if (key == "Time_m") return "{0";  // a broken entry must not take the text down
        return "#" + key + "#";
    });
    EXPECT_EQ(TextLib::ToDaysTime(2 * 86400 + 3600, false), "2 days 1 h.");
    // A format that can't be filled is shown as it stands and logged. The seconds entry has no
    // place for the number, so its text appears without one.
    EXPECT_EQ(TextLib::ToDaysTime(61, false), "{0 #Time_s#");
    EXPECT_TRUE(log.Contains("bad format"));
    // With no lookup installed, a key reads as itself between # signs, but an empty key stays
    // empty.
    TextLocalizer::Set(nullptr);
    EXPECT_EQ(TextLocalizer::Localize("Unknown_Key"), "#Unknown_Key#");
    EXPECT_EQ(TextLocalizer::Localize(""), "");
}

// A unit whose text is empty shows nothing and takes no place of the short form: the short
// form is then made of the next parts.
TEST_F(TextLibTest, AnEmptyUnitLeavesItsPlaceInTheShortFormToTheNextPart) {
    struct Case {
        const char* emptyUnit;
        float seconds;
        const char* shortText;
        const char* longText;
    };
    // For 90061 s without an hours text, the short form goes past the hours and takes the minutes,
    // giving "1d 1m" and not just "1d".
    const Case cases[] = {
        {"Time_h", 90061, "1d 1m", "1d 1m 1s"},
        {"Time_d", 90061, "1h 1m", "1h 1m 1s"},
        {"Time_m", 3661, "1h 1s", "1h 1s"},
        {"Time_s", 61, "1m", "1m"},
    };
    for (const Case& c : cases) {
        // The function refers to an entry of cases, so it must be replaced before the test
        // returns. Cutting the first five characters turns Time_m into its unit letter m.
        TextLocalizer::Set([&c](const std::string& key) -> std::string {
            if (key == c.emptyUnit) return "";
            return "{0}" + key.substr(5);
        });
        EXPECT_EQ(TextLib::ToDaysTime(c.seconds, true), c.shortText) << c.emptyUnit;
        EXPECT_EQ(TextLib::ToDaysTime(c.seconds, false), c.longText) << c.emptyUnit;
    }
    TextLocalizer::Set(nullptr);
}

// A countdown asks for its text every frame, and the texts made are given again: each
// duration asked in turn must still show its own parts, in its own form.
TEST_F(TextLibTest, DurationsAskedOneAfterAnotherEachShowTheirOwnParts) {
    struct Case {
        float seconds;
        bool shortFormat;
        const char* expected;
    };
    // 90061 and 90062 share the short text "1d 1h" but differ in the long one, so a text kept for
    // one form must not answer for the other. 90061 comes back after other durations to show that
    // its text is still right.
    const Case english[] = {
        {90061, true, "1d 1h"},  {90062, true, "1d 1h"},         {93661, true, "1d 2h"},         {90062, false, "1d 1h 1m 2s"},
        {90061, false, "1d 1h 1m 1s"}, {90061, true, "1d 1h"},    {65, true, "1m 5s"},            {66, true, "1m 6s"},
        {3600, true, "1h"},      {3601, true, "1h 1s"},          {3601, false, "1h 1s"},          {0.4f, true, ""},
    };
    for (const Case& c : english) EXPECT_EQ(TextLib::ToDaysTime(c.seconds, c.shortFormat), c.expected) << c.seconds << " " << c.shortFormat;
    // Without an hours unit the short form goes on to the minutes, whatever the hours are.
    TextLocalizer::Set([](const std::string& key) -> std::string { return key == "Time_h" ? "" : "{0}" + key.substr(5); });
    // 93721 is 90121 plus an hour, yet both read "1d 2m", since the hours have no text. 3600 s has
    // nothing but hours and so gives an empty text.
    const Case noHours[] = {
        {90061, true, "1d 1m"}, {90121, true, "1d 2m"}, {93721, true, "1d 2m"}, {93722, false, "1d 2m 2s"}, {3600, true, ""},
    };
    for (const Case& c : noHours) EXPECT_EQ(TextLib::ToDaysTime(c.seconds, c.shortFormat), c.expected) << c.seconds << " " << c.shortFormat;
    TextLocalizer::Set(nullptr);
}

TEST_F(TextLibTest, ADurationShownAgainFollowsAChangeOfLanguageAndOfForm) {
    // Keeps just the two pointers, which is enough because the callers pass string literals.
    const auto units = [](const char* hours, const char* minutes) {
        return [hours, minutes](const std::string& key) -> std::string {
            if (key == "Time_h") return hours;
            if (key == "Time_m") return minutes;
            return key == "Time_s" ? "{0} s" : "{0} d";
        };
    };
    TextLocalizer::Set(units("{0} h", "{0} min"));
    EXPECT_EQ(TextLib::ToDaysTime(3661, false), "1 h 1 min 1 s");
    EXPECT_EQ(TextLib::ToDaysTime(3661, true), "1 h 1 min");
    // The fraction doesn't show: 3661.2 s must read the same as 3661 s.
    EXPECT_EQ(TextLib::ToDaysTime(3661.2f, false), "1 h 1 min 1 s");
    // The same 3661 s is asked for again right after the change, so a text kept from the former
    // formats would show up here.
    TextLocalizer::Set(units("{0} Std.", "{0} Min."));
    EXPECT_EQ(TextLib::ToDaysTime(3661, false), "1 Std. 1 Min. 1 s");
    EXPECT_EQ(TextLib::ToDaysTime(3662, false), "1 Std. 1 Min. 2 s");
    TextLocalizer::Set(nullptr);
}

TEST_F(TextLibTest, ShortTimeIsTheSecondsPart) {
    // 75 s is one minute and 15 s, and the minute is dropped. The flag adds one decimal, so 75.25
    // gives "15.2". A negative time gives an empty text, while zero with the flag still gives
    // "0.0".
    EXPECT_EQ(TextLib::ToShortTime(75), "15");
    EXPECT_EQ(TextLib::ToShortTime(-1), "");
    EXPECT_EQ(TextLib::ToShortTime(75.25f, true), "15.2");
    EXPECT_EQ(TextLib::ToShortTime(0, true), "0.0");
}

}  // namespace
