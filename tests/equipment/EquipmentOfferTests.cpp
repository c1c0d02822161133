// The equipment offers' tables and their period arithmetic: rows of one offer, colours and
// colour pairs, the shown part of each period counted from the first show, and an offer
// without a period.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "EngineFixture.h"
#include "equipment/Items/EquipmentSuperManagersData.h"
#include "equipment/Offer/EquipmentOfferConfigParser.h"
#include "equipment/Offer/EquipmentOfferTimeManager.h"

namespace equipment_offer_tests_file {

using testing_support::EngineTest;

constexpr double kDay = 86400;

// The second row leaves its index empty and fills the type and timing cells with other values (9,
// 1, 2, 3 against 2, 86400, 259200, 7), so a parser that let a later row overwrite the first would
// be noticed.
const char* kOffers =
    "##Header{Columns:2|Start:3}!##,,,,,,,,,,\n"
    "index_offer,reward_type,reward_island,reward_subType,reward_amount,shop_offer_prefab,type_offer,count_completed_mine_continent,"
    "time_show_offer,time_restart_offer,time_offset_offer\n"
    "first,reagent,Common,A,5,,OfferCraftsmanRare,2,86400,259200,7\n"
    ",reagent,Common,B,3,,OfferCraftsmanZedo,9,1,2,3\n"
    "second,equipment,Zedo,pick,1,,OfferCraftsmanZedo,4,,,\n";

TEST(EquipmentOfferConfig, RowsWithoutAnIndexAddTheirRewardToTheOfferAboveAndTheFirstRowGivesTheTiming) {
    auto parsed = EquipmentOfferConfigParser().Parse(kOffers);
    // Value is dereferenced next, so a failed parse has to end the test here.
    ASSERT_TRUE(parsed.Success);
    const auto& offers = parsed.Value->MapConfigs;
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].first, "first");
    EXPECT_EQ(offers[1].first, "second");
    const OfferConfigCollection& first = offers[0].second;
    ASSERT_EQ(first.EquipmentRewardCollections.size(), 2u);
    EXPECT_EQ(first.EquipmentRewardCollections[1].Config.RewardSubType(), "B");
    EXPECT_EQ(first.TypeOffer, IAppType::OfferCraftsmanRare);
    EXPECT_EQ(first.CountCompletedMineContinent, 2);
    EXPECT_FLOAT_EQ(first.TimeShowOffer, 86400);
    EXPECT_FLOAT_EQ(first.TimeRestartOffer, 259200);
    EXPECT_FLOAT_EQ(first.TimeOffsetOffer, 7);
    // Empty timing cells read as 0.
    EXPECT_EQ(offers[1].second.CountCompletedMineContinent, 4);
    EXPECT_FLOAT_EQ(offers[1].second.TimeRestartOffer, 0);
}

TEST(EquipmentOfferConfig, ATableWithoutTheOffersColumnsIsRefused) {
    EXPECT_FALSE(EquipmentOfferConfigParser().Parse("##Header{Columns:2|Start:3}!##,\nfoo,bar\n1,2\n").Success);
}

TEST(EquipmentOfferViewConfig, ColourPairsGiveTheUpperColourFirst) {
    struct Case {
        const char* text;
        engine::Color upper, lower;
        bool error;
    };
    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1}, white{1, 1, 1, 1};
    // A single colour serves as both ends, a third colour is dropped but logged as an error, and a
    // part that does not read becomes white while the other part is still used.
    const Case cases[] = {
        {"#FF0000-#0000FF", red, blue, false},
        {"#FF0000-#0000FF-#00FF00", red, blue, true},
        {"#00FF00", green, green, false},
        {"nocolour-#0000FF", white, blue, true},
    };
    for (const Case& c : cases) {
        // Made before the call and anew for each case, so an error logged by one case cannot count
        // for the next.
        testing_support::LogCapture log;
        const EquipmentColorRange range = EquipmentOfferViewConfigParser::ReadColorRange(c.text);
        EXPECT_EQ(range.m_UpperValue, c.upper) << c.text;
        EXPECT_EQ(range.m_LowerValue, c.lower) << c.text;
        EXPECT_EQ(!log.Errors().empty(), c.error) << c.text;
    }
    testing_support::LogCapture log;
    EXPECT_EQ(EquipmentOfferViewConfigParser::ReadColor("#12"), white);
    EXPECT_TRUE(log.Contains("Failed to get color from hex #12"));
}

