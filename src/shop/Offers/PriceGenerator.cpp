#include "shop/Offers/PriceGenerator.h"

#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "shop/PriceTextParser.h"

std::string PriceGenerator::GenerateIncreasePrice(const std::string& priceText, int discountPercent) {
    const auto value = PriceTextParser::Read(priceText);
    if (!value || discountPercent <= 0 || discountPercent >= 100) return priceText;
    const std::size_t first = priceText.find_first_of("0123456789");
    const std::size_t last = priceText.find_last_of("0123456789");
    if (first == std::string::npos) return priceText;
    const std::string number = priceText.substr(first, last - first + 1);
    // The decimal mark of the text, when its number has one.
    char mark = 0;
    if (number.size() > 3) {
        const char c = number[number.size() - 3];
        if (c == '.' || c == ',') mark = c;
    }
    if (!mark && number.size() > 2) {
        const char c = number[number.size() - 2];
        if (c == '.' || c == ',') mark = c;
    }
    const double full = std::floor(*value * 100.0 / (100.0 - discountPercent));
    const double undiscounted = *value * 100.0 / (100.0 - discountPercent);
    std::string replaced;
    if (mark) {
        replaced = fmt::format("{:.2f}", std::floor(undiscounted * 100.0) / 100.0);
        if (mark == ',') replaced[replaced.size() - 3] = ',';
    } else {
        replaced = fmt::format("{:.0f}", full);
    }
    return priceText.substr(0, first) + replaced + priceText.substr(last + 1);
}
