/*
 * Turns text into a number in two steps. Read walks the text once, through prefix, digits,
 * exponent and suffix, with the style flags deciding what is accepted, and leaves a NumberText: a
 * sign, digits without leading or trailing zeros, and a power of ten. The To methods then convert
 * that form, where empty digits mean zero. Convert only after Read has returned true, since a
 * failed Read can leave a partial result.
 */
#include "core/NumberParser.h"

#include <charconv>
#include <limits>

namespace {

constexpr std::string_view kCurrencySymbol = "\xC2\xA4";  // the culture-neutral currency sign

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Rebuilds a text such as 15e2 and leaves the rounding to from_chars; the sign is applied
// afterwards.
template <typename F>
bool ToFloating(const NumberText& t, F& out) {
    if (t.digits.empty()) {
        out = 0;
        return true;
    }
    std::string text = t.digits;
    text.append("e").append(std::to_string(t.exponent));
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec == std::errc::result_out_of_range) {
        // Too small underflows to zero, too large overflows to infinity.
        const bool tiny = t.exponent + static_cast<long>(t.digits.size()) < 0;
        // Digit count plus exponent gives the magnitude: 1e-400 yields -399 and becomes 0, 1e400
        // yields 401 and becomes infinity. Both still count as success.
        out = tiny ? F(0) : std::numeric_limits<F>::infinity();
    } else if (ec != std::errc() || ptr != text.data() + text.size()) {
        return false;
    }
    if (t.negative) out = -out;
    return true;
}

}  // namespace

bool NumberParser::Read(std::string_view s, unsigned style, NumberText& out) {
    out = NumberText{};
    std::size_t i = 0, n = s.size();
    bool signSeen = false, parens = false, currency = false;
    auto match = [&](std::string_view token) {
        if (s.substr(i, token.size()) != token) return false;
        i += token.size();
        return true;
    };
    while (i < n) {
        char c = s[i];
        // White space may not follow a sign directly, so "- 5" fails, unless a currency sign was
        // read before it.
        if (IsWhite(c) && (style & LeadingWhite) && (!signSeen || currency)) ++i;
        else if ((style & LeadingSign) && !signSeen && (c == '+' || c == '-')) {
            signSeen = true;
            out.negative = c == '-';
            ++i;
        } else if ((style & Parentheses) && !signSeen && c == '(') {
            // An opening parenthesis takes the place of the sign, so "(-5)" and "(5)-" are both
            // rejected.
            signSeen = parens = true;
            out.negative = true;
            ++i;
        } else if ((style & Currency) && !currency && match(kCurrencySymbol)) currency = true;
        else break;
    }
    bool anyDigit = false, decimal = false;
    long fraction = 0;
    while (i < n) {
        char c = s[i];
        if (IsDigit(c)) {
            anyDigit = true;
            // Leading zeros are not stored but still count as digits read and as fraction places:
            // 0.05 gives the digit 5 and a fraction of 2.
            if (!(out.digits.empty() && c == '0')) {
                if (out.digits.size() > m_MaxDigits) return false;
                out.digits.push_back(c);
            }
            if (decimal) ++fraction;
            ++i;
        } else if ((style & DecimalPoint) && !decimal && c == '.') {
            decimal = true;
            ++i;
        } else if ((style & Thousands) && anyDigit && !decimal && c == ',') {
            // Commas are skipped without checking group sizes, so 1,2,34 reads as 1234.
            ++i;
        } else {
            break;
        }
    }
    if (!anyDigit) return false;
    long exponent = 0;
    if ((style & Exponent) && i < n && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < n && (s[j] == '+' || s[j] == '-')) negativeExponent = s[j++] == '-';
        // Without a digit here the "e" is not consumed, and the leftover makes the final check
        // fail.
        if (j < n && IsDigit(s[j])) {
            for (; j < n && IsDigit(s[j]); ++j)
                if (exponent < 1'000'000'000L) exponent = exponent * 10 + (s[j] - '0');
            if (negativeExponent) exponent = -exponent;
            i = j;
        }
    }
    while (i < n) {
        char c = s[i];
        if (IsWhite(c) && (style & TrailingWhite)) ++i;
        else if ((style & TrailingSign) && !signSeen && (c == '+' || c == '-')) {
            signSeen = true;
            out.negative = c == '-';
            ++i;
        } else if (parens && c == ')') {
            parens = false;
            ++i;
        } else if ((style & Currency) && !currency && match(kCurrencySymbol)) currency = true;
        else break;
    }
    if (i != n || parens) return false;
    // Trailing zeros of the digits move into the exponent, so "1500" and "1.5e3" look alike.
    std::size_t last = out.digits.find_last_not_of('0');
    // Nothing but zeros was read; the sign is cleared, so "-0" becomes plain zero.
    if (last == std::string::npos) {
        out.digits.clear();
        out.exponent = 0;
        out.negative = false;
        return true;
    }
    // For 1.50 the digits 150 lose one zero and the fraction is 2, so the result is 15 with
    // exponent 1 - 2 = -1.
    exponent += static_cast<long>(out.digits.size() - 1 - last);
    out.digits.resize(last + 1);
    out.exponent = exponent - fraction;
    return true;
}

bool NumberParser::ToDouble(const NumberText& number, double& out) { return ToFloating(number, out); }
bool NumberParser::ToFloat(const NumberText& number, float& out) { return ToFloating(number, out); }

bool NumberParser::ToInt32(const NumberText& t, int& out) {
    if (t.digits.empty()) {
        out = 0;
        return true;
    }
    // A negative exponent means a real fraction, as trailing zeros are already gone: 1.0 passes,
    // 1.5 does not. At most ten digits keep the value below within long long.
    if (t.exponent < 0 || t.digits.size() + static_cast<std::size_t>(t.exponent) > 10) return false;
    long long v = 0;
    for (char c : t.digits) v = v * 10 + (c - '0');
    for (long e = 0; e < t.exponent; ++e) v *= 10;
    if (t.negative) v = -v;
    // Checked after the sign is applied, because -2147483648 fits and 2147483648 does not.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}
