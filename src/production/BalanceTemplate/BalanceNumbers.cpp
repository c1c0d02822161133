/*
 * Turns cell texts into numbers without regard to the locale. Int and Double both go through
 * ReadReal, which must use up the whole trimmed text, so "12abc" gives the default instead of 12.
 */
#include "production/BalanceTemplate/BalanceNumbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace CoreGameplay::BalanceTemplate {

namespace {
std::string_view Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool ReadReal(std::string_view text, double& out) {
    text = Trim(text);
    if (text.empty()) return false;
    // std::from_chars takes a minus but no plus, so one plus is dropped here and a second one is
    // refused.
    if (text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::general);
    if (end != text.data() + text.size()) return false;
    // Out of range reads as an infinity, which the table checks refuse.
    if (ec == std::errc::result_out_of_range) {
        out = text.front() == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    return ec == std::errc();
}
}  // namespace

int BalanceNumbers::Int(std::string_view text, int defaultValue) {
    double value = 0;
    if (!ReadReal(text, value) || !std::isfinite(value) || value != std::trunc(value)) return defaultValue;
    // Checked before the cast, because converting a double outside the int range is undefined.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(value);
}

double BalanceNumbers::Double(std::string_view text, double defaultValue) {
    double value = 0;
    if (ReadReal(text, value)) return value;
    // Reached when the text does not read as it stands. "1,5" becomes "1.5" and reads as 1.5;
    // "1,234.5" becomes "1.234.5", which leaves ".5" over and gives the default.
    std::string comma(text);
    for (char& c : comma)
        if (c == ',') c = '.';
    return ReadReal(comma, value) ? value : defaultValue;
}

}  // namespace CoreGameplay::BalanceTemplate
