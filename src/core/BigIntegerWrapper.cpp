/*
 * Converts an arbitrary-size GMP integer from doubles and text, shortens it for display, and
 * multiplies and divides it with fractions. Doubles pass through SetFromReal, which cuts them to
 * 15 significant digits before dropping the fraction; texts pass through NumberParser and then
 * ToInteger. These paths, like the short text and the division, take their big powers of ten from
 * the per-thread cache behind PowerOfTen. The accuracy set by SetAccuracy decides how many
 * decimals of a factor MultiplyByReal keeps and how small a fraction Divide still reports.
 */
#include "core/BigIntegerWrapper.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <deque>
#include <limits>
#include <ostream>

#include "core/NumberParser.h"
#include "platform/engine/Log.h"

namespace Utility::Datas {

namespace {

// Indexed by the accuracy, so m_MaxDoubleAccuracy may not exceed 15 unless this table grows with
// it.
constexpr std::array<double, 16> kPow10Double = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr std::array<std::uint64_t, 20> kPow10U64 = {1ULL,
                                                     10ULL,
                                                     100ULL,
                                                     1000ULL,
                                                     10000ULL,
                                                     100000ULL,
                                                     1000000ULL,
                                                     10000000ULL,
                                                     100000000ULL,
                                                     1000000000ULL,
                                                     10000000000ULL,
                                                     100000000000ULL,
                                                     1000000000000ULL,
                                                     10000000000000ULL,
                                                     100000000000000ULL,
                                                     1000000000000000ULL,
                                                     10000000000000000ULL,
                                                     100000000000000000ULL,
                                                     1000000000000000000ULL,
                                                     10000000000000000000ULL};
constexpr std::array<const char*, 4> kDefaultShortPerformance = {"k", "M", "B", "T"};

// Powers of ten are built once per exponent; a deque keeps references stable as it grows.
const mpz_class& PowerOfTen(unsigned long exponent) {
    // One cache per thread needs no lock, but a returned reference must not outlive the thread
    // that asked for it.
    thread_local std::deque<mpz_class> cache;
    if (exponent >= cache.size()) cache.resize(exponent + 1);
    mpz_class& p = cache[exponent];
    // A fresh slot holds zero, which no power of ten equals, so zero marks a power not computed
    // yet. Asking for 10^50 first makes 51 slots and fills just the last.
    if (mpz_sgn(p.get_mpz_t()) == 0) mpz_ui_pow_ui(p.get_mpz_t(), 10, exponent);
    return p;
}

// Zero counts as one digit. The bound of 20 keeps the index inside the table and is the answer for
// values from 10^19 up.
int DigitCount(std::uint64_t u) {
    int d = 1;
    while (d < 20 && u >= kPow10U64[d]) ++d;
    return d;
}

// value = trunc(x * 10^shift) for a finite x already rounded to 15 significant digits.
void SetFromRoundedReal(mpz_ptr out, double x) {
    // "d.dddddddddddddde+XX": the 15 significant digits of the general format.
    char buffer[48];
    // format_to_n writes no terminator, so one byte of the buffer is held back for it.
    auto end = fmt::format_to_n(buffer, sizeof(buffer) - 1, "{:.14e}", x).out;
    *end = '\0';
    const char* p = buffer;
    bool negative = false;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    // The loop skips the decimal point, so the digits form one whole number of 15 digits. For
    // 1234.5 the mantissa is 123450000000000, the exponent 3 and the shift -11, which leaves 1234.
    std::uint64_t mantissa = 0;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
    int exponent = 0;
    // from_chars accepts a minus but no plus, so the plus has to be stepped over.
    if (*p == 'e') std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    int shift = exponent - 14;  // value = mantissa * 10^shift
    if (shift >= 0) {
        mpz_set_ui(out, mantissa);
        mpz_mul(out, out, PowerOfTen(static_cast<unsigned long>(shift)).get_mpz_t());
    } else if (-shift < 20) {
        mpz_set_ui(out, mantissa / kPow10U64[static_cast<std::size_t>(-shift)]);
    } else {
        // A 15-digit mantissa is already below one after a shift of -15, so nothing is lost past
        // the table's end.
        mpz_set_ui(out, 0);
    }
    if (negative) mpz_neg(out, out);
}

// A value that is not finite becomes 0 without a log here; the constructor and AddValue report it
// themselves.
void SetFromReal(mpz_ptr out, double x) {
    if (!std::isfinite(x)) {
        mpz_set_ui(out, 0);
        return;
    }
    // Whole numbers below 10^15 keep all their digits in the general format.
    if (std::fabs(x) < 1e15 && x == std::trunc(x)) {
        mpz_set_d(out, x);
        return;
    }
    // Larger values keep 15 significant digits and zeros after them: 1234567890123456789 as a
    // double becomes 1234567890123460000.
    SetFromRoundedReal(out, x);
}

bool ToInteger(const NumberText& t, mpz_ptr out) {
    if (t.digits.empty()) {
        mpz_set_ui(out, 0);
        return true;
    }
    // A negative exponent counts the digits behind the decimal point, and cutting them truncates
    // toward zero: digits "12345" with exponent -2 keep 3 digits and give 123.
    long kept = static_cast<long>(t.digits.size()) + (t.exponent < 0 ? t.exponent : 0);
    if (kept <= 0) {
        mpz_set_ui(out, 0);
        return true;
    }
    // The length is tested before any power is built, so a short text with a huge exponent is
    // refused cheaply. On false, out is left as it was.
    if (kept + (t.exponent > 0 ? t.exponent : 0) > BigIntegerWrapper::m_MaxParsedDigits) return false;
    std::string head = t.digits.substr(0, static_cast<std::size_t>(kept));
    mpz_set_str(out, head.c_str(), 10);
    if (t.exponent > 0) mpz_mul(out, out, PowerOfTen(static_cast<unsigned long>(t.exponent)).get_mpz_t());
    if (t.negative) mpz_neg(out, out);
    return true;
}

// Appends the suffix letters of group c: "a" + c below 26, else the letters of c / 26 first.
void AppendLetters(std::string& out, unsigned long c) {
    if (c >= static_cast<unsigned long>(BigIntegerWrapper::m_CountSymbols)) AppendLetters(out, c / BigIntegerWrapper::m_CountSymbols);
    out.push_back(static_cast<char>(BigIntegerWrapper::m_DeltaAsciiSymbols + c % BigIntegerWrapper::m_CountSymbols));
}

void AppendUnsigned(std::string& out, std::uint64_t v) {
    char buffer[24];
    // A 64-bit value has at most 20 digits, so the buffer always suffices and ec needs no check.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), v);
    out.append(buffer, end);
}

}  // namespace

BigIntegerWrapper::BigIntegerWrapper(double value) {
    if (!std::isfinite(value)) engine::Debug::LogError("BigIntegerWrapper >>> not a finite double, taken as 0");
    SetFromReal(Raw(), value);
}

void BigIntegerWrapper::SetAccuracy(int accuracy) {
    // The clamp keeps the accuracy a valid index into the power tables used by MultiplyByReal.
    m_DoubleAccuracy = accuracy < 0 ? 0 : (accuracy > m_MaxDoubleAccuracy ? m_MaxDoubleAccuracy : accuracy);
}

void BigIntegerWrapper::AddValue(double value) {
    // The sum stays unchanged here, unlike in the constructor, where such a value turns into 0.
    if (!std::isfinite(value)) {
        engine::Debug::LogError("BigIntegerWrapper >>> add of a not finite double");
        return;
    }
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        long v = static_cast<long>(value);
        if (v >= 0) mpz_add_ui(Raw(), Raw(), static_cast<unsigned long>(v));
        else mpz_sub_ui(Raw(), Raw(), 0UL - static_cast<unsigned long>(v));
        return;
    }
    thread_local mpz_class scratch;
    // The fraction is dropped before the addition, so adding 0.5 twice adds nothing.
    SetFromReal(scratch.get_mpz_t(), value);
    mpz_add(Raw(), Raw(), scratch.get_mpz_t());
}

