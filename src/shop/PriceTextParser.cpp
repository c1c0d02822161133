/*
 * Reads a price in one pass over the bytes: Read skips to the first digit, collects the digits and
 * remembers where the last mark stood, then decides from the digits behind it whether it was a
 * decimal mark. ReadOr adds a fallback for texts without a number.
 */
#include "shop/PriceTextParser.h"

#include <string>

namespace PriceTextParser {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Blanks that group thousands: space, no-break space (C2 A0), narrow no-break space (E2 80 AF).
std::size_t GroupBlank(std::string_view text, std::size_t i) {
    if (text[i] == ' ' || text[i] == '\'') return 1;
    // substr stops at the end of the text, so a sequence cut short simply does not match.
    if (text.substr(i, 2) == "\xC2\xA0") return 2;
    if (text.substr(i, 3) == "\xE2\x80\xAF") return 3;
    return 0;
}
}  // namespace

std::optional<double> Read(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && !IsDigit(text[start])) ++start;
    if (start == text.size()) return std::nullopt;
    // The number runs over digits, marks and grouping blanks that stand between digits.
    std::string digits;
    std::size_t lastMark = std::string::npos;
    std::size_t digitsAfterMark = 0;
    std::size_t i = start;
    while (i < text.size()) {
        const char c = text[i];
        if (IsDigit(c)) {
            digits += c;
            ++digitsAfterMark;
            ++i;
            continue;
        }
        const std::size_t blank = GroupBlank(text, i);
        const std::size_t width = (c == '.' || c == ',') ? 1 : blank;
        // A separator counts only with a digit right behind it: in "299 RUB" the space ends the
        // number.
        if (width == 0 || i + width >= text.size() || !IsDigit(text[i + width])) break;
        if (blank == 0) {
            // Counted in digits, not bytes: "1,299.99" gives 129999 with the last mark at 4, hence
            // 1299 + 0.99. In "1,299" three digits follow the mark, so it groups.
            lastMark = digits.size();
            digitsAfterMark = 0;
        }
        i += width;
    }
    double whole = 0;
    double fraction = 0;
    const bool decimal = lastMark != std::string::npos && (digitsAfterMark == 1 || digitsAfterMark == 2);
    const std::size_t wholeDigits = decimal ? lastMark : digits.size();
    for (std::size_t d = 0; d < wholeDigits; ++d) whole = whole * 10 + (digits[d] - '0');
    if (decimal) {
        double scale = 0.1;
        for (std::size_t d = wholeDigits; d < digits.size(); ++d, scale /= 10) fraction += (digits[d] - '0') * scale;
    }
    return whole + fraction;
}

double ReadOr(std::string_view priceText, double fallback) {
    auto value = Read(priceText);
    return value ? *value : fallback;
}

}  // namespace PriceTextParser
