/*
 * Buys levels with gems and stars with fragments through the scene's m_Supers, then compares the
 * wallet, the manager's record and the last analytics event. A purchase looks up its price by the
 * level or star count held before it, and a refused one must leave both the balance and the record
 * as they were. The last tests skip the scene: they feed table text straight to the two parsers
 * and build price rows by hand, so a failure there points at parsing or rounding rather than at
 * the purchase.
 */
#include <gtest/gtest.h>

#include "SuperManagersTestSupport.h"
#include "supermanagers/SuperManagerConstant.h"
#include "supermanagers/SuperManagerPricesParsers.h"

namespace super_manager_upgrades_tests_file {

using namespace supermanagers_tests;

class SuperManagerUpgradesTest : public SuperManagersScene {
protected:
    // Wraps the balance in a BigIntegerWrapper so it compares directly with an expected amount;
    // the pointer is dereferenced unchecked, so ask only for a currency the wallet holds.
    BigIntegerWrapper Gems(ContinentCurrencyType type) const { return BigIntegerWrapper(*m_Gems->GetCurrencyValue(type)); }
};

TEST_F(SuperManagerUpgradesTest, LevelPricesReadRowsByPositionAndTheLastRowPastTheEnd) {
    struct Case {
        int level;
        ManagerRarity rarity;
        ContinentCurrencyType type;
        int price;
    };
    const ManagerRarity rary = static_cast<ManagerRarity>(1);
    // The amounts encode their cell: the first digit is the row, the second the rarity's column.
    // Level 2 with rarity 1 gives 21, while levels 0, 4 and 1000 lie outside the three rows and
    // land on row 3, giving 30, 30 and 32.
    for (const Case& c : {Case{1, ManagerRarity::Common, ContinentCurrencyType::BlueGems, 10}, Case{3, ManagerRarity::Common, ContinentCurrencyType::BlueGems, 30},
                          Case{0, ManagerRarity::Common, ContinentCurrencyType::BlueGems, 30}, Case{4, ManagerRarity::Common, ContinentCurrencyType::BlueGems, 30},
                          Case{1000, ManagerRarity::Zedo, ContinentCurrencyType::YellowGems, 32}, Case{2, rary, ContinentCurrencyType::PurpleGems, 21}}) {
        auto price = m_Supers->GetUpdatePrice(c.level, c.rarity);
        // A fatal assertion, because the next lines dereference the price.
        ASSERT_TRUE(price) << c.level;
        EXPECT_EQ(price->Type, c.type) << c.level;
        EXPECT_EQ(price->Value, BigIntegerWrapper(c.price)) << c.level;
    }
    // The same cell is the same shared price.
    EXPECT_EQ(m_Supers->GetUpdatePrice(1, ManagerRarity::Common), m_Supers->GetUpdatePrice(1, ManagerRarity::Common));
    // The star table is not shipped here: no price, logged, never a crash.
    EXPECT_EQ(m_Supers->GetStarPrice(0, ManagerRarity::Common), nullptr);
}

TEST_F(SuperManagerUpgradesTest, ALevelCostsTheTablesGemsAndIsReported) {
    ASSERT_TRUE(m_Supers->AddManager(1));
    ASSERT_TRUE(m_Supers->AddManager(2));
    // Enough blue gems for one level but not two: 25 - 10 leaves 15, and the next level costs 20.
    m_Gems->AddValue(BigIntegerWrapper(25), ContinentCurrencyType::BlueGems);
    m_Gems->AddValue(BigIntegerWrapper(11), ContinentCurrencyType::PurpleGems);

    EXPECT_TRUE(m_Supers->TryLevelUp(1));
    EXPECT_EQ(Record(1)->Level(), 2);
    EXPECT_EQ(Gems(ContinentCurrencyType::BlueGems), BigIntegerWrapper(15));
    const auto* event = LastEvent("supermanager_upgrade");
    ASSERT_TRUE(event);
    // The whole JSON object is compared, so an added or missing field fails too. Level is the one
    // just reached, while spent_amount is the price of the level left behind, sent as text.
    EXPECT_EQ(event->parameters, (nlohmann::json{{"supermanager_n", 1}, {"supermanager_name", SuperManagerAnalytic::ManagerName(1)}, {"rarity", "Common"},
                                                 {"spent_amount", "10"}, {"reason_type", "promotion"}, {"Level", 2}, {"Rang", 0}}));
    // Level 2 costs 20: not enough gems, nothing changes.
    EXPECT_FALSE(m_Supers->TryLevelUp(1));
    EXPECT_EQ(Record(1)->Level(), 2);
    EXPECT_EQ(Gems(ContinentCurrencyType::BlueGems), BigIntegerWrapper(15));

    // Paid in purple gems the reason is a level-up.
    EXPECT_TRUE(m_Supers->TryLevelUp(2));
    // The reason follows the currency: blue gems gave "promotion" for manager 1, purple gems give
    // "up_lvl".
    EXPECT_EQ(LastEvent("supermanager_upgrade")->parameters["reason_type"], "up_lvl");
    EXPECT_EQ(LastEvent("supermanager_upgrade")->parameters["rarity"], ToString(static_cast<ManagerRarity>(1)));

    // Not owned, or at the top: no level is sold.
    EXPECT_FALSE(m_Supers->TryLevelUp(3));
    Record(1)->SetMaxLevel();
    // Makes the wallet ample, so the refusal below can only come from the level cap.
    m_Gems->AddValue(BigIntegerWrapper(1000), ContinentCurrencyType::BlueGems);
    EXPECT_FALSE(m_Supers->TryLevelUp(1));
    EXPECT_EQ(Record(1)->Level(), SuperManagerConstant::MaxLevel);
}

TEST_F(SuperManagerUpgradesTest, WithoutThePriceTableNothingCanBeUpgraded) {
    // The file has to go before Start, since a provider that had already read it would still have
    // its prices.
    std::filesystem::remove(m_Assets / "Bundles/common/balance/SuperManagersUpdatePrices.csv");
    Start(nullptr);  // a fresh provider that has not read the table yet
    ASSERT_TRUE(m_Supers->AddManager(1));
    m_Gems->AddValue(BigIntegerWrapper(1000), ContinentCurrencyType::BlueGems);
    // A missing table gives no price at all, unlike a level outside the rows, which falls back to
    // the last one.
    EXPECT_EQ(m_Supers->GetUpdatePrice(1, ManagerRarity::Common), nullptr);
    EXPECT_FALSE(m_Supers->TryLevelUp(1));
    EXPECT_EQ(Record(1)->Level(), 1);
    // The full 1000 shows that the refusal comes before any payment.
    EXPECT_EQ(Gems(ContinentCurrencyType::BlueGems), BigIntegerWrapper(1000));
    EXPECT_TRUE(m_Log.Contains("cannot be upgraded"));
}

TEST_F(SuperManagerUpgradesTest, StarsCostTheFragmentsOfTheNextStarUpToFive) {
    ASSERT_TRUE(m_Supers->AddManager(1));
    // One fragment short of the 15 that the first star costs.
    m_Fragments.count[1] = 14;
    EXPECT_FALSE(m_Supers->TryAddStar(1));
    EXPECT_EQ(Record(1)->Stars(), 0);
    // The five stars cost 15, 30, 50, 80 and 120, together 295. The extra 500 would cover any of
    // those prices, so a sixth star can only be refused because of the limit.
    m_Fragments.count[1] = 15 + 30 + 50 + 80 + 120 + 500;
    for (int star = 1; star <= 5; ++star) {
        ASSERT_TRUE(m_Supers->TryAddStar(1)) << star;
        EXPECT_EQ(Record(1)->Stars(), star);
    }
    EXPECT_EQ(m_Fragments.count[1], 500);
    EXPECT_FALSE(m_Supers->TryAddStar(1));
    EXPECT_EQ(m_Fragments.count[1], 500);
    const auto* event = LastEvent("supermanager_upgrade");
    ASSERT_TRUE(event);
    // Fragments are not gems, so a star reports a spent amount of "0"; Rang carries the star count
    // reached.
    EXPECT_EQ(event->parameters["spent_amount"], "0");
    EXPECT_EQ(event->parameters["reason_type"], "promotion");
    EXPECT_EQ(event->parameters["Rang"], 5);
    // Fragments of a manager not owned unlock it elsewhere; they buy no star here.
    m_Fragments.count[2] = 100;
    EXPECT_FALSE(m_Supers->TryAddStar(2));
}

TEST(SuperManagerPricesParserTest, ABrokenAmountFailsTheTableNamingRowAndColumn) {
    // The capture must exist before Parse runs, or the logged message would be missed.
    testing_support::LogCapture log;
    std::string text = kPricesTable;
    // Empties the cell holding 31, the rarity 1 column of row 3. A blank amount must fail the
    // whole table instead of being read as zero.
    text.replace(text.find(",31,"), 4, ",,");
    EXPECT_FALSE(SuperManagersUpdatePricesParser().Parse(text).Success);
    EXPECT_TRUE(log.Contains("SuperManagersUpdatePrices row 3 column \"rary_price\""));
    // The untouched text also suits the star parser. Index [2][3] is the third row and fourth
    // rarity, hence 33.
    auto parsed = SuperManagersStarPricesParser().Parse(kPricesTable);
    ASSERT_TRUE(parsed.Success);
    ASSERT_EQ(parsed.Value->SuperManagerPricesList().size(), 3u);
    EXPECT_EQ(parsed.Value->SuperManagerPricesList()[2][3]->Value, BigIntegerWrapper(33));
}

}  // namespace

