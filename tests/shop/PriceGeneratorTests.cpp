// The crossed-out price beside an offer: the store's label with its number raised back by the
// discount and rounded the way a shop prices, in the label's own currency and decimal mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shop/Offers/PriceGenerator.h"

TEST(PriceGeneratorTest, ALabelRaisedBackByItsDiscount) {
    struct Case {
        std::string label;
        float discount;
        std::string crossedOut;
    };
    const std::vector<Case> cases{
        {"299 RUB", 60, "748 RUB"},     // 747.5, halves to even
        {"4.99 EUR", 20, "5.99 EUR"},   // 6.2375: a fraction below a quarter drops to the lower .99
        {"abc RUB", 60, "1 RUB"},       // no number: 0, which is never its own old price
        {"$4.99", 60, "$12.49"},        // 12.475: a middle fraction ends in .49
        {"$4.99", 50, "$9.99"},         // 9.98: above three quarters ends in .99 of the same unit
        {"0.99 EUR", 1, "1.49 EUR"},    // 1.00 would be .99, the price itself: half a unit more
        {"1 RUB", 10, "2 RUB"},         // 1.11 rounds to the price itself: one more
        {"4,99 \xE2\x82\xAC", 50, "9,99 \xE2\x82\xAC"},
        {"1 299,00 \xE2\x82\xBD", 60, "3248 \xE2\x82\xBD"},  // 1299 is whole; its blank groups thousands
        {"299 RUB", 0, "299 RUB"},
        {"299 RUB", 100, "299 RUB"},    // nothing was paid before: the label as it is
        {"", 60, ""},                   // no store, no label
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label + " at " + std::to_string(c.discount));
        EXPECT_EQ(PriceGenerator::GenerateIncreasePrice(c.label, c.discount), c.crossedOut);
    }
}
