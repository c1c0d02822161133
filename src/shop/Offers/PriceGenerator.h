#pragma once
// Crossed-out prices: a store price text with its number replaced by what it would cost
// without the discount, rounded to a price a shop would ask.
#include <string>

class PriceGenerator {
public:
    // "299 RUB" at 60 per cent off reads "748 RUB", "4.99 EUR" at 20 "5.99 EUR", "$4.99" at 60
    // "$12.49"; a text without a number has its first word replaced by "1".
    static std::string GenerateIncreasePrice(const std::string& priceText, float discountPercent);
    // The price before `discount` per cent came off: a whole price stays whole (never equal to
    // `price`), a price with cents ends in .99, .49 or .99 of the lower unit.
    static std::string GetRevertDiscount(double price, float discount);
};