// Gives the tests a clock they set by hand: the time manager asks a lambda for m_Now at need, so
// assigning m_Now moves time. "kit" is shown one day in every three, while "once" leaves its
// restart time unset and so has no period.
class EquipmentOfferTimeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        OfferConfigCollection offer;
        // Whole seconds of this size fit a float exactly (259200 is far below 2^24), so the tests
        // can compare the results as doubles.
        offer.TimeShowOffer = static_cast<float>(kDay);
        offer.TimeRestartOffer = static_cast<float>(3 * kDay);
        m_Configs.MapConfigs.emplace_back("kit", offer);
        OfferConfigCollection once;
        once.TimeShowOffer = static_cast<float>(kDay);
        m_Configs.MapConfigs.emplace_back("once", once);
    }
    EquipmentSuperManagersData m_Data;
    EquipmentOfferConfigs m_Configs;
    double m_Now = 1000 * kDay;
    // Declared last because members are built in order of declaration and this one is given
    // m_Configs. SetUp adds the offers only afterwards, so the manager has to see entries added
    // after it was built.
    EquipmentOfferTimeManager m_Time{[this]() -> EquipmentSuperManagersData& { return m_Data; }, m_Configs, [this] { return m_Now; }};
};

TEST_F(EquipmentOfferTimeTest, ShownTheFirstDayOfEveryThreeCountedFromTheFirstShow) {
    // An offer that was never shown counts as active, although no start time is stored yet.
    EXPECT_TRUE(m_Time.CheckActiveTime("kit"));
    m_Time.SetStartTime("kit");
    const double first = m_Now;
    EXPECT_DOUBLE_EQ(m_Data.GetStatOfferTime("kit"), first);
    EXPECT_DOUBLE_EQ(m_Time.ShownSecondsLeft("kit"), kDay);
    struct Step {
        double at;
        bool shown;
    };
    // With a period of 3 days and 1 day shown, the time since the first show is reduced to its
    // place in the period: 3.99 gives 0.99 and is shown, 4.01 gives 1.01 and is hidden. The end of
    // the shown part is exclusive, so exactly 1.0 is already hidden.
    for (const Step& step : {Step{0.5, true}, Step{1.0, false}, Step{2.9, false}, Step{3.0, true}, Step{3.99, true}, Step{4.01, false}}) {
        m_Now = first + step.at * kDay;
        EXPECT_EQ(m_Time.CheckActiveTime("kit"), step.shown) << step.at;
    }
    // Hidden on day 5: the countdown runs exactly to the start of day 7.
    m_Now = first + 5 * kDay;
    // Day 5 lies 2 days into the period that runs from 3 to 6, which leaves one day.
    EXPECT_DOUBLE_EQ(*m_Time.SecondsToNextPeriod("kit"), kDay);
}

TEST_F(EquipmentOfferTimeTest, AfterSeveralPeriodsAwayTheShowStaysOnThePeriodsOfTheFirstShowAndTheOldPurchaseIsForgotten) {
    m_Time.SetStartTime("kit");
    const double first = m_Now;
    m_Data.AddCurrentCountBuy("kit");
    // Closed for ten and a half days: in the fourth period, half a day into its shown part.
    m_Now = first + 9.5 * kDay;
    // 9.5 days are three whole periods and half a day. The check does more than answer: it is the
    // only call between the purchase and the count read below, so it is what clears the count of
    // the earlier period.
    EXPECT_TRUE(m_Time.CheckActiveTime("kit"));
    EXPECT_EQ(m_Data.GetCurrentCountBuy("kit"), 0);
    m_Time.SetStartTime("kit");
    // The stored start is the beginning of the current period, 3 * 3 = 9 days after the first
    // show, and not the moment of the call. Storing the present time would shift every later
    // period by half a day.
    EXPECT_DOUBLE_EQ(m_Data.GetStatOfferTime("kit"), first + 9 * kDay);
    EXPECT_DOUBLE_EQ(m_Time.ShownSecondsLeft("kit"), kDay / 2);
}

