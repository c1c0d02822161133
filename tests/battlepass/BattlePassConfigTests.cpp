/*
 * Checks how pass tables are read from JSON and then served by id. The shipped asset files are
 * parsed and tested for being playable, inline JSON shows how keys, defaults and refusals work,
 * and a fake provider feeds the controller in place of the real config source. A refused table
 * yields no result, and the reason goes to the log that the fixture captures, so the failure tests
 * look at both.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "EngineFixture.h"
#include "battlepass/Config/BattlePassConfigController.h"
#include "battlepass/Config/BattlePassConfigParser.h"
#include "battlepass/Points/BattlePassPointsSettingsConfig.h"

namespace battle_pass_config_tests_file {

// Reads the whole file as text. A file that can't be opened gives an empty string and no error
// here, so callers have to check the parse that follows.
std::string Asset(const std::string& name) {
    std::ifstream in(std::string(GAME_ASSETS_DIR) + "/Bundles/common/balance/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Hands out a table it was given; counts the requests.
class FakeConfigs final : public Common::ConfigsProviding::IConfigsProvider {
public:
    // The request is counted before the check, so failed requests count too. An empty result, read
    // as failure, goes back for another type or while no table is set.
    Utility::Datas::Result<std::shared_ptr<Common::ConfigsProviding::IConfig>> TryGetConfig(const std::type_info& type) override {
        ++asked;
        if (type != typeid(AllBattlePassesConfig) || !table) return {};
        return {true, table};
    }
    // Null until a test sets it, which plays the part of a config that is not loaded yet.
    std::shared_ptr<Common::ConfigsProviding::IConfig> table;
    int asked = 0;
};

class BattlePassConfigTest : public testing_support::EngineTest {};

TEST_F(BattlePassConfigTest, TheShippedTableHasThreePlayablePasses) {
    std::string error;
    auto table = AllBattlePassesConfig::FromJsonText(Asset("BattlePassConfig.json"), &error);
    ASSERT_TRUE(table) << error;
    std::set<std::string> ids;
    for (const auto& pass : table->m_Configs) {
        ids.insert(pass.m_Id);
        ASSERT_FALSE(pass.m_Levels.empty()) << pass.m_Id;
        // Thresholds must grow strictly: 100 then 250 passes, 100 then 100 fails. The loop starts
        // at 1 because each level is compared with the one before it, so a pass with one level has
        // nothing to compare.
        for (std::size_t i = 1; i < pass.m_Levels.size(); ++i) EXPECT_GT(pass.m_Levels[i].m_RequiredPoints, pass.m_Levels[i - 1].m_RequiredPoints) << pass.m_Id;
        // The product named by the pass must also be among its own offers. FindOffer gives a
        // pointer, and the fatal check keeps a null one from being read below.
        const OfferRewardConfig* premium = pass.FindOffer(pass.m_PassOffer);
        ASSERT_TRUE(premium) << pass.m_Id << " sells no premium";
        EXPECT_GE(premium->m_CountMaxBuyEvent, 1) << pass.m_Id;
        // A level may leave one of the two tracks without rewards, but not both.
        for (const auto& level : pass.m_Levels) EXPECT_FALSE(level.m_Rewards.empty() && level.m_RewardsPremium.empty()) << pass.m_Id;
    }
    // Comparing sets ignores the order in the file; a missing or an additional id fails.
    EXPECT_EQ(ids, (std::set<std::string>{"booster_pass", "traning_pass", "weekend_pass"}));

    auto points = BattlePassPointsSettingsConfig::FromJsonText(Asset("BattlePassPopintsSettings.json"), &error);
    ASSERT_TRUE(points) << error;
    EXPECT_GT(points->m_OpenShaftPoints, 0);
    EXPECT_GT(points->m_OpenContinentPoints, points->m_OpenMinePoints);
}

TEST_F(BattlePassConfigTest, AnEntryReadsItsKeysAndKeepsDefaultsForAbsentOnes) {
    std::string error;
    // The product is written in two ways: the offer has the number 27, the pass has the text
    // "BoosterPass". Both must end up as the same IAppType value.
    auto table = AllBattlePassesConfig::FromJsonText(R"({"allConfigs": [
        {"pass_id": "booster_pass", "pass_time_progress": 10.5, "pass_time_wait": 0.25, "pass_pass_offer": "BoosterPass",
         "offers": [{"type": 27, "count_max_buy_event": 2, "rewards": [{"reward_type": "battle_pass", "reward_subType": "booster_pass"}]}],
         "pass_rewards": [{"rewards": [{"reward_type": "currency", "reward_subType": "hard", "reward_amount": "5"}], "required_points": 10, "price": 2}],
         "msx_show_count": 0, "target_min_shaft": 3, "pass_buy_level": true}]})",
                                                     &error);
    ASSERT_TRUE(table) << error;
    const BattlePassConfig& pass = table->m_Configs.at(0);
    EXPECT_FLOAT_EQ(pass.m_PassTimeProgress, 10.5f);
    EXPECT_FLOAT_EQ(pass.m_PassTimeWait, 0.25f);
    EXPECT_EQ(pass.m_PassOffer, IAppType::BoosterPass);
    ASSERT_EQ(pass.m_Offers.size(), 1u);
    EXPECT_EQ(pass.m_Offers[0].m_IAppType, IAppType::BoosterPass);
    EXPECT_EQ(pass.m_Offers[0].m_CountMaxBuyEvent, 2);
    EXPECT_EQ(pass.m_Levels.at(0).m_RequiredPoints, 10);
    // The level lists no premium rewards, and that reads as an empty list, not as an error.
    EXPECT_TRUE(pass.m_Levels.at(0).m_RewardsPremium.empty());
    // The key is spelled msx_show_count in the JSON, and an explicit 0 is a valid value.
    EXPECT_EQ(pass.m_MaxShowCount, 0);
    EXPECT_TRUE(pass.m_IsBuyLevel);
    EXPECT_FALSE(pass.m_IsDefault);
}

TEST_F(BattlePassConfigTest, ABrokenTableIsRefusedWithTheReason) {
    BattlePassConfigParser parser;
    // Each pair is a text and a fragment of the reason that must be logged. The cases go inwards:
    // no text, broken syntax, a wrong list, then single bad values in an entry. The last one
    // expects the position in the list, because a value of the wrong type is reported by its
    // place.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "BattlePassConfig is empty"},
        {"{", "not JSON"},
        {R"({"allConfigs": 3})", "\"allConfigs\" is not a list"},
        {R"({"allConfigs": [{"pass_time_progress": 5}]})", "no \"pass_id\""},
        {R"({"allConfigs": [{"pass_id": "a", "pass_pass_offer": "GoldPass"}]})", "unknown store product"},
        {R"({"allConfigs": [{"pass_id": "a", "pass_time_wait": -1}]})", "not negative"},
        {R"({"allConfigs": [{"pass_id": "a", "pass_rewards": [{"required_points": -10}]}]})", "negative points or price"},
        {R"({"allConfigs": [{"pass_id": "a", "msx_show_count": "many"}]})", "allConfigs[0]"},
    };
    for (const auto& [text, why] : cases) {
        // Without this, a reason logged for an earlier case could satisfy a later one.
        m_Log.Clear();
        EXPECT_FALSE(parser.TryParse(text).Success) << text;
        // The last error is read only if there is one, since back() on an empty list is undefined.
        EXPECT_TRUE(m_Log.Contains(why)) << text << " | " << (m_Log.Errors().empty() ? "" : m_Log.Errors().back());
    }
}

TEST_F(BattlePassConfigTest, TheControllerServesEntriesByIdAndAsksAgainWhileTheTableIsMissing) {
    // Declared before the controller, which keeps using it through the pointer.
    FakeConfigs configs;
    BattlePassConfigController controller(&configs);
    EXPECT_EQ(controller.GetConfig("booster_pass"), nullptr);
    EXPECT_TRUE(m_Log.Contains("Failed to get configs"));
    EXPECT_EQ(controller.GetConfig("booster_pass"), nullptr);
    // Two lookups made two requests: a failed fetch is not remembered, so a table that arrives
    // later is still found.
    EXPECT_EQ(configs.asked, 2);

    // A repeated id does not refuse the table. It is logged while parsing, and the first entry
    // wins, so the count read below is 2 and not 5.
    configs.table = AllBattlePassesConfig::FromJsonText(R"({"allConfigs": [{"pass_id": "booster_pass", "msx_show_count": 2},
        {"pass_id": "booster_pass", "msx_show_count": 5}, {"pass_id": "traning_pass"}]})",
                                                        nullptr);
    EXPECT_TRUE(m_Log.Contains("pass id booster_pass is listed twice"));
    ASSERT_NE(controller.GetConfig("booster_pass"), nullptr);
    EXPECT_EQ(controller.GetConfig("booster_pass")->m_MaxShowCount, 2);
    EXPECT_NE(controller.GetConfig("traning_pass"), nullptr);
    EXPECT_EQ(controller.GetConfig("weekend_pass"), nullptr);
    // Two failed requests plus one that succeeded. The four lookups after the table arrived share
    // that one request, and the unknown id does not cause another.
    EXPECT_EQ(configs.asked, 3);
}

}  // namespace
