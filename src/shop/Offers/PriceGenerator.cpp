#include "shop/Offers/PriceGenerator.h"

#include <cfenv>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "shop/PriceTextParser.h"

namespace {
// Halves to even, as a shop's price rounding does (747.5 -> 748, 746.5 -> 746).
double NearestEven(double value) {
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(mode);
    return rounded;
}
bool SameCents(double a, double b) { return std::llround(a * 100) == std::llround(b * 100); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The width of a mark or a thousands blank at `i` (space, apostrophe, no-break and narrow
// no-break space), 0 for anything else.
std::size_t GroupingWidth(const std::string& text, std::size_t i) {
    const char c = text[i];
    if (c == '.' || c == ',' || c == ' ' || c == '\'') return 1;
    if (text.compare(i, 2, "\xC2\xA0") == 0) return 2;
    if (text.compare(i, 3, "\xE2\x80\xAF") == 0) return 3;
    return 0;
}
}  // namespace

std::string PriceGenerator::GetRevertDiscount(double price, float discount) {
    if (discount == 0) return NearestEven(price) == price ? fmt::format("{:.0f}", price) : fmt::format("{:.2f}", price);
    // Taken as price * 100 / (100 - discount) so that 299 at 60 is exactly 747.5.
    double raised = price * 100.0 / (100.0 - static_cast<double>(discount));
    if (NearestEven(price) == price) {
        double r = NearestEven(raised);
        if (r == price) r += 1;
        return fmt::format("{:.0f}", r);
    }
    // Below a millionth is the arithmetic's noise, not a fraction of the price.
    raised = std::round(raised * 1e6) / 1e6;
    const double frac = raised - std::floor(raised);
    double r = std::ceil(raised) - 0.51;
    if (frac > 0.75 || frac == 0) r = std::ceil(raised) - 0.01;
    else if (frac < 0.25) r = std::ceil(raised) - 1.01;
    if (SameCents(r, price)) r += 0.5;
    return fmt::format("{:.2f}", r);
}

std::string PriceGenerator::GenerateIncreasePrice(const std::string& priceText, float discountPercent) {
    // At 100 per cent or more nothing was paid before the discount: the text is all there is.
    if (!(discountPercent >= 0 && discountPercent < 100)) {
        engine::Debug::LogError(fmt::format("PriceGenerator >> discount {} out of [0, 100) for \"{}\"", discountPercent, priceText));
        return priceText;
    }
    // No price text (no store): nothing to cross out.
    if (priceText.empty()) return priceText;
    // The number is read where the store writes it: with its currency sign ("$4.99"), after a
    // code ("US$ 4.99") or with blanks grouping its thousands ("1 299,00 ₽"), so a label's
    // first word is not always its number.
    const std::size_t first = priceText.find_first_of("0123456789");
    if (first == std::string::npos) {
        const std::size_t blank = priceText.find(' ');
        return GetRevertDiscount(0, discountPercent) + (blank == std::string::npos ? std::string() : priceText.substr(blank));
    }
    const double value = PriceTextParser::ReadOr(priceText, 0);
    // The number's extent, as the parser reads it: digits, and marks or grouping blanks that
    // stand between digits; the last mark followed by one or two digits is the decimal one.
    std::size_t end = first;
    std::size_t lastMark = std::string::npos;
    std::size_t digitsAfterMark = 0;
    while (end < priceText.size()) {
        if (IsDigit(priceText[end])) {
            ++end;
            ++digitsAfterMark;
            continue;
        }
        const std::size_t width = GroupingWidth(priceText, end);
        if (width == 0 || end + width >= priceText.size() || !IsDigit(priceText[end + width])) break;
        if (priceText[end] == '.' || priceText[end] == ',') {
            lastMark = end;
            digitsAfterMark = 0;
        }
        end += width;
    }
    const bool commaMark = lastMark != std::string::npos && priceText[lastMark] == ',' && (digitsAfterMark == 1 || digitsAfterMark == 2);
    std::string replaced = GetRevertDiscount(value, discountPercent);
    if (commaMark)
        if (const std::size_t dot = replaced.find('.'); dot != std::string::npos) replaced[dot] = ',';
    return priceText.substr(0, first) + replaced + priceText.substr(end);
}