BigIntegerWrapper BigIntegerWrapper::MultiplyByReal(double x) const {
    if (std::isnan(x)) {
        engine::Debug::Log("BigIntegerWrapper >>> multiply to NaN double");
        return *this;
    }
    if (std::isinf(x)) {
        engine::Debug::Log("BigIntegerWrapper >>> multiply to infinite double");
        return *this;
    }
    const int a = m_DoubleAccuracy;
    const double scale = kPow10Double[static_cast<std::size_t>(a)];
    const double whole = std::trunc(x);
    const double fraction = x - whole;  // exact, and the same as the remainder of x by 1
    // Round to `a` decimals, halves to even, then back to a whole count of 10^-a.
    const double rounded = std::nearbyint(fraction * scale) / scale;
    const long k = static_cast<long>(rounded * scale);

    BigIntegerWrapper r;
    const auto scaleInt = static_cast<long>(kPow10U64[static_cast<std::size_t>(a)]);
    // The combined factor has to fit a signed 64-bit integer, hence the bound shrinks as the scale
    // grows. With accuracy 3 and x = 2.25 the factor is 2 * 1000 + 250 = 2250, so a value of 10
    // gives 22500 / 1000 = 22.
    if (std::fabs(whole) < 9.2e18 / scale) {
        // whole and k share the sign of x, so one product truncated once gives the same
        // result as value * whole + trunc(value * k / 10^a).
        mpz_mul_si(r.Raw(), Raw(), static_cast<long>(whole) * scaleInt + k);
        mpz_tdiv_q_ui(r.Raw(), r.Raw(), static_cast<unsigned long>(scaleInt));
        return r;
    }
    if (std::fabs(whole) < 9.2e18) {
        mpz_mul_si(r.Raw(), Raw(), static_cast<long>(whole));
    } else {
        mpz_class w(whole);
        mpz_mul(r.Raw(), Raw(), w.get_mpz_t());
    }
    // Doubles from 2^52 up have no fraction. At accuracy 3 this point is reached from 9.2e15,
    // above that limit, so k is 0; a higher accuracy lowers the bound and can leave a fraction to
    // add.
    if (k != 0) {
        thread_local mpz_class part;
        mpz_mul_si(part.get_mpz_t(), Raw(), k);
        mpz_tdiv_q_ui(part.get_mpz_t(), part.get_mpz_t(), static_cast<unsigned long>(kPow10U64[static_cast<std::size_t>(a)]));
        mpz_add(r.Raw(), r.Raw(), part.get_mpz_t());
    }
    return r;
}

