/*
 * Checks how the super manager tables are parsed, first from small tables written in the test and
 * then from the shipped ones. The hand-written cases put one row through ParseManagers or
 * ParsePassive and look at the resulting config, or at the log when a cell is malformed. The last
 * test builds a real application context, asks its provider for four configs and checks that they
 * fit together.
 */
#include <gtest/gtest.h>

#include <set>

#include "EngineFixture.h"
#include "SuperManagersTestSupport.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/TextLocalizer.h"
#include "supermanagers/SuperManagerPrices.h"

namespace super_manager_tables_tests_file {

using namespace supermanagers_tests;

class SuperManagerTablesTest : public testing_support::EngineTest {
protected:
    static std::string Row(const std::string& rarity, const std::string& effects, const std::string& passive = "{a:1}") {
        return std::string("##Header{Columns:2|Start:3}!##,,,,,,,,,,,,\n") +
               "id,production_group,active_boost,icon_active_effect,index_active_effect,base_value_active_boost,time_active_boost,"
               "cooldown_active_boost,passive_boosts,incrase_from_level,rarity,weight,in_offer\n"
               "4,Lift,CargoAmount,icon,\"" + effects + "\",1.5,30,90," + passive + ",0.25," + rarity + ",7,TRUE\n";
    }
};

TEST_F(SuperManagerTablesTest, ARowReadsEveryColumn) {
    // Effects are separated by bars and their parts by commas: the second entry becomes index
    // PiggyBank, rarity Common, level 10.
    auto config = ParseManagers(Row("Zedo", "SpeedMoveJack,Zedo,3|PiggyBank,Common,10|"));
    ASSERT_TRUE(config);
    ASSERT_EQ(config->Configs().size(), 1u);
    const SuperManagerConfig& row = config->Configs()[0];
    EXPECT_EQ(row.m_Id, 4);
    EXPECT_EQ(row.m_ProductionGroup, ProductionGroup::Lift);
    EXPECT_EQ(row.m_ActiveBoost, ProdParamType::CargoAmount);
    EXPECT_EQ(row.m_IconActiveBoostName, "icon");
    EXPECT_FLOAT_EQ(row.m_BaseValueActiveBoost, 1.5f);
    EXPECT_EQ(row.m_TimeActiveBoost, 30);
    EXPECT_EQ(row.m_CooldownActiveBoost, 90);
    EXPECT_FLOAT_EQ(row.m_IncreaseFromLevel, 0.25f);
    EXPECT_EQ(row.m_Rarity, ManagerRarity::Zedo);
    EXPECT_FLOAT_EQ(row.Weight(), 7.0f);
    EXPECT_TRUE(row.m_inOffer);
    // The trailing bar adds no effect.
    ASSERT_EQ(row.m_ActiveEffects.size(), 2u);
    EXPECT_EQ(row.m_ActiveEffects[0].IndexEffect, "SpeedMoveJack");
    EXPECT_EQ(row.m_ActiveEffects[0].Rarity, "Zedo");
    EXPECT_EQ(row.m_ActiveEffects[0].Level, 3);
    EXPECT_EQ(row.m_ActiveEffects[1].Level, 10);
    EXPECT_EQ(row.m_ManagerName, TextLocalizer::Localize("supermanager_name_4"));
    EXPECT_FALSE(config->TutorMode());
}

TEST_F(SuperManagerTablesTest, RaritiesAreMatchedLetterForLetter) {
    struct Case {
        std::string cell;
        ManagerRarity rarity;
    };
    // The first cell ends in the Cyrillic letter U+0443, which is what matches; the same word with
    // a Latin y does not. An unmatched rarity falls back to Common and the table still parses,
    // unlike the malformed cells in the next test.
    for (const Case& c : {Case{"Rar\u0443", static_cast<ManagerRarity>(1)}, Case{"Rary", ManagerRarity::Common}, Case{"Legendary", ManagerRarity::Legendary},
                          Case{"legendary", ManagerRarity::Common}}) {
        auto config = ParseManagers(Row(c.cell, ""));
        ASSERT_TRUE(config) << c.cell;
        EXPECT_EQ(config->Configs()[0].m_Rarity, c.rarity) << c.cell;
        EXPECT_TRUE(config->Configs()[0].m_ActiveEffects.empty());
    }
}

TEST_F(SuperManagerTablesTest, PassiveIdsAreTheValuesInWrittenOrderAndMalformedCellsFailTheTable) {
    // Only the part after each colon is kept: 1:4, 2:9 and 3:12 give 4, 9 and 12.
    auto config = ParseManagers(Row("Common", "", "{1:4|2:9|3:12}"));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->Configs()[0].m_PassiveBoost, (std::vector<int>{4, 9, 12}));

