/*
 * Covers the season controller's saved progress and the season config it is measured against. A
 * test gives the controller a small JSON season, calls PreInit, then Load with a saved record or
 * null, and reads the merged result back through Data and Descriptions. Data is what gets saved,
 * while Descriptions lists the items the current season can show. The last test leaves saving
 * aside and checks which season configs FromJson accepts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "production/Views/AssetJson.h"
#include "world/Rewards/Season/PointSeasonController.h"

namespace point_season_controller_tests_file {

std::shared_ptr<BigSeasonConfig> Config(const nlohmann::json& json) { return BigSeasonConfig::FromJson(json, "test"); }

// Two items usual, three premium.
nlohmann::json NewSeason() {
    // Type 15 with id 0 is read back in the first test as RewardType::MoneyHard. The level is what
    // a player must reach before the item can be taken.
    auto item = [](int id, int level, int amount) {
        return nlohmann::json{{"Id", id}, {"NumberRoom", level}, {"rewardType", {{"type", 15}, {"id", 0}}}, {"icon", "x"}, {"AmountReward", amount}};
    };
    // Tests change this JSON by position, so the order matters: track 0 is usual and track 1
    // premium. In nlohmann's brace syntax a list of pairs that start with a string becomes an
    // object, and other lists become arrays.
    return {{"seasonRewardConfig",
             {{{"rariteSeason", "Usual"}, {"rewardItems", {item(0, 1, 10), item(1, 4, 20)}}},
              {{"rariteSeason", "Premium"}, {"rewardItems", {item(0, 1, 30), item(1, 4, 40), item(2, 9, 50)}}}}}};
}

// Track kind, then "id:done" per item.
std::vector<std::string> Tracks(const PointSeasonData& data) {
    // Tracks and items are written in stored order without sorting, so comparing the lines also
    // checks order.
    std::vector<std::string> out;
    for (const auto& track : data.rewardseqsonDatas) {
        std::string line = track.rariteSeason == RariteSeason::Premium ? "Premium" : "Usual";
        for (const auto& item : track.seasonItems) line += " " + std::to_string(item.ID) + (item.IsDone ? ":done" : "");
        out.push_back(line);
    }
    return out;
}

// The season is set before PreInit, and Load is left to the test, because the record loaded is
// what differs between tests.
class PointSeasonTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        controller = world_tests::Make<PointSeasonController>("PointSeason");
        controller->SetBigSeasonConfig(Config(NewSeason()));
        controller->PreInit();
    }
    PointSeasonController* controller = nullptr;
};

TEST_F(PointSeasonTest, AFreshSaveHasThePremiumTrackFirstWithEveryItemNotCollected) {
    controller->Load(nullptr);
    EXPECT_EQ(Tracks(controller->Data()), (std::vector<std::string>{"Premium 0 1 2", "Usual 0 1"}));
    EXPECT_EQ(controller->Data().pointSeason_currency, 0);
    ASSERT_EQ(controller->Descriptions().size(), 5u);
    // Premium comes first with three items, so index 2 is its last one: level 9, amount 50. The
    // level bound is inclusive, which the checks with 8 and 9 pin down.
    const SeasonDescription& last = controller->Descriptions()[2];
    EXPECT_EQ(last.Config->AmountReward, 50);
    EXPECT_FALSE(last.CanGetReward(8));
    EXPECT_TRUE(last.CanGetReward(9));
    EXPECT_EQ(last.RewardRef(), RewardRef(RewardType::MoneyHard, 0));
    EXPECT_EQ(PointSeasonController::Instance(), controller);
}

// The stored usual item 0 keeps its done flag, item 1 joins it as not done, and the premium track
// goes after the tracks already in the record. That order differs from a fresh save, where premium
// leads.
TEST_F(PointSeasonTest, AnOlderRecordKeepsItsFlagsAndGainsTheItemsANewerSeasonAdds) {
    // A file of a season that had one usual item and no premium track yet.
    const nlohmann::json older = {{"pointSeason_currency", 35.0},
                                  {"rewardseqsonDatas", {{{"rariteSeason", 0}, {"seasonItems", {{{"ID", 0}, {"IsDone", true}}}}}}}};
    const nlohmann::json olderAtZero = {{"pointSeason_currency", 0.0},
                                        {"rewardseqsonDatas", {{{"rariteSeason", 0}, {"seasonItems", {{{"ID", 0}, {"IsDone", true}}}}}}}};
    // Both records go through the same controller, so the second Load must replace the first
    // result: five descriptions again, not ten.
    for (const auto& fields : {older, olderAtZero}) {
        SCOPED_TRACE(fields.dump());
        m_Log.Clear();
        controller->Load(world_tests::ReadRecord(m_DataDir, "PointSeasonData", fields));
        // A sound balance, zero included, is no damage.
        EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
        EXPECT_EQ(Tracks(controller->Data()), (std::vector<std::string>{"Usual 0:done 1", "Premium 0 1 2"}));
        EXPECT_EQ(controller->Data().pointSeason_currency, fields["pointSeason_currency"].get<double>());
        EXPECT_EQ(controller->Descriptions().size(), 5u);

        // Saved and read back as it is.
        auto back = world_tests::RoundTrip(m_DataDir, *controller->GetSave());
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(Tracks(dynamic_cast<PointSeasonData&>(*back)), Tracks(controller->Data()));
    }
}

TEST_F(PointSeasonTest, ItemsTheSeasonDroppedStayInTheRecordUnshownAndDamageIsRepaired) {
    // Saved records write the track as a number, 0 for usual and 1 for premium, where the config
    // uses names. An item without IsDone counts as not collected.
    const nlohmann::json fields = {{"pointSeason_currency", -4.0},
                                   {"rewardseqsonDatas",
                                    {{{"rariteSeason", 1}, {"seasonItems", {{{"ID", 0}}, {{"ID", 7}, {"IsDone", true}}, {{"ID", 1}}, {{"ID", 2}}}}},
                                     {{"rariteSeason", 0}, {"seasonItems", {{{"ID", 0}}, {{"ID", 1}}}}}}}};
    controller->Load(world_tests::ReadRecord(m_DataDir, "PointSeasonData", fields));
    // Item 7 keeps its place and its done flag though the season lacks it. The record thus has six
    // items and five descriptions, and the balance of -4 becomes 0.
    EXPECT_EQ(Tracks(controller->Data()), (std::vector<std::string>{"Premium 0 7:done 1 2", "Usual 0 1"}));
    EXPECT_EQ(controller->Descriptions().size(), 5u);
    EXPECT_TRUE(m_Log.Contains("PointSeasonController >>> item 7 of the Premium track is not in the season config; it is kept but not shown"));
    EXPECT_EQ(controller->Data().pointSeason_currency, 0);
}

TEST(BigSeasonConfigTest, TheBuiltInSeasonAndBrokenOnes) {
    testing_support::LogCapture log;
    auto* builtIn = PointSeasonController().GetBigSeasonConfig();
    ASSERT_NE(builtIn, nullptr);
    ASSERT_EQ(builtIn->seasonRewardConfig.size(), 2u);
    for (const auto& track : builtIn->seasonRewardConfig) EXPECT_EQ(track.rewardItems.size(), 5u);
    EXPECT_EQ(builtIn->GetConfigByIslandID(RariteSeason::Premium, 4)->rewardType, RewardRef(RewardType::Chest, 3));
    // An id that the track does not have gives null, not an exception.
    EXPECT_EQ(builtIn->GetConfigByIslandID(RariteSeason::Premium, 9), nullptr);

    // The usual track has ids 0 and 1, so this makes 0 appear twice in one track.
    auto twice = NewSeason();
    twice["seasonRewardConfig"][0]["rewardItems"][1]["Id"] = 0;
    EXPECT_THROW(Config(twice), AssetError);
    auto badType = NewSeason();
    badType["seasonRewardConfig"][1]["rewardItems"][0]["rewardType"]["type"] = 3;
    EXPECT_THROW(Config(badType), AssetError);
    // Neither a negative amount nor a negative level is a season item.
    for (const char* field : {"AmountReward", "NumberRoom"}) {
        auto negative = NewSeason();
        negative["seasonRewardConfig"][0]["rewardItems"][1][field] = -1;
        EXPECT_THROW(Config(negative), AssetError) << field;
    }
    // Broken configs are reported by the exception alone, and the caller decides what to log.
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
