/*
 * Compares the texts StringFormater makes for money, clock times and small labels with expected
 * ones, mostly through tables of input and text. Money suffixes go up by a thousand: k, m, b, t,
 * then letter pairs from aa at 1e15. NumberCulture holds the decimal separator as shared state, so
 * a test that switches it to a comma relies on the fixture to put the point back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EngineFixture.h"
#include "core/NumberCulture.h"
#include "core/StringFormater.h"

namespace string_formater_tests_file {
class StringFormaterTest : public ::testing::Test {
protected:
    // Runs even when an expectation has failed, so a comma set by one test can't reach the next.
    void TearDown() override { NumberCulture::SetDecimalSeparator('.'); }
};
struct MoneyCase {
    double value;
    const char* expected;
};

TEST_F(StringFormaterTest, MoneyWithDecimalsIsCutNotRounded) {
    // The scale is chosen before the digits are made: 999.5 is still below 1000, so it rounds to
    // "1000" without a suffix, while 1999.9999 is cut to "1.999k". 1e93 lies 26 steps of a
    // thousand above 1e15, which moves the first letter on and gives "ba". Negative values, NaN
    // and infinity show "0".
    const MoneyCase cases[] = {
        {0.5, "0"},        {1, "1"},           {999.4, "999"},     {999.5, "1000"},      {1000, "1.000k"},
        {1001, "1.001k"},  {1234.5678, "1.234k"}, {1999.9999, "1.999k"}, {5000000, "5.000m"}, {999999.9999, "999.999k"},
        {1e9, "1.000b"},   {2.5e12, "2.500t"}, {1e15, "1.000aa"},  {1e18, "1.000ab"},  {1e93, "1.000ba"},    {-5, "0"},
        {std::nan(""), "0"}, {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringFormater::GetInMoneyFormat(c.value), c.expected) << c.value;
    // Money keeps its point under a comma culture, unlike GetInRoundFormat.
    NumberCulture::SetDecimalSeparator(',');
    EXPECT_EQ(StringFormater::GetInMoneyFormat(1234.5678), "1.234k");
}

TEST_F(StringFormaterTest, MoneyFromText) {
    testing_support::LogCapture log;
    EXPECT_EQ(StringFormater::GetInMoneyFormat(std::string_view("1234.5678")), "1.234k");
    // Text that is not a number comes back as it was given.
    EXPECT_EQ(StringFormater::GetInMoneyFormat(std::string_view("")), "");
    EXPECT_EQ(StringFormater::GetInMoneyFormat(std::string_view("lots")), "lots");
    EXPECT_TRUE(log.Contains("not a number"));
}

TEST_F(StringFormaterTest, ShortMoneyRoundsToWholeUnits) {
    // Here 2600000 rounds up to "3m", and the tie 2500000 goes to the even "2m". A negative value
    // keeps its sign.
    const MoneyCase cases[] = {
        {1234.5678, "1k"}, {2600000, "3m"}, {2500000, "2m"}, {999, "999"}, {0.4, "0"}, {0.0001, "0"}, {-5, "-5"}, {1e15, "1aa"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringFormater::GetInShortMoneyFormat(c.value), c.expected) << c.value;
}

TEST_F(StringFormaterTest, OldMoneyNotation) {
    // This notation rounds 999.5 before it picks the scale, so it reads "1.000k" and not "1000".
    // Millions take a capital M, and 2.5e25 is written with an exponent instead of letters.
    const MoneyCase cases[] = {
        {999, "999"}, {12, "12"}, {1000, "1.000k"}, {12345, "12.345k"}, {1234567, "1.234M"}, {999.5, "1.000k"},
        {1e15, "1.000aa"}, {2.5e25, "25.000e24"}, {-1234, "-1.234k"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringFormater::GetInMoneyFormatOLD(c.value), c.expected) << c.value;
}

TEST_F(StringFormaterTest, ClockNotation) {
    struct Case {
        float t;
        bool milli;
        const char* expected;
    };
    // Hours appear once there are some, as in 3725 = 1 h 2 min 5 s, but whole days drop out, so
    // 86400 reads "00:00". The milli flag adds hundredths: 65.25 ends in 25.
    const Case cases[] = {
        {3725, false, "01:02:05"}, {125, true, "02:05:00"}, {86400, false, "00:00"},
        {65.25f, true, "01:05:25"}, {59, false, "00:59"},   {-5, false, "00:-05"},
        {1e30f, false, "02:48:05"},  // held to the widest duration, not overflowed
    };
    for (const auto& c : cases) EXPECT_EQ(StringFormater::GetInTimeFormat(c.t, c.milli), c.expected) << c.t;
    EXPECT_EQ(StringFormater::GetInSmallTimeFormat(75), "15");
}

TEST_F(StringFormaterTest, SmallFormats) {
    EXPECT_EQ(StringFormater::GetInLevelFormat(7), "Level 7");
    EXPECT_EQ(StringFormater::GetInStationNumberFormat(3), "Zone 3");
    EXPECT_EQ(StringFormater::GetInSimplePlusFormat(15), "+15");
    EXPECT_EQ(StringFormater::GetInSimpleFormat(42), "42");
    EXPECT_EQ(StringFormater::GetInSimpleFormat(2.5), "2.5");
    EXPECT_EQ(StringFormater::GetInConsumFormat(3, 10), "3/10");
    EXPECT_EQ(StringFormater::GetInRoundFormat(1.5), "1.50");
    // Commas turn into points with no check that the text is a number.
    EXPECT_EQ(StringFormater::GetInAmericanNumberFormat("1,5,0"), "1.5.0");
    EXPECT_EQ(StringFormater::GetInMessageWithImportantWordsFormat("Buy <f1>now</f1>!"), "Buy <size=16><color=#F8273B>now</color></size>!");
    NumberCulture::SetDecimalSeparator(',');
    EXPECT_EQ(StringFormater::GetInRoundFormat(1.5), "1,50");
}

}  // namespace
