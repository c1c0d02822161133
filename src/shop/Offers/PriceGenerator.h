#pragma once
// Crossed-out prices: a store price text with its number replaced by what it would cost
// without the discount.
#include <string>

class PriceGenerator {
public:
    // "$4.99" at 60 per cent off reads "$12.48"; a text without a number is given back as is.
    static std::string GenerateIncreasePrice(const std::string& priceText, int discountPercent);
};
