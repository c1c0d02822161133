#pragma once
// The number in a store's price text, as every offer reads it ("$4.99", "4,99 €",
// "1 299,00 ₽", "US$1,299.99", "299 RUB"): currency signs and codes around the number are
// skipped, a "." or "," followed by one or two digits at the number's end is the decimal
// mark and every other one groups thousands.
#include <optional>
#include <string_view>

namespace PriceTextParser {

// Nothing when the text holds no number.
std::optional<double> Read(std::string_view priceText);
// The number, or `fallback` when there is none.
double ReadOr(std::string_view priceText, double fallback);

}  // namespace PriceTextParser
