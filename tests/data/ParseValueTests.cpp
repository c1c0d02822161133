/*
 * Feeds cell texts to the ParseValue readers and compares the results with known values or, for
 * decimals, with std::from_chars. Each reader takes a Cell, which may be absent, and most calls
 * here also pass a fallback that the reader returns when the text can't be used. The fallbacks are
 * picked to stand apart from the right answer, so a refused text shows up as a wrong value.
 * RandomDecimals and ExpectBitForBitAsFromChars serve the two bit-for-bit tests, which add seeded
 * random texts to a hand-picked list of edge cases.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <random>
#include <limits>
#include <string>
#include <vector>

#include "data/ParseValue.h"
#include "data/ScriptedCell.h"

using CSVParser::Cell;
using CSVParser::Duration;
using CSVParser::ParseValue;
using namespace std::chrono_literals;

enum class Rarity { Common, Rare, Legendary };
// This specialization has to come before the first ParseValue::Auto<Rarity> in the file, because a
// template can't be specialized after it has been implicitly instantiated.
template <>
struct CSVParser::EnumNames<Rarity> {
    static constexpr std::pair<std::string_view, Rarity> items[] = {{"Common", Rarity::Common}, {"Rare", Rarity::Rare}, {"Legendary", Rarity::Legendary}};
};

// The same text can mean different numbers by target type: "1,000" is 1000 as an int, where the
// comma groups digits, but 1.0 as a float, where a lone comma is the decimal point.
TEST(ParseValueTest, Numbers) {
    struct IntCase {
        Cell text;
        int expected;
    };
    // A whole value may be written as a decimal or with an exponent, so "4.0" gives 4 and "1e3"
    // gives 1000, while "4.5" is refused rather than rounded. Both "(5)" and "5-" are read as -5.
    // 2147483647 is the largest int, and one more gives the fallback instead of wrapping round.
    const IntCase ints[] = {
        {" 42 ", 42}, {"4.0", 4}, {"1,000", 1000}, {"4.5", -1}, {"", -1}, {std::nullopt, -1}, {"1e3", 1000}, {"(5)", -5},
        {"5-", -5},   {"-17", -17}, {"abc", -1}, {"2147483647", 2147483647}, {"2147483648", -1}, {"0x10", -1},
    };
    for (const auto& c : ints) EXPECT_EQ(ParseValue::Int(c.text, -1), c.expected) << c.text.value_or("<absent>");

    struct FloatCase {
        Cell text;
        float expected;
    };
    // With a point also present the comma is no longer a decimal mark, so "1,000.5" falls back
    // instead of becoming 1000.5. The word "nan" is refused too, so it can't bring a NaN into the
    // data.
    const FloatCase floats[] = {
        {"0,25", 0.25f}, {"1,000", 1.0f}, {"1,000.5", -1.0f}, {"1.5", 1.5f}, {" -2.5e1 ", -25.0f}, {"", -1.0f}, {"x", -1.0f}, {".5", 0.5f}, {"nan", -1.0f},
    };
    for (const auto& c : floats) EXPECT_EQ(ParseValue::Float(c.text, -1), c.expected) << c.text.value_or("<absent>");
    EXPECT_DOUBLE_EQ(ParseValue::Double("0,1", 0), 0.1);
    EXPECT_DOUBLE_EQ(ParseValue::Double("123456789.125", 0), 123456789.125);
    // Overflow differs between types: a double that is too large becomes infinity and not the
    // fallback 0, whereas an int out of range gives the fallback.
    EXPECT_EQ(ParseValue::Double("1e400", 0), std::numeric_limits<double>::infinity());
}

namespace {

// `count` random decimals of up to `maxDigits` digits, the point anywhere, some negative,
// half of them with an exponent when `exponents`.
std::vector<std::string> RandomDecimals(std::uint64_t seed, int count, int maxDigits, bool exponents) {
    // The engine's sequence is fixed by the standard for a given seed, so a failing text can be
    // met again by running the test again.
    std::mt19937_64 random(seed);
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
        const int digits = 1 + static_cast<int>(random() % static_cast<unsigned>(maxDigits));
        std::string text = random() % 5 == 0 ? "-" : "";
        // The point falls in 0..digits, and both ends mean no point is written. With three digits,
        // 1 gives a form like "1.23", while 0 and 3 give a plain "123".
        const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point && d > 0) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        if (exponents && random() % 2 == 0) {
            // The exponent runs from -40 to 40. A negative one gets its sign from std::to_string,
            // so "+" is added only for zero and above, and then only some of the time, to cover
            // "e5" as well as "e+5".
            const int exponent = static_cast<int>(random() % 81) - 40;
            text += (random() % 2 ? "e" : "E") + std::string(exponent >= 0 && random() % 2 ? "+" : "") + std::to_string(exponent);
        }
        texts.push_back(text);
    }
    return texts;
}

// Every text from_chars reads whole is read to the very same bits.
template <typename Number, typename Bits, typename Read>
void ExpectBitForBitAsFromChars(const std::vector<std::string>& texts, Read read) {
    for (const auto& text : texts) {
        // Number has to be given by the caller, since it can't be deduced, and Bits must be an
        // unsigned type of the same size or std::bit_cast won't compile.
        Number expected = -1;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), expected);
        // Texts that from_chars rejects or reads only in part have no reference value and are
        // passed over. For "1e+" it stops after the "1", so end falls short of the end of the
        // text.
        if (ec != std::errc() || end != text.data() + text.size()) continue;
        // Comparing bits is stricter than ==, which holds 0.0 and -0.0 to be equal; the "-0"
        // entries would otherwise pass with the sign lost.
        EXPECT_EQ(std::bit_cast<Bits>(read(text)), std::bit_cast<Bits>(expected)) << text;
    }
}

}  // namespace

// Plain decimals, with or without an exponent, take a short road; it must land on the very
// double from_chars gives, at every length, point position and exponent, including the
// halfway cases near 2^53 and exponents beyond the exact powers of ten.
TEST(ParseValueTest, PlainDecimalsReadBitForBitAsFromChars) {
    // 9007199254740993 is 2^53 + 1, midway between two doubles, and must round to the even one,
    // 9007199254740992. 1e22 is the last power of ten that a double holds exactly, so 1e23 needs
    // correct rounding.
    std::vector<std::string> texts{"0", "-0", "0.1", "0.3", "1.002", "0.95", "1.055", "2.2250738585072014", "9007199254740993",
                                   "999999999999999", "0.000000000000001", "123456789012345.6", "-.5", "1.", "00012.50",
                                   "1.5e+15", "1e22", "1e23", "9007199254740993e0", "1.00538255535e+32", "4e-324", "1E5", "2.5e-22",
                                   "12345678901234567890", "1e+", "1e", "1e0001"};
    // Up to 20 digits goes past the 15 to 17 that a double can carry, so rounding of long inputs
    // is covered too.
    for (auto& text : RandomDecimals(7, 40000, 20, true)) texts.push_back(std::move(text));
    ExpectBitForBitAsFromChars<double, std::uint64_t>(texts, [](const std::string& text) { return ParseValue::Double(text, -1); });
}

// Digits are read eight at a time: a byte just outside '0'..'9', or one whose sum carries into
// its neighbour, anywhere in a long number makes it no number.
TEST(ParseValueTest, ANonDigitAnywhereInALongNumberIsNoNumber) {
    // The point stands after eight digits in one text and after one in the other, so the digits on
    // either side of it fall into groups of different lengths.
    for (const std::string digits : {"12345678.9012345", "1.23456789012345"})
        for (const char stray : {'/', ':', '\xFA', '\xFF'})
            for (std::size_t at = 0; at < digits.size(); ++at) {
                if (digits[at] == '.') continue;
                std::string text = digits;
                text[at] = stray;
                EXPECT_EQ(ParseValue::Double(text, -1), -1) << text;
            }
}

// Floats have a short road of their own (eight digits at most, no exponent); it must land on
// the very float from_chars gives, including the halfway cases near 2^24.
TEST(ParseValueTest, PlainDecimalsReadAsFloatsBitForBitAsFromChars) {
    // 16777217 is 2^24 + 1, midway between two floats, and must round to the even 16777216.
    // "123456789" and "1.5e3" lie outside the short road and check that the change to the general
    // one is seamless.
    std::vector<std::string> texts{"0", "-0", "0.1", "10.41", "16777216", "16777217", "16777218", "1677721.7", "0.00000001", "99999999",
                                   "-.5", "1.", ".", "-", "3.4028235", "0.33333334", "123456789", "1.5e3", "00012.50"};
    // Up to ten digits puts random texts on both sides of the eight-digit limit.
    for (auto& text : RandomDecimals(11, 40000, 10, false)) texts.push_back(std::move(text));
    ExpectBitForBitAsFromChars<float, std::uint32_t>(texts, [](const std::string& text) { return ParseValue::Float(text, -1); });
}

TEST(ParseValueTest, BoolsStringsAndBigIntegers) {
    for (const char* t : {"true", "True", "TRUE", "1"}) EXPECT_TRUE(ParseValue::Bool(t, false)) << t;
    // A present text that isn't a known form of true is false even when the fallback is true, so
    // "yes" and "truee" don't return the fallback. The fallback is kept for cells with no text.
    for (const char* t : {"yes", "0", "false", "truee"}) EXPECT_FALSE(ParseValue::Bool(t, true)) << t;
    EXPECT_TRUE(ParseValue::Bool("", true));
    EXPECT_TRUE(ParseValue::Bool(std::nullopt, true));
    EXPECT_EQ(ParseValue::Auto<std::string>("", "default"), "");
    // Strings are taken as they stand: the spaces round " text " stay, although the number readers
    // skip them.
    EXPECT_EQ(ParseValue::Auto<std::string>(" text ", ""), " text ");
    EXPECT_EQ(ParseValue::BigInt("1.5e20"), mpz_class("150000000000000000000"));
    // This value is above the signed 64-bit maximum of about 9.22e18, so reading through a long
    // long would lose it.
    EXPECT_EQ(ParseValue::Auto<Utility::Datas::BigIntegerWrapper>("12345678901234567890").ToString(), "12345678901234567890");
}

TEST(ParseValueTest, Durations) {
    struct Case {
        Cell text;
        Duration expected;
    };
    // Parts add up, so "1d12h" is 24 + 12 = 36 hours. Digits with no unit after them count for
    // nothing: "45" is 0s and "10s5" stays 10s. An unknown unit, a unit with no number or a count
    // that is too large gives the fallback of 7s.
    const Case cases[] = {
        {"2h30m", 2h + 30min}, {"1d12h", 36h}, {"90m", 90min}, {"45", 0s}, {"1x", 7s}, {"h", 7s},
        {"", 7s},              {"10s5", 10s},  {"99999999999s", 7s},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseValue::Time(c.text, 7s), c.expected) << c.text.value_or("<absent>");
}

TEST(ParseValueTest, EnumerationsByExactName) {
    EXPECT_EQ(ParseValue::Auto<Rarity>("Rare", Rarity::Common), Rarity::Rare);
    // "1" is the underlying value of Rare, yet the result is the fallback Common: numbers aren't
    // accepted as enumeration texts here.
    EXPECT_EQ(ParseValue::Auto<Rarity>("1", Rarity::Common), Rarity::Common);
    EXPECT_EQ(ParseValue::Auto<Rarity>("rare", Rarity::Legendary), Rarity::Legendary);
    EXPECT_EQ(ParseValue::Auto<Rarity>(std::nullopt, Rarity::Legendary), Rarity::Legendary);
}

TEST(ParseValueTest, Lists) {
    EXPECT_EQ(ParseValue::IntList("[1,2,3]"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ParseValue::IntList("[3]"), (std::vector<int>{3}));
    // Brackets with nothing between them hold one unreadable element, which becomes the fallback
    // 9, while a cell with no text at all gives an empty list. The gap in "1,,3" is filled by the
    // same rule, so positions don't shift.
    EXPECT_EQ(ParseValue::IntList("[]", 9), (std::vector<int>{9}));
    EXPECT_EQ(ParseValue::IntList("1,,3", 9), (std::vector<int>{1, 9, 3}));
    EXPECT_TRUE(ParseValue::IntList("").empty());
    // Doubled brackets are both stripped, but the space after the comma stays part of the element.
    EXPECT_EQ(ParseValue::StringList("[[a, b]]"), (std::vector<std::string>{"a", " b"}));
    EXPECT_EQ(ParseValue::TimeList("[1h,2m]"), (std::vector<Duration>{1h, 2min}));
    EXPECT_EQ(ParseValue::Auto<std::vector<double>>("[0.5,x]"), (std::vector<double>{0.5, 0}));
    auto cells = ParseValue::ScriptedCellList("[A{k:1},B]");
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].GetValue<int>("k", 0), 1);
    EXPECT_EQ(cells[1].Name(), "B");
}

TEST(ParseValueTest, WeightedLists) {
    using SW = CSVParser::WeightList<std::string>;
    EXPECT_EQ(ParseValue::StringWeightList("[a:0.5,b:2,c]"), (SW{{"a", 0.5f}, {"b", 2.0f}, {"c", 0.0f}}));
    EXPECT_EQ(ParseValue::StringWeightList("[gold:10]"), (SW{{"gold", 10.0f}}));
    EXPECT_EQ(ParseValue::StringWeightList("gold:abc"), (SW{{"gold", 0.0f}}));
    // A colon in first place doesn't split off a weight, so the whole ":5" is the value and its
    // weight is 0.
    EXPECT_EQ(ParseValue::StringWeightList(":5"), (SW{{":5", 0.0f}}));
    // Value and weight are read apart from each other: "x" isn't an int and becomes -1, but its
    // weight 2 is kept.
    EXPECT_EQ(ParseValue::IntWeightList("[1:0.5,x:2]", -1), (CSVParser::WeightList<int>{{1, 0.5f}, {-1, 2.0f}}));
    auto scripted = ParseValue::ScriptedCellWeightList("x{k:1}:2,y:3");
    ASSERT_EQ(scripted.size(), 2u);
    EXPECT_EQ(scripted[0].first.GetValue<int>("k", 0), 1);  // the ":" inside braces is no weight
    // The weight is 0 even though ":2" follows the closing brace; code that expects 2 for this
    // form would not agree with this test.
    EXPECT_EQ(scripted[0].second, 0.0f);
    EXPECT_EQ(scripted[1].first.Name(), "y");
    EXPECT_EQ(scripted[1].second, 3.0f);
}