    // In turn: an effect without a level, a level that is no number, braces with nothing inside,
    // no braces, and a brace left open.
    for (const auto& [effects, passive] : std::vector<std::pair<std::string, std::string>>{
             {"SpeedMoveJack,Common", "{a:1}"}, {"SpeedMoveJack,Common,x", "{a:1}"}, {"", "{}"}, {"", "plain"}, {"", "{a:1"}}) {
        // Remembered so that the last log line is known to come from this parse and not from the
        // case before it.
        const std::size_t logged = m_Log.Lines().size();
        EXPECT_FALSE(ParseManagers(Row("Common", effects, passive))) << effects << " " << passive;
        ASSERT_GT(m_Log.Lines().size(), logged);
        EXPECT_NE(m_Log.Lines().back().text.find("SuperManagers row 1 column"), std::string::npos) << m_Log.Lines().back().text;
    }
}

TEST_F(SuperManagerTablesTest, PassiveBoostRowsKeepTheirOrderAndAnUnknownKindIsLeftOut) {
    // The added row is the seventh. Its unknown kind costs only that row: six configs remain and
    // the log names row 7.
    auto passive = ParsePassive(std::string(kPassiveTable) + "6,FlyToTheMoon,0,1\n");
    ASSERT_TRUE(passive);
    ASSERT_EQ(passive->Configs().size(), 6u);
    EXPECT_EQ(passive->Configs()[1].m_Id, 1);
    EXPECT_EQ(passive->Configs()[1].m_TypeBoost, PassiveBoostType::IncreaseProductivityCurrentShaft);
    EXPECT_EQ(passive->Configs()[1].m_Level, 2);
    EXPECT_FLOAT_EQ(passive->Configs()[1].m_BoostValue, 0.25f);
    EXPECT_TRUE(m_Log.Contains("PassiveBoosts row 7 column \"type_boost\""));
}

// The shipped tables: every group has a manager of every rarity, every passive id a manager
// lists exists, and the price tables cover every level and star for every rarity.
TEST_F(SuperManagerTablesTest, TheShippedTablesAreComplete) {
    // No price parser is listed here; the parsers for the level and star prices are registered in
    // RegisteredClasses.cpp.
    Hollin::Register<Common::ConfigsProviding::ConfigsProvider, FolderDataLoadRequester, PassiveBoostConfigParser,
                     SuperManagersConfigParser>();
    auto context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
    context->InitContext({});
    auto* provider = context->GetBean<Common::ConfigsProviding::IConfigsProvider>();
    ASSERT_NE(provider, nullptr);
    auto managers = provider->TryGetConfig<SuperManagersConfig>();
    auto passive = provider->TryGetConfig<PassiveBoostsConfig>();
    auto levels = provider->TryGetConfig<SuperManagerUpdatePrices>();
    auto stars = provider->TryGetConfig<SuperManagerStarPrices>();
    // Fatal, since the values of all four results are dereferenced below.
    ASSERT_TRUE(managers.Success && passive.Success && levels.Success && stars.Success);

    std::set<std::pair<ProductionGroup, ManagerRarity>> kinds;
    std::set<int> ids;
    for (const auto& row : passive.Value->Configs()) ids.insert(row.m_Id);
    for (const auto& manager : managers.Value->Configs()) {
        kinds.insert({manager.m_ProductionGroup, manager.m_Rarity});
        EXPECT_GT(manager.m_TimeActiveBoost, 0) << manager.m_Id;
        EXPECT_FALSE(manager.m_PassiveBoost.empty()) << manager.m_Id;
        for (int id : manager.m_PassiveBoost) EXPECT_TRUE(ids.contains(id)) << manager.m_Id << " lists " << id;
        EXPECT_NE(manager.m_ManagerName, "supermanager_name_" + std::to_string(manager.m_Id)) << "no name for " << manager.m_Id;
    }
    // The set counts a group and rarity pair once however many managers share it, so 12 means
    // distinct pairs.
    EXPECT_EQ(kinds.size(), 12u);
    // These sizes are exact, so a table that gains or loses a price entry needs the numbers here
    // changed too.
    EXPECT_EQ(levels.Value->SuperManagerPricesList().size(), 50u);
    EXPECT_EQ(stars.Value->SuperManagerPricesList().size(), 6u);
}

}  // namespace
