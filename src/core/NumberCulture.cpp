/*
 * Writes numbers as text with the separator held in NumberCulture. General takes the shortest
 * round-trip digits from to_chars in scientific form, and Layout rearranges them into plain or
 * scientific notation. Fixed lets fmt round to a set number of digits and then swaps the separator
 * in.
 */
#include "core/NumberCulture.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace {

// Lays out shortest digits "d.ddde±x" as the general format does: fixed notation for
// exponents from -5 to 14, else scientific with at least two exponent digits.
std::string Layout(const std::string& scientific) {
    std::size_t e = scientific.find('e');
    std::string mantissa = scientific.substr(0, e);
    int exponent = 0;
    if (e != std::string::npos) {
        const char* p = scientific.c_str() + e + 1;
        // from_chars does not accept a leading plus.
        if (*p == '+') ++p;
        std::from_chars(p, scientific.c_str() + scientific.size(), exponent);
    }
    std::string out;
    if (!mantissa.empty() && mantissa[0] == '-') {
        out.push_back('-');
        mantissa.erase(0, 1);
    }
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits.push_back(c);
    const char sep = NumberCulture::DecimalSeparator();
    if (exponent >= 15 || exponent < -5) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back(sep);
            out.append(digits, 1);
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        int a = exponent < 0 ? -exponent : exponent;
        if (a < 10) out.push_back('0');
        out.append(std::to_string(a));
        return out;
    }
    if (exponent < 0) {
        out.push_back('0');
        out.push_back(sep);
        // 0.00123 arrives as 1.23e-03: exponent -3 gives two zeros before the digits 123.
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digits);
        return out;
    }
    // Number of digits before the separator. 1500 has digits 15 and exponent 3, so two zeros are
    // appended; 12.5 has digits 125 and exponent 1, so the separator follows 12.
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
        out.append(digits);
        out.append(whole - digits.size(), '0');
    } else {
        out.append(digits, 0, whole);
        out.push_back(sep);
        out.append(digits, whole);
    }
    return out;
}

// Works on the caller's own type, because 0.1f has the shortest form 0.1 but would give
// 0.10000000149011612 once widened to double.
template <typename F>
std::string ShortestGeneral(F value) {
    // Catches negative zero too, so no sign is printed. NaN and infinities must also return before
    // Layout, which expects digits and an exponent.
    if (value == 0) return "0";
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    return Layout(std::string(buffer, end));
}

}  // namespace

std::string NumberCulture::General(double value) { return ShortestGeneral(value); }
std::string NumberCulture::General(float value) { return ShortestGeneral(value); }

std::string NumberCulture::Fixed(double value, int decimals) {
    std::string out = fmt::format("{:.{}f}", value, decimals < 0 ? 0 : decimals);
    // -0.001 with two decimals formats as -0.00 and loses its sign, while -0.01 keeps it. This
    // must precede the separator swap, as it looks for a '.'.
    if (out == "-0" || (out.size() > 2 && out.rfind("-0.", 0) == 0 && out.find_first_not_of("0.", 1) == std::string::npos))
        out.erase(0, 1);  // no "-0.00" for a tiny negative value
    if (m_DecimalSeparator != '.')
        for (char& c : out)
            if (c == '.') c = m_DecimalSeparator;
    return out;
}