namespace super_manager_price_records_tests_file {

// A row record keeps each rarity's colour and amount and gives its four prices in rarity
// order, whole gems; its level is the designers' and changes nothing.
TEST(SuperManagerPriceRecordTest, ARowsPricesFollowTheRaritiesInOrderWithEachItsOwnColour) {
    using Utility::Datas::BigIntegerWrapper;
    // The 10.9 checks rounding: the price below is 10, so the fraction is dropped rather than
    // rounded up to 11. Two rarities share purple, so a colour alone does not identify a column.
    const SuperManagerUpdatePrice row(7, {{{ContinentCurrencyType::BlueGems, 10.9},
                                           {ContinentCurrencyType::PurpleGems, 20},
                                           {ContinentCurrencyType::YellowGems, 30},
                                           {ContinentCurrencyType::PurpleGems, 40}}});
    EXPECT_EQ(row.Level(), 7);
    EXPECT_EQ(row.RaryCurrencyType(), ContinentCurrencyType::PurpleGems);
    EXPECT_EQ(row.ZedoPrice(), 30);
    EXPECT_EQ(row.LegendaryCurrencyType(), ContinentCurrencyType::PurpleGems);
    const SuperManagerPriceRow prices = row.Prices();
    const std::pair<ContinentCurrencyType, int> expected[] = {
        {ContinentCurrencyType::BlueGems, 10}, {ContinentCurrencyType::PurpleGems, 20}, {ContinentCurrencyType::YellowGems, 30}, {ContinentCurrencyType::PurpleGems, 40}};
    // The expected array is indexed by rarity, so it needs an entry for each of
    // kManagerRarityCount.
    for (int rarity = 0; rarity < kManagerRarityCount; ++rarity) {
        EXPECT_EQ(prices[rarity]->Type, expected[rarity].first) << rarity;
        EXPECT_EQ(prices[rarity]->Value, BigIntegerWrapper(expected[rarity].second)) << rarity;
    }
    // A star row turns its amounts into prices by the same positions, also for row number 0.
    const SuperManagerStarPrice star(0, {{{ContinentCurrencyType::BlueGems, 1}, {ContinentCurrencyType::BlueGems, 2}, {ContinentCurrencyType::BlueGems, 3}, {ContinentCurrencyType::BlueGems, 4}}});
    EXPECT_EQ(star.Prices()[3]->Value, BigIntegerWrapper(4));
}

}  // namespace super_manager_price_records_tests_file
