/*
 * Checks the hard price of a shaft, computed as 10^shaft * (shaft + 1) * coefficient, divided by
 * the income and then held within the bounds of that shaft's table row. Tests parse a small JSON
 * config, hand it to the controller and change the income fake between calls. The rest covers a
 * common minimum, refused documents and a controller that has no config.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "production/ShaftHardPrice/ShaftHardPriceController.h"

namespace shaft_hard_price_controller_tests_file {

using namespace CoreGameplay::ShaftHardPrice;
using Utility::Datas::BigIntegerWrapper;

class FakeIncome final : public IProductionIncome {
public:
    BigIntegerWrapper GetLocationBaseProductivity() const override { return base; }
    double CurrentLocationActiveBonus() const override { return bonus; }
    BigIntegerWrapper GetLocationIncomeTenthsPerSecond() const override { return base * 10 * bonus; }
    BigIntegerWrapper base;
    double bonus = 1;
};

class ShaftHardPriceTest : public testing_support::EngineTest {
protected:
    // A function that returns a value cannot use gtest's ASSERT, so a bad document is reported
    // with its error text and null is returned.
    std::shared_ptr<const ShaftHardPriceConfig> Config(const std::string& text) {
        std::string error;
        auto config = ShaftHardPriceConfig::FromJsonText(text, &error);
        EXPECT_NE(config, nullptr) << error;
        return config;
    }
    ShaftHardPriceController m_Controller;
    FakeIncome m_Income;
};

TEST_F(ShaftHardPriceTest, PriceFallsWithIncomeWithinTheShaftsBounds) {
    m_Controller.SetConfig(Config(R"({"constantCoefficient": 100, "minOneCostShaft": 7, "isOneMinShaftCost": false,
        "shaftsInfo": [{"minCost": 1, "maxCost": 10}, {"minCost": 1, "maxCost": 10}, {"minCost": 5, "maxCost": 1000},
                       {"minCost": 1, "maxCost": 1000000}]})"));
    // The fake is passed by address, so changes to base and bonus show up in the next GetCost
    // without setting the source again.
    m_Controller.SetIncomeSource(&m_Income);
    m_Income.base = BigIntegerWrapper(125);
    m_Income.bonus = 2;
    EXPECT_EQ(m_Controller.GetCost(2), 120);  // 10^2 * 3 * 100 / 250
    // Zero income skips the division: shaft 3 costs 10^3 * 4 * 100 = 400000, while shaft 2 comes
    // to 30000 and is cut to 1000.
    m_Income.base = BigIntegerWrapper(0);
    EXPECT_EQ(m_Controller.GetCost(3), 400000);  // not divided
    EXPECT_EQ(m_Controller.GetCost(2), 1000);    // clamped to the maximum
    m_Income.base = BigIntegerWrapper(1000000000);
    // 30000 over an income of two billion is close to 0 and rises to the row's 5; minOneCostShaft,
    // 7, plays no part while its flag is false.
    EXPECT_EQ(m_Controller.GetCost(2), 5);  // clamped to the minimum
    // Shafts beyond the table take the last bounds; deep shafts never overflow.
    EXPECT_EQ(m_Controller.GetCost(40), 1000000);
    EXPECT_TRUE(m_Log.Contains("no price bounds for shaft 40"));
    // 10^400 is beyond the range of a double, yet the result is still the last row's maximum.
    EXPECT_EQ(m_Controller.GetCost(400), 1000000);
}

TEST_F(ShaftHardPriceTest, OneCommonMinimumKeepsEachShaftsMaximum) {
    m_Controller.SetConfig(Config(R"({"constantCoefficient": 1, "minOneCostShaft": 9, "isOneMinShaftCost": true,
        "shaftsInfo": [{"minCost": 1, "maxCost": 20}, {"minCost": 100, "maxCost": 30}]})"));
    // The formula gives 1 and the common minimum lifts it to 9. Shaft 1 gives 10 * 2 * 1 = 20,
    // which its own minimum of 100 would have raised; with the flag on, that minimum is ignored.
    EXPECT_EQ(m_Controller.GetCost(0), 9);
    EXPECT_EQ(m_Controller.GetCost(1), 20);
}

TEST_F(ShaftHardPriceTest, BrokenDocumentsAreRefused) {
    std::string error;
    for (const char* text : {"", "[]", "{\"shaftsInfo\": []}", "{\"shaftsInfo\": [{\"minCost\": 5, \"maxCost\": 2}]}",
                             "{\"constantCoefficient\": -1, \"shaftsInfo\": [{}]}", "{\"constantCoefficient\": 1.5, \"shaftsInfo\": [{}]}"}) {
        EXPECT_EQ(ShaftHardPriceConfig::FromJsonText(text, &error), nullptr) << text;
        EXPECT_FALSE(error.empty());
    }
    // Without a table no shaft is free.
    EXPECT_EQ(m_Controller.GetCost(0), ShaftHardPriceController::m_PriceWithoutConfig);
}

}  // namespace
