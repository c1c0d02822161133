/*
 * Checks how ManagerBigConfig reads its JSON and answers for hire prices, names, effect values,
 * looks and drawn rarities. One test loads the game's own asset and looks for gaps in what can be
 * hired. The others begin with a minimal config written out here, so that expected values can be
 * traced to it, and the last of them spoils one entry at a time to see the config refused with the
 * right message.
 */
#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "core/RandomSource.h"
#include "production/Characters/Character.h"
#include "production/Managers/ManagerBigConfig.h"
#include "production/Managers/ManagerData.h"
#include "production/Views/AssetJson.h"

namespace manager_big_config_tests_file {

class ManagerBigConfigTest : public testing_support::EngineTest {
protected:
    // The smallest config that reads: one kind, one look, two names.
    static nlohmann::json Small() {
        // Parsed afresh for each call, so a test may alter its copy. Other tests lean on details:
        // name ids equal their positions, as the reader demands, there is one name per sex, Mine
        // has five prices, and the zedo weights stand 3 to 1.
        return nlohmann::json::parse(R"({
          "configs": [{"group": "Mine", "type": "MineSpeed", "effect_type": "RssPerSec", "influence": "Big", "id": 4,
                       "type_params": [{"rarity": "Common", "effect": 2, "active_time": 30, "cd_time": 120}]}],
          "view_location_configs": [{"island": "Island1", "configs": [{"key": {"island": "Island1", "location": "Location1"},
              "configs": [{"sex": "Male", "group": "Mine", "rarity": "Common", "preafb": "Characters/Managers/Male"}]}]}],
          "names": [{"id": 0, "sex": "Male", "en": "A"}, {"id": 1, "sex": "Female", "en": "B"}],
          "mine_hire_price": [10, 20, 30, 40, 50], "lift_hire_price": [1], "trade_hire_price": [2],
          "common_weights": [{"rarity": "Common", "weight": 1}],
          "rary_weights": [{"rarity": "Rary", "weight": 1}],
          "zedo_weights": [{"rarity": "Zedo", "weight": 3}, {"rarity": "Legendary", "weight": 1}]})");
    }
};

// The game's own asset: every kind a new manager can be has values for every rarity, and a
// look for each group, rarity and sex on every playable location.
TEST_F(ManagerBigConfigTest, TheGamesConfigCoversEveryManagerItCanHire) {
    auto config = ManagerBigConfig::Default();
    ASSERT_NE(config, nullptr) << ::testing::PrintToString(m_Log.Errors());
    // The list is kept by hand: a new hireable kind is not covered until it is added here. Kinds
    // outside it, such as Super, are not asked for.
    const std::map<ProductionGroup, std::vector<ManagerType>> hired{
        {ProductionGroup::Mine, {ManagerType::MineSpeed, ManagerType::Sale, ManagerType::MoveSpeed}},
        {ProductionGroup::Lift, {ManagerType::LoadSpeed, ManagerType::Sale, ManagerType::MoveSpeed, ManagerType::CargoAmount}},
        {ProductionGroup::Trade, {ManagerType::LoadSpeed, ManagerType::Sale, ManagerType::MoveSpeed, ManagerType::CargoAmount}}};
    for (const auto& [group, types] : hired)
        for (ManagerType type : types)
            for (int r = 0; r < kManagerRarityCount; ++r) {
                // A missing kind does not fail this call but reads as the empty info, so the times
                // have to be checked and not just the call made.
                ManagerInfo info = config->GetManagerInfo(group, type, static_cast<ManagerRarity>(r));
                EXPECT_GT(info.ActiveTime(), 0);
                EXPECT_GT(info.CdTime(), info.ActiveTime());
            }
    ManagerData manager;
    manager.group = ProductionGroup::Lift;
    manager.rarity = ManagerRarity::Zedo;
    manager.sex = Sex::Female;
    // Goes through 6 islands of 5 locations, 30 keys in all, by casting from int; this needs both
    // enums to count up from 0 without gaps. Group, rarity and sex stay fixed.
    for (int island = 0; island < 6; ++island)
        for (int location = 0; location < 5; ++location)
            EXPECT_NE(config->GetViewConfig({static_cast<Island>(island), static_cast<Location>(location)}, &manager), nullptr);
    Character* figure = config->CreateCharacter({Island::Island2, Location::Location3}, &manager);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->SexCharacter(), Sex::Female);
    EXPECT_NE(config->GetRandomName(Sex::Male), nullptr);
    EXPECT_NE(config->GetRandomName(Sex::Female), nullptr);
}

