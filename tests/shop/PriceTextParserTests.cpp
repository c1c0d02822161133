/*
 * Reads the number out of price labels in several currencies and both decimal styles, with the
 * currency before or after it. A text without digits gives an empty optional from Read and the
 * caller's fallback from ReadOr.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shop/PriceTextParser.h"

TEST(PriceTextParserTest, TheNumberOfAPriceTextWhereverItsCurrencyStands) {
    struct Case {
        std::string text;
        std::optional<double> number;
    };
    // A single mark followed by three digits groups thousands, so 1.299 reads as 1299, while 9,9
    // reads as 9.9.
    const std::vector<Case> cases{
        {"$4.99", 4.99},
        {"4,99 €", 4.99},
        {"299 RUB", 299},
        {"1 299,00 \xE2\x82\xBD", 1299},
        {"1\xC2\xA0" "299,50 \xE2\x82\xBD", 1299.5},
        {"US$1,299.99", 1299.99},
        {"\xC2\xA5" "1,200", 1200},
        {"1.299 \xE2\x82\xAC", 1299},
        {"R$ 9,9", 9.9},
        {"0.99", 0.99},
        {"$", std::nullopt},
        {"", std::nullopt},
        {"free", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = PriceTextParser::Read(c.text);
        ASSERT_EQ(read.has_value(), c.number.has_value());
        if (read) {
            EXPECT_NEAR(*read, *c.number, 1e-9);
        }
    }
    EXPECT_EQ(PriceTextParser::ReadOr("--", 7), 7);
    EXPECT_NEAR(PriceTextParser::ReadOr("$4.99", 0), 4.99, 1e-9);
}