std::string BigIntegerWrapper::ToShortValue() const {
    mpz_srcptr v = Raw();
    std::string out;
    // Values below 1000 must leave here: with three digits the table index for prefix would be 3 -
    // 3 - 2, and g would be 0 with no suffix before it. So m_Step may not be less than 1000.
    if (mpz_cmpabs_ui(v, static_cast<unsigned long>(m_Step)) < 0) {
        long small = mpz_get_si(v);
        if (small < 0) out.push_back('-');
        AppendUnsigned(out, static_cast<std::uint64_t>(small < 0 ? -small : small));
        return out;
    }
    // Only the count of digits and the leading five are needed; a full decimal conversion of
    // a long number would cost far more than one division by a power of ten.
    int digits;
    std::uint64_t lead;  // the leading min(digits, 5) digits
    if (mpz_size(v) == 1) {
        std::uint64_t u = mpz_getlimbn(v, 0);
        digits = DigitCount(u);
        lead = digits > 5 ? u / kPow10U64[static_cast<std::size_t>(digits - 5)] : u;
    } else {
        thread_local mpz_class scratch;
        // sizeinbase is exact or one too many; dividing to six digits tells which.
        auto estimate = static_cast<long>(mpz_sizeinbase(v, 10));
        // A value of more than one limb has far more than six digits, so the exponent stays
        // positive. If a 20-digit number is estimated at 21, dividing by 10^15 leaves five digits,
        // q is below 100000, and the count is corrected to 20.
        mpz_tdiv_q(scratch.get_mpz_t(), v, PowerOfTen(static_cast<unsigned long>(estimate - 6)).get_mpz_t());
        std::uint64_t q = mpz_get_ui(scratch.get_mpz_t());
        if (q >= 100000) {
            digits = static_cast<int>(estimate);
            lead = q / 10;
        } else {
            digits = static_cast<int>(estimate - 1);
            lead = q;
        }
    }
    const long n = digits - 1;
    const int headCount = static_cast<int>(n % 3) + 1;
    const int leadDigits = digits > 5 ? 5 : digits;
    // Keeps the one to three head digits plus two decimals, cut and not rounded. For 1234567, lead
    // is 12345 and headCount 1, so prefix is 12345 / 100 = 123, shown as "1,23M".
    const std::uint64_t prefix = lead / kPow10U64[static_cast<std::size_t>(leadDigits - headCount - 2)];
    const std::uint64_t head = prefix / 100;
    const std::uint64_t reminder = prefix % 100;

    if (mpz_sgn(v) < 0) out.push_back('-');
    AppendUnsigned(out, head);
    if (reminder > 0) {
        out.push_back(',');
        // Without the padding zero 1050 would read "1,5k" instead of "1,05k". A remainder of zero
        // drops the comma too, so 2000 is "2k".
        if (reminder < 10) out.push_back('0');
        AppendUnsigned(out, reminder);
    }
    const unsigned long g = static_cast<unsigned long>(n / 3);
    if (g <= kDefaultShortPerformance.size()) {
        out.append(kDefaultShortPerformance[g - 1]);
    } else {
        // Group 5, from 10^15, is the first past the named suffixes and gives m = 0, "aa"; group 6
        // gives "ab" and group 31 gives "ba".
        const unsigned long m = g - 5;
        AppendLetters(out, m / m_CountSymbols);
        AppendLetters(out, m % m_CountSymbols);
    }
    return out;
}