TEST_F(ManagerBigConfigTest, PricesNamesAndInfos) {
    auto config = ManagerBigConfig::FromJson(Small(), "test");
    EXPECT_DOUBLE_EQ(config->GetPrice(ProductionGroup::Mine, 0), 10);
    EXPECT_DOUBLE_EQ(config->GetPrice(ProductionGroup::Mine, 3), 40);
    // The count indexes the price table from 0, and past its end the last price holds: Mine has
    // five, so 4 and 1000 both cost 50. The single Trade price therefore serves for 7 as well.
    for (int n : {4, 5, 10, 1000}) EXPECT_DOUBLE_EQ(config->GetPrice(ProductionGroup::Mine, n), 50) << n;
    EXPECT_DOUBLE_EQ(config->GetPrice(ProductionGroup::Trade, 7), 2);
    // A group outside the enum's known values gets -1, which marks that there is no price.
    EXPECT_DOUBLE_EQ(config->GetPrice(static_cast<ProductionGroup>(5), 0), -1);

    EXPECT_EQ(config->GetName(1), "B");
    EXPECT_EQ(config->GetName(2), "");
    // One female name exists in this config, so the random pick has a certain result.
    EXPECT_EQ(config->GetRandomName(Sex::Female)->id, 1);

    ManagerData manager;
    // Just the kind is set; the Mine and Common entry is found because group and rarity keep their
    // defaults.
    manager.manager_type = ManagerType::MineSpeed;
    ManagerInfo info = config->GetManagerInfo(manager);
    EXPECT_EQ(info.Id, 4);
    EXPECT_EQ(info.EffectType, ProdParamType::RssPerSec);
    EXPECT_FLOAT_EQ(info.Effect(), 2);
    // A kind the config lacks reads as the empty info rather than failing the caller.
    manager.manager_type = ManagerType::Sale;
    EXPECT_EQ(config->GetManagerInfo(manager).Id, config->empty_info.Id);
    EXPECT_TRUE(m_Log.Contains("no kind Sale"));
    manager.manager_type = ManagerType::MineSpeed;
    manager.rarity = ManagerRarity::Zedo;
    // The sole look in this config is for Common, so a Zedo manager gets null and no substitute of
    // another rarity.
    EXPECT_EQ(config->GetViewConfig({Island::Island1, Location::Location1}, &manager), nullptr);
    EXPECT_EQ(config->GetViewConfig({Island::Island1, Location::Location1}, nullptr), nullptr);
    EXPECT_TRUE(m_Log.Contains("ManagerBigConfig >> IManagerData is null"));
}

TEST_F(ManagerBigConfigTest, RaritiesComeFromTheirTableByWeight) {
    auto config = ManagerBigConfig::FromJson(Small(), "test");
    // The argument chooses the weight table. This one and the next hold a single entry, so the
    // draw is certain.
    EXPECT_EQ(config->GenerateRarity(ManagerRarity::Common), ManagerRarity::Common);
    EXPECT_EQ(config->GenerateRarity(ManagerRarity::Rarу), ManagerRarity::Rarу);
    // The generator is shared, so a fixed seed makes the 4000 draws the same on each run, whatever
    // drew from it before.
    RandomSource::Shared().Seed(7);
    int zedo = 0;
    for (int i = 0; i < 4000; ++i) {
        // Legendary is drawn from the zedo table, which is why Zedo may come back as well.
        ManagerRarity drawn = config->GenerateRarity(ManagerRarity::Legendary);
        ASSERT_TRUE(drawn == ManagerRarity::Zedo || drawn == ManagerRarity::Legendary);
        zedo += drawn == ManagerRarity::Zedo;
    }
    // Weights 3 and 1 give 3 / 4 = 0.75, about 3000 of 4000. The standard deviation of that share
    // is near 0.007, so 0.03 leaves a margin of about four.
    EXPECT_NEAR(zedo / 4000.0, 0.75, 0.03);
}

TEST_F(ManagerBigConfigTest, BrokenConfigsAreRefusedWithTheEntryAtFault) {
    struct Case {
        const char* pointer;
        nlohmann::json value;
        // A part of the expected error text. Where it has a path, that begins with the name given
        // to FromJson, "test", and leads to the entry at fault.
        const char* message;
    };
    // In the last case a string takes the place of a list of looks; it is read as the name of a
    // view set, hence the message about an unknown set.
    const std::vector<Case> cases{
        {"/names/1/id", 5, "test.names[1].id: must equal its position 1"},
        {"/mine_hire_price", nlohmann::json::array(), "test.mine_hire_price: is empty"},
        {"/zedo_weights/0/weight", -1, "test.zedo_weights[0].weight: is below 0"},
        {"/configs/0/type", "Boss", "test.configs[0].type: unknown value \"Boss\""},
        {"/configs/0/type_params/1", nlohmann::json::parse(R"({"rarity": "Common", "effect": 3, "active_time": 1, "cd_time": 2})"),
         "test.configs[0].type_params[1]: a second entry for rarity Common"},
        {"/view_location_configs/0/configs/0/configs", "Nowhere", "no view set \"Nowhere\""},
    };
    for (const auto& c : cases) {
        auto json = Small();
        // Assigning through a JSON pointer replaces the value there, or appends when the index is
        // one past the end: type_params/1 becomes a second entry beside the one at 0.
        json[nlohmann::json::json_pointer(c.pointer)] = c.value;
        try {
            ManagerBigConfig::FromJson(json, "test");
            // Reached when the broken config is accepted. It records the failure without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << c.pointer;
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
