/*
 * Checks an integer of any size, built on GMP, that is used for amounts: its short notation, its
 * parsing from text and its arithmetic with reals, ints and GMP integers. The short notation is
 * tested against fixed cases and against ShortFromDigits, a second and simpler way to get the same
 * text from the decimal digits. Most other tests are tables of inputs and expected results, in
 * which the rounding, sign and zero rules are fixed. Bad input is expected to give a defined
 * value, with a log line in some cases, while division by zero throws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "EngineFixture.h"
#include "core/BigIntegerWrapper.h"
#include "core/BitIntegerWrapperExtension.h"

namespace big_integer_wrapper_tests_file {

using Utility::Datas::BigIntegerWrapper;
using Utility::Datas::BitIntegerWrapperExtension;
using Utility::Datas::DivideByZeroError;

// Takes text because many of the values here do not fit into a built-in integer.
BigIntegerWrapper Big(const char* digits) { return BigIntegerWrapper(mpz_class(digits)); }
BigIntegerWrapper PowerOfTen(unsigned long e) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, e);
    return BigIntegerWrapper(p);
}

// The notation worked out from the full decimal text, as a person would read it off.
std::string ShortFromDigits(const mpz_class& value) {
    std::string s = value.get_str();
    std::string sign;
    // The sign is taken off first, so the lengths below count digits only.
    if (s[0] == '-') {
        sign = "-";
        s.erase(0, 1);
    }
    if (s.size() < 4) return sign + s;
    // n is the power of ten of the first digit and head the number of digits before the comma. For
    // 12345, n is 4 and head is 2, which gives "12", then "34" and group 1, so "12,34k".
    const std::size_t n = s.size() - 1;
    const std::size_t head = n % 3 + 1;
    std::string out = sign + s.substr(0, head);
    // The number is used just to see whether both decimals are zero. The text is what gets
    // printed, so 1050 keeps its zero as "1,05k" while 1005 becomes "1k". Further digits are cut
    // off, not rounded.
    const int r = std::stoi(s.substr(head, 2));
    if (r > 0) out += "," + s.substr(head, 2);
    const std::size_t g = n / 3;
    static const char* kSmall[] = {"k", "M", "B", "T"};
    if (g <= 4) return out + kSmall[g - 1];
    // Letters begin at 10^15, where g is 5 and m is 0, giving "aa". For 10^93, g is 31 and m is
    // 26, giving "ba".
    std::size_t m = g - 5;
    // Writes a number in base 26 with a as zero, adding higher digits in front. For 10^2043, m is
    // 676, so the first part is letters(26) = "ba" and the whole suffix is "baa".
    auto letters = [](std::size_t c) {
        std::string l;
        for (;;) {
            l.insert(l.begin(), static_cast<char>('a' + c % 26));
            if (c < 26) break;
            c /= 26;
        }
        return l;
    };
    return out + letters(m / 26) + letters(m % 26);
}

TEST(BigIntegerWrapperTest, ShortValueCases) {
    struct Case {
        BigIntegerWrapper value;
        const char* expected;
    };
    const Case cases[] = {
        {BigIntegerWrapper(0), "0"},
        {BigIntegerWrapper(999), "999"},
        {BigIntegerWrapper(-999), "-999"},
        {BigIntegerWrapper(1000), "1k"},
        {BigIntegerWrapper(1001), "1k"},
        {BigIntegerWrapper(1005), "1k"},
        {BigIntegerWrapper(1010), "1,01k"},
        {BigIntegerWrapper(1050), "1,05k"},
        {BigIntegerWrapper(1099), "1,09k"},
        {BigIntegerWrapper(1500), "1,50k"},
        {BigIntegerWrapper(-1000), "-1k"},
        {BigIntegerWrapper(12345), "12,34k"},
        {BigIntegerWrapper(999999), "999,99k"},
        {BigIntegerWrapper(1000000), "1M"},
        {BigIntegerWrapper(-1234567), "-1,23M"},
        {BigIntegerWrapper(123456789), "123,45M"},
        {PowerOfTen(12), "1T"},
        {PowerOfTen(15) - 1, "999,99T"},
        {PowerOfTen(15), "1aa"},
        {PowerOfTen(18), "1ab"},
        {PowerOfTen(90), "1az"},
        {PowerOfTen(93), "1ba"},
        {PowerOfTen(2040), "1zz"},
        {PowerOfTen(2043), "1baa"},
        {Big("18446744073709551615"), "18,44ab"},  // the largest one-limb value
        {Big("18446744073709551616"), "18,44ab"},  // the smallest two-limb value
        {Big("99999999999999999999"), "99,99ab"},
        {Big("-100000000000000000000"), "-100ab"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToShortValue(), c.expected) << c.value.ToString();
}

TEST(BigIntegerWrapperTest, ShortValueAgreesWithTheDigitsForManyLengths) {
    gmp_randclass random(gmp_randinit_default);
    // A fixed seed makes the same samples come up on each run, so a failure can be repeated.
    random.seed(42);
    // Each length covers the values from 10^(digits-1) up to but not including 10^digits. At 420
    // digits the suffixes still have two letters; the three-letter ones are covered by the fixed
    // cases.
    for (unsigned long digits = 1; digits <= 420; ++digits) {
        mpz_class low, high;
        mpz_ui_pow_ui(low.get_mpz_t(), 10, digits - 1);
        mpz_ui_pow_ui(high.get_mpz_t(), 10, digits);
        // Both ends of each length, where the digit count estimate is most often off.
        const mpz_class samples[] = {low, high - 1, low + random.get_z_range(high - low), -(low + random.get_z_range(high - low))};
        for (const auto& v : samples) ASSERT_EQ(BigIntegerWrapper(v).ToShortValue(), ShortFromDigits(v)) << v.get_str();
    }
}

TEST(BigIntegerWrapperTest, MultiplyByRealKeepsThreeDecimalsOfTheFactor) {
    struct Case {
        long value;
        double factor;
        long expected;
    };
    // The factor is rounded to three decimals first and the product is then cut toward zero.
    // 2.9999 becomes 3.000, so 1 gives 3, while -7 * 0.5 = -3.5 gives -3. Ties go to the even
    // digit: 0.0625 becomes 0.062 and 0.1875 becomes 0.188.
    const Case cases[] = {
        {1000, 1.5, 1500}, {7, 0.5, 3},       {1, 2.9999, 3},      {123456, 0.0004, 0},  {100, 1.2345, 123},
        {100, -1.2345, -123}, {1000, 0.0625, 62}, {1000, 0.1875, 188}, {-7, 0.5, -3},    {5, 0.0, 0},
        {5, -2.0, -10},
    };
    for (const auto& c : cases) {
        BigIntegerWrapper v(c.value);
        EXPECT_EQ(v * c.factor, c.expected) << c.value << " * " << c.factor;
        EXPECT_EQ(c.factor * v, c.expected) << c.factor << " * " << c.value;
    }
    // The product has to be exact. Multiplying in doubles would not do, as 1.5e30 has no exact
    // double.
    EXPECT_EQ(PowerOfTen(30) * 1.5, Big("1500000000000000000000000000000"));
    EXPECT_EQ(BigIntegerWrapper(3) * 1e20, Big("300000000000000000000"));
    EXPECT_EQ(BigIntegerWrapper(1000) * 1.5f, 1500);
}

TEST(BigIntegerWrapperTest, MultiplyUsesTheWrappersAccuracyAndResultsStartAtTheDefault) {
    BigIntegerWrapper v(100);
    v.SetAccuracy(1);
    // With one decimal the factor becomes 1.3, and 100 * 1.3 = 130. The accuracy belongs to v
    // alone: products, sums and even copies go back to 3.
    BigIntegerWrapper r = v * 1.26;  // 0.26 -> 0.3
    EXPECT_EQ(r, 130);
    EXPECT_EQ(r.DoubleAccuracy(), 3);
    EXPECT_EQ((v + v).DoubleAccuracy(), 3);
    EXPECT_EQ(v.Copy().DoubleAccuracy(), 3);
    // A value above the limit is lowered to it, not refused.
    v.SetAccuracy(99);
    EXPECT_EQ(v.DoubleAccuracy(), BigIntegerWrapper::m_MaxDoubleAccuracy);
}

TEST(BigIntegerWrapperTest, NonFiniteFactorLeavesTheValueAndIsLogged) {
    // These tests have no engine fixture, so the log is captured by a local object for the length
    // of the test.
    testing_support::LogCapture log;
    BigIntegerWrapper v(42);
    EXPECT_EQ(v * std::numeric_limits<double>::quiet_NaN(), 42);
    EXPECT_EQ(std::numeric_limits<double>::infinity() * v, 42);
    EXPECT_EQ(log.Count("BigIntegerWrapper >>> multiply to NaN double"), 1);
    v.AddValue(std::numeric_limits<double>::infinity());
    EXPECT_EQ(v, 42);
}

TEST(BigIntegerWrapperTest, ParseCases) {
    testing_support::LogCapture log;
    struct Case {
        const char* text;
        const char* expected;
    };
    // Unreadable text gives 0 instead of an error, and fractions are cut toward zero. Brackets or
    // a trailing minus make a number negative. The literal with hex escapes is split in two
    // because the digits after it would otherwise be read as part of the escape.
    const Case cases[] = {
        {"", "0"},
        {"abc", "0"},
        {"1.5e3", "1500"},
        {"5.5e0", "0"},
        {"1.2345e2", "123"},
        {"1e-05", "0"},
        {"1.5E+20", "150000000000000000000"},
        {"12.7", "12"},
        {"-12.7", "-12"},
        {"  42 ", "42"},
        {"1,000", "1000"},
        {"(5)", "-5"},
        {"5-", "-5"},
        {"-0", "0"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"1.0", "1"},
        {"\xC2\xA4" "12", "12"},
        {"1e", "0"},
        {"1e2e3", "0"},
        {"1e100000", "0"},  // too long to be an amount
    };
    for (const auto& c : cases) EXPECT_EQ(BigIntegerWrapper::Parse(c.text).ToString(), c.expected) << '"' << c.text << '"';
    EXPECT_TRUE(log.Contains("too long"));
}

TEST(BigIntegerWrapperTest, RealConstructorGoesThroughFifteenDigits) {
    // At fifteen significant digits this value reads as 3, so a tiny error from earlier arithmetic
    // does not cost a whole unit. A real fraction such as 123.7 is still cut.
    EXPECT_EQ(BigIntegerWrapper(2.9999999999999996), 3);
    EXPECT_EQ(BigIntegerWrapper(123.7), 123);
    EXPECT_EQ(BigIntegerWrapper(-123.7), -123);
    EXPECT_EQ(BigIntegerWrapper(1.5e20), Big("150000000000000000000"));
    // The nearest double to 1e300 is not exactly 10^300; going through the decimal digits gives
    // the round number.
    EXPECT_EQ(BigIntegerWrapper(1e300), PowerOfTen(300));
    EXPECT_EQ(BigIntegerWrapper(0.25), 0);
    EXPECT_EQ(BigIntegerWrapper(std::nan("")), 0);
    BigIntegerWrapper v(10);
    // Each addend is converted before it is added: 1.5 counts as 1 and the second as 3, so 10 + 1
    // + 3 = 14.
    v.AddValue(1.5);
    v.AddValue(2.9999999999999996);
    EXPECT_EQ(v, 14);
}

TEST(BigIntegerWrapperTest, DivideAsReal) {
    struct Case {
        long dividend, divisor;
        double expected;
    };
    // 1 / 10000 is kept, but 1 / 100000 comes out as 0, while 1 / 3 keeps the precision of a
    // double. Zero divided by zero is 0, unlike other divisions by zero, which throw.
    const Case cases[] = {
        {7, 2, 3.5}, {1, 3, 1.0 / 3.0}, {1, 10000, 0.0001}, {1, 100000, 0}, {-7, 2, -3.5}, {123456789, 1000, 123456.789},
        {0, 5, 0},   {5, 5, 1},         {0, 0, 0},          {6, -3, -2},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(BigIntegerWrapper::Divide(BigIntegerWrapper(c.dividend), BigIntegerWrapper(c.divisor)), c.expected)
            << c.dividend << " / " << c.divisor;
    EXPECT_THROW(BigIntegerWrapper::Divide(BigIntegerWrapper(5), BigIntegerWrapper(0)), DivideByZeroError);
}

TEST(BigIntegerWrapperTest, IntegerDivisionAndRemainder) {
    const BigIntegerWrapper zero(0), five(5), seven(7), minusSeven(-7), two(2);
    EXPECT_EQ(zero / zero, 0);
    EXPECT_EQ(zero / five, 0);
    // Written out instead of EXPECT_THROW because the message is checked too.
    try {
        (void)(five / zero);
        FAIL() << "no error";
    } catch (const DivideByZeroError& e) {
        EXPECT_STREQ(e.what(), "Dividend is equal zero");
    }
    EXPECT_EQ(seven / two, 3);
    // Division cuts toward zero and the remainder takes the sign of the dividend: -3 * 2 + -1 =
    // -7.
    EXPECT_EQ(minusSeven / two, -3);
    EXPECT_EQ(minusSeven % two, -1);
    EXPECT_EQ(seven % -2, 1);
    EXPECT_EQ(100 / seven, 14);
    EXPECT_EQ(mpz_class(100) % seven, 2);
    // A plain int zero as divisor throws even for a zero dividend, whereas two wrappers that are
    // both zero give 0 above.
    EXPECT_THROW((void)(zero / 0), DivideByZeroError);
    EXPECT_THROW((void)(five % zero), DivideByZeroError);
}

TEST(BigIntegerWrapperTest, OperatorsMixWithIntsAndGmpIntegers) {
    const BigIntegerWrapper a(10);
    const mpz_class z(3);
    EXPECT_EQ(a + 5, 15);
    EXPECT_EQ(5 + a, 15);
    EXPECT_EQ(a - z, 7);
    EXPECT_EQ(z - a, -7);
    EXPECT_EQ(a * z, 30);
    EXPECT_EQ(a * -2, -20);
    // The smallest long has no positive counterpart in its type, so an addition that negates a
    // negative operand first would overflow here.
    EXPECT_EQ(a + std::numeric_limits<long>::min(), Big("-9223372036854775798"));
    // z * 4 is an expression object in GMP and not yet an integer, hence the explicit mpz_class.
    EXPECT_TRUE(a > 9 && 9 < a && a >= 10 && a <= mpz_class(z * 4) && a != 11 && 11 != a);
    EXPECT_TRUE(a == mpz_class(10) && mpz_class(10) == a);
    EXPECT_EQ(a.CompareTo(20), -1);
    EXPECT_EQ(a.CompareTo(BigIntegerWrapper(10)), 0);
    EXPECT_EQ(a.CompareTo(z), 1);

    BigIntegerWrapper balance(100);
    balance += a;
    balance -= 1;
    balance += z;
    // 100 + 10 - 1 + 3 = 112, with a wrapper, an int and a GMP integer as operands.
    EXPECT_EQ(balance, 112);
    EXPECT_EQ(Big("-123456789012345678901234567890").ToString(), "-123456789012345678901234567890");
}

TEST(BigIntegerWrapperTest, MinAndClampGiveTheOperandsThemselves) {
    // Min and Clamp return references, so the operands are named variables; a reference to a
    // temporary would dangle. Addresses are compared to show that no copy is made, and on a tie
    // Min gives its first operand.
    const BigIntegerWrapper low(1), mid(5), high(9), alsoFive(5);
    EXPECT_EQ(&BigIntegerWrapper::Min(mid, low), &low);
    EXPECT_EQ(&BigIntegerWrapper::Min(mid, alsoFive), &mid);
    EXPECT_EQ(&BitIntegerWrapperExtension::Clamp(BigIntegerWrapper::Min(low, low), mid, high), &mid);
    EXPECT_EQ(&BitIntegerWrapperExtension::Clamp(mid, low, high), &mid);
    EXPECT_EQ(&BitIntegerWrapperExtension::Clamp(high, low, mid), &mid);
}

TEST(BigIntegerWrapperTest, ReadOnlyViewShowsTheLiveValue) {
    BigIntegerWrapper balance(999);
    // The view is the same object seen through its read-only interface, so the change from 999 to
    // 1000 shows without taking a new view. Building a wrapper from the view takes over the value.
    const Utility::Datas::IReadOnlyBigIntegerWrapper& view = balance;
    balance.AddValue(1);
    EXPECT_EQ(view.ToShortValue(), "1k");
    EXPECT_EQ(view.ToString(), "1000");
    EXPECT_EQ(BigIntegerWrapper(view), 1000);
}

}  // namespace