TEST_F(EquipmentOfferTimeTest, AnOfferWithoutAPeriodShowsOnceAndNeverGivesANotANumber) {
    m_Time.SetStartTime("once");
    const double first = m_Now;
    m_Now = first + kDay / 2;
    EXPECT_TRUE(m_Time.CheckActiveTime("once"));
    m_Time.SetStartTime("once");
    EXPECT_DOUBLE_EQ(m_Data.GetStatOfferTime("once"), first);
    m_Now = first + 10 * kDay;
    EXPECT_FALSE(m_Time.CheckActiveTime("once"));
    // Without a period there is no next one, so the result is empty rather than 0; a remainder
    // taken by a zero period would be not a number.
    EXPECT_FALSE(m_Time.SecondsToNextPeriod("once").has_value());
    EXPECT_FALSE(std::isnan(m_Time.ShownSecondsLeft("once")));
}

TEST_F(EquipmentOfferTimeTest, TheCountdownTicksWithItsTextAndEndsOnce) {
    int ticks = 0, ends = 0;
    std::string text;
    std::string ticked;
    m_Time.StartTimer(
        "kit", 3,
        [&](const std::string& index, const std::string& t) {
            ++ticks;
            text = t;
            ticked = index;
        },
        [&] { ++ends; });
    Seconds(1);
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(ticked, "kit");
    EXPECT_FALSE(text.empty());
    EXPECT_NEAR(m_Time.GetTime("kit"), 2, 0.05);
    // Four seconds in all run one second past the end of the countdown, which would show an end
    // callback that fires again.
    Seconds(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(m_Time.GetTime("kit"), 0);
    EXPECT_TRUE(m_Time.GetTimeText("kit").empty());
}

}  // namespace equipment_offer_tests_file

namespace equipment_offer_tests_file {

// A file that cannot be opened gives an empty string and no error, so the caller has to check what
// it parses.
std::string ReadAsset(const std::string& path) {
    std::ifstream in(std::string(GAME_ASSETS_DIR) + "/" + path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(EquipmentOfferConfig, TheShippedTablesListTheSameThreeOffersWithTheirProductsAndCards) {
    auto offers = EquipmentOfferConfigParser().Parse(ReadAsset("Bundles/common/balance/EquipmentOfferConfig.csv"));
    auto views = EquipmentOfferViewConfigParser().Parse(ReadAsset("Bundles/common/balance/EquipmentOfferViewConfig.csv"));
    ASSERT_TRUE(offers.Success && views.Success);
    // The loop indexes three entries without a bound check of its own, so the size has to be
    // asserted first.
    ASSERT_EQ(offers.Value->MapConfigs.size(), 3u);
    const IAppType products[] = {IAppType::OfferCraftsmanRare, IAppType::OfferCraftsmanZedo, IAppType::OfferCraftsmanLegendary};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& [index, offer] = offers.Value->MapConfigs[i];
        EXPECT_EQ(offer.TypeOffer, products[i]) << index;
        EXPECT_GE(offer.EquipmentRewardCollections.size(), 3u) << index;
        // If the restart time did not exceed the shown time, the offer would have no hidden part.
        EXPECT_GT(offer.TimeRestartOffer, offer.TimeShowOffer) << index;
        EXPECT_TRUE(views.Value->Find(index)) << index;
    }
}

}  // namespace equipment_offer_tests_file