BigIntegerWrapper BigIntegerWrapper::Parse(std::string_view text) {
    BigIntegerWrapper result;
    NumberText number;
    const bool isNumber = NumberParser::Read(text, NumberParser::Any, number);
    // Whole numbers are taken exactly here, including those written with an exponent, before the
    // less precise real path is tried.
    if (isNumber && NumberParser::IsIntegral(number)) {
        if (!ToInteger(number, result.Raw())) {
            engine::Debug::LogError("BigIntegerWrapper >>> number text too long, taken as 0");
            mpz_set_ui(result.Raw(), 0);
        }
        return result;
    }
    // "mantissa e exponent" with a fraction left over after the exponent: scaled as a real
    // factor, so only three decimals of the mantissa count.
    std::size_t e = std::string_view::npos;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == 'e' || text[i] == 'E') {
            if (count++ == 0) e = i;
        }
    if (count == 1) {
        NumberText mantissaText, exponentText;
        double mantissa = 0;
        int exponent = 0;
        // The order matters: each conversion uses the text filled by the read before it, and the
        // short circuit stops at the first failure.
        if (!NumberParser::Read(text.substr(0, e), NumberParser::FloatWithThousands, mantissaText) ||
            !NumberParser::ToDouble(mantissaText, mantissa) || !NumberParser::Read(text.substr(e + 1), NumberParser::Integer, exponentText) ||
            !NumberParser::ToInt32(exponentText, exponent)) {
            engine::Debug::LogError("BigIntegerWrapper >>> unreadable number text, taken as 0");
            return result;
        }
        if (exponent < 1) return result;
        // Checked before PowerOfTen, whose cache would otherwise grow to one slot per exponent up
        // to the requested one.
        if (exponent > m_MaxParsedDigits || !std::isfinite(mantissa)) {
            engine::Debug::LogError("BigIntegerWrapper >>> number text too long, taken as 0");
            return result;
        }
        BigIntegerWrapper power(PowerOfTen(static_cast<unsigned long>(exponent)));
        return power * mantissa;
    }
    // A real: its whole part, toward zero.
    if (isNumber && !ToInteger(number, result.Raw())) mpz_set_ui(result.Raw(), 0);
    return result;
}

double BigIntegerWrapper::Divide(const BigIntegerWrapper& dividend, const BigIntegerWrapper& divisor) {
    // Tested before the divisor, so zero divided by zero answers 0 and does not throw.
    if (dividend.IsZero()) return 0;
    if (&dividend == &divisor || mpz_cmp(dividend.Raw(), divisor.Raw()) == 0) return 1;
    if (divisor.IsZero()) ThrowDivideByZero();
    const int s = dividend.Sign() * divisor.Sign();
    const int a = dividend.m_DoubleAccuracy;
    mpz_class A, B, q, r;
    // The division runs on absolute values, and the sign s is put back on the final sum.
    mpz_abs(A.get_mpz_t(), dividend.Raw());
    mpz_abs(B.get_mpz_t(), divisor.Raw());
    mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), A.get_mpz_t(), B.get_mpz_t());

    long d = 1;
    if (mpz_sgn(r.get_mpz_t()) != 0) {
        d = static_cast<long>(mpz_sizeinbase(r.get_mpz_t(), 10));
        // mpz_sizeinbase may be one too high in base 10; the comparison makes d the true digit
        // count of the remainder.
        if (mpz_cmp(r.get_mpz_t(), PowerOfTen(static_cast<unsigned long>(d - 1)).get_mpz_t()) < 0) --d;
    }
    // Cutting the same number of digits from divisor and remainder leaves the remainder about as
    // many digits as the accuracy, small enough to divide as doubles.
    const long e = d - a > 0 ? d - a : 0;
    const mpz_class& D = PowerOfTen(static_cast<unsigned long>(e));
    mpz_class bScaled, rScaled, gap;
    mpz_tdiv_q(bScaled.get_mpz_t(), B.get_mpz_t(), D.get_mpz_t());
    mpz_tdiv_q(rScaled.get_mpz_t(), r.get_mpz_t(), D.get_mpz_t());
    mpz_sub(gap.get_mpz_t(), bScaled.get_mpz_t(), rScaled.get_mpz_t());
    // A fraction finer than the accuracy can show is dropped.
    double fraction = 0;
    // With accuracy 3 the limit is 10^4: 7 / 2 has remainder 1 and gap 1, giving 3.5, while 1 /
    // 20000 has gap 19999 and gives 0.
    if (mpz_cmp(gap.get_mpz_t(), PowerOfTen(static_cast<unsigned long>(a + 1)).get_mpz_t()) < 0)
        fraction = rScaled.get_d() / bScaled.get_d();
    return (fraction + q.get_d()) * s;
}

void BigIntegerWrapper::ThrowDividendZero() { throw DivideByZeroError("Dividend is equal zero"); }
void BigIntegerWrapper::ThrowDivideByZero() { throw DivideByZeroError("Attempted to divide by zero."); }

std::ostream& operator<<(std::ostream& out, const BigIntegerWrapper& value) { return out << value.ToString(); }

}  // namespace Utility::Datas
