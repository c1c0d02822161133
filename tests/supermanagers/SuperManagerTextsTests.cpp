/*
 * Covers the texts, picture names and boost icons shown for super managers. The fixture puts its
 * own lookup behind the global TextLocalizer, so each test decides which keys exist by filling
 * m_Texts and then sees which key the generator settles on. A separate test loads the shipped
 * configs and checks that every manager's effects have values and texts. The last one runs the
 * icon loaders on a made-up set of resource names.
 */
#include <gtest/gtest.h>

#include <set>

#include "supermanagers/SuperManagerLoaders.h"

#include <map>

#include "SuperManagersTestSupport.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/TextLocalizer.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/Localization/LocalizeMain.h"
#include "supermanagers/Effects/SuperManagersEffectsParser.h"
#include "supermanagers/SuperManagerConstant.h"

using namespace supermanagers_tests;

namespace {

// The table's texts are the test's own: a key it lacks reads "#key#", as the game's does.
class SuperManagerTextsTest : public SuperManagersScene {
protected:
    void SetUp() override {
        SuperManagersScene::SetUp();
        // The lookup reads m_Texts when it is called, so a test may fill the map after SetUp. It
        // captures this, so it must not outlive the fixture.
        TextLocalizer::Set([this](const std::string& key) {
            auto it = m_Texts.find(key);
            return it == m_Texts.end() ? "#" + key + "#" : it->second;
        });
    }
    void TearDown() override {
        // The localizer is global: left in place, it would hold a pointer to a destroyed fixture
        // when the next test asks for a text.
        TextLocalizer::Set({});
        SuperManagersScene::TearDown();
    }
    const SuperManagerBoostDescriptionGenerator& Texts() { return m_Supers->GetSuperManagerBoostKeylocalization(); }
    std::map<std::string, std::string> m_Texts;
};

TEST_F(SuperManagerTextsTest, AKeyTheTableLacksFallsBackToItsAllForm) {
    // The lift has both an All form and its own form for RssPerSec, so its result shows that the
    // group's key wins. The shaft manager has no Mine form there and ends at
    // supermanager_All_RssPerSec_Short.
    m_Texts = {{"supermanager_All_RssPerSec_Short", "Production {0}"},
               {"supermanager_Lift_RssPerSec_Short", "Lift loading {0}"},
               {"supermanager_All_1_Short", "Digs faster"},
               {"supermanager_9_9_Short", "Carries more"},
               {"supermanager_All_SpeedWorkCurrentShaft", "Work {0} faster"},
               {"supermanager_Mine_IncreaseProductivityCurrentShaft", "Shaft +{0}"},
               {"supermanager_All_SpeedWorkCurrentShaft_Short", "Work +{0}"}};
    auto shaft = m_Supers->GetSuperManager(1);
    auto lift = m_Supers->GetSuperManager(5);
    auto trade = m_Supers->GetSuperManager(9);
    EXPECT_EQ(Texts().GetSmallActiveBoostsLocalizeKey(shaft.get()), "supermanager_All_RssPerSec_Short");
    EXPECT_EQ(Texts().GetSmallActiveBoostsLocalizeKey(lift.get()), "supermanager_Lift_RssPerSec_Short");
    // The same fallback with manager ids in the key: manager 9 has its own entry, while manager 1
    // is served by the All form.
    EXPECT_EQ(Texts().GetSupersSmallActiveBoostsLocalizeKey(shaft.get()), "supermanager_All_1_Short");
    EXPECT_EQ(Texts().GetSupersSmallActiveBoostsLocalizeKey(trade.get()), "supermanager_9_9_Short");
    // Not owned, level 0: the value of the snapshot is the base value.
    EXPECT_EQ(Texts().GetActiveBoostsSmallDescription(shaft.get()), "Production 2x");
    // The second and third passive boosts are of one kind and share a key; only their values, 0.25
    // and 0.5, tell the texts apart below.
    EXPECT_EQ(Texts().GetPassiveBoostsLocalizeKey(shaft.get()),
              (std::vector<std::string>{"supermanager_All_SpeedWorkCurrentShaft", "supermanager_Mine_IncreaseProductivityCurrentShaft",
                                        "supermanager_Mine_IncreaseProductivityCurrentShaft"}));
    // Every passive row gets its text, locked or not.
    EXPECT_EQ(Texts().GetPassiveBoostsDescription(shaft.get()), (std::vector<std::string>{"Work 0.1 faster", "Shaft +0.25", "Shaft +0.5"}));
    EXPECT_EQ(Texts().GetPassiveBoostsSmallDescription(shaft.get())[0], "Work +0.1");
    EXPECT_TRUE(Texts().GetActiveEffectsDescription(nullptr).empty());  // logged
}

TEST_F(SuperManagerTextsTest, TheShortTextKeepsTheValueOfWhenTheObjectWasBuilt) {
    m_Texts = {{"supermanager_All_RssPerSec_Short", "Production {0}"}};
    // Built not owned at level 0; bought later at level 1 and levelled to 2, it still reads 2.
    auto shaft = m_Supers->GetSuperManager(1);
    // The order matters: the object is fetched before the purchase, so its text was fixed while
    // the manager was not owned.
    ASSERT_TRUE(m_Supers->AddManager(1));
    shaft->Data()->AddLevel();
    // The live value has moved to 3, which proves that the object sees the new level and that only
    // its short text stays at 2.
    EXPECT_EQ(shaft->GetEffectValue(), 3);
    EXPECT_EQ(Texts().GetActiveBoostsSmallDescription(shaft.get()), "Production 2x");
}

TEST_F(SuperManagerTextsTest, PicturesAndBoostIconsAreNamedByIdAndKind) {
    // The icon methods below take a manager's record, so both managers are made owned before their
    // records are used.
    ASSERT_TRUE(m_Supers->AddManager(5));
    ASSERT_TRUE(m_Supers->AddManager(9));
    auto lift = m_Supers->GetSuperManager(5);
    auto trade = m_Supers->GetSuperManager(9);
    EXPECT_EQ(m_Supers->GetIcon(*lift->Data()), "SuperManagers/Icons/5");
    EXPECT_EQ(m_Supers->GetCloseImage(5), "SuperManagers/CloseImages/5");
    EXPECT_EQ(m_Supers->GetMiniIcon(lift->Data().get()), "ActiveEffectIcon/5");
    EXPECT_EQ(m_Supers->GetActiveEffectIcon(lift->Data().get()), "ActiveEffectIcon/ActiveEffectIcon_5");
    // The lift has a drawing of its own boost; the warehouse's cargo boost has one for every group.
    EXPECT_EQ(m_Supers->GetEffectIcon(*lift->Data()), "Icons/SuperManagers/ActiveBoosts_RssPerSec_Lift");
    EXPECT_EQ(m_Supers->GetEffectIcon(*trade->Data()), "Icons/SuperManagers/ActiveBoosts_CargoAmount");
    EXPECT_EQ(m_Supers->GetPassiveBoostIcon(PassiveBoostType::SpeedMoveInLift), "Icons/SuperManagers/PassiveBoosts_SpeedMoveInLift");
    // A null record gives an empty name and not a path without an id.
    EXPECT_EQ(m_Supers->GetMiniIcon(nullptr), "");
    const auto rows = m_Supers->GetPassiveBoostsDescription(lift.get());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].m_Icon, "Icons/SuperManagers/PassiveBoosts_SpeedMoveInLift");
    // The two kinds of description carry different figures: a passive one has a level and -1 as
    // its base value, while the active one has -1 as its level and the base value 2 with its
    // increase of 0.5.
    EXPECT_EQ(rows[0].m_Level, 0);
    EXPECT_EQ(rows[0].m_BaseValue, -1);
    const auto active = m_Supers->GetActiveBoostsDescription(lift.get());
    EXPECT_EQ(active.m_Level, -1);
    EXPECT_FLOAT_EQ(active.m_BaseValue, 2);
    EXPECT_FLOAT_EQ(active.m_IncraseFrom, 0.5f);
}

}  // namespace

namespace {

// What the windows show of the shipped managers exists: a value row for every effect at every
// level and star, and a text for it in the table.
TEST(SuperManagerShippedTextsTest, EveryShippedEffectHasItsValuesAndItsText) {
    // Installs the game's own texts in the global localizer, because this test is about the
    // shipped table and not a map of its own.
    Localization::LocalizeMain::Install();
    Hollin::Register<Common::ConfigsProviding::ConfigsProvider, FolderDataLoadRequester, SuperManagersEffectsParser, PassiveBoostConfigParser,
                     SuperManagersConfigParser>();
    auto context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
    context->InitContext({});
    auto* provider = context->GetBean<Common::ConfigsProviding::IConfigsProvider>();
    ASSERT_NE(provider, nullptr);
    auto managers = provider->TryGetConfig<SuperManagersConfig>();
    auto effects = provider->TryGetConfig<SuperManagersEffectsConfig>();
    ASSERT_TRUE(managers.Success && effects.Success);
    for (const auto& manager : managers.Value->Configs()) {
        // Without this check a manager with no effects would pass, since the loop below would have
        // nothing to look at.
        EXPECT_FALSE(manager.m_ActiveEffects.empty()) << manager.m_Id;
        EXPECT_TRUE(SuperManagerBoostDescriptionGenerator::HasKey("supermanager_desc_" + std::to_string(manager.m_Id))) << manager.m_Id;
        for (const auto& effect : manager.m_ActiveEffects) {
            // The text depends on the effect's index alone, while the value row is looked up by
            // rarity, level and stars as well.
            EXPECT_TRUE(SuperManagerBoostDescriptionGenerator::HasKey(SuperManagerBoostDescriptionGenerator::GetActiveBoostsLocalizeKey(effect.IndexEffect)))
                << effect.IndexEffect;
            // Levels start at 1 and stars at 0, and both upper bounds are included. The inner
            // check is fatal, so one missing effect stops the test at its first gap instead of
            // reporting every combination.
            for (int level = 1; level <= SuperManagerConstant::MaxLevel; ++level)
                for (int stars = 0; stars <= SuperManagerConstant::MaxStar; ++stars)
                    ASSERT_TRUE(effects.Value->FindValueRow(effect.IndexEffect, effect.Rarity, level, stars))
                        << effect.IndexEffect << " " << effect.Rarity << " level " << level << " stars " << stars;
        }
    }
    // There is no fixture to clean up here, so the shipped texts are removed by hand before other
    // tests use the localizer.
    TextLocalizer::Set({});
}

}  // namespace

namespace super_manager_loaders_tests_file {

// The boost icon drawn for the manager's group comes first, the boost's one drawing else; an
// icon name in the config stands for the boost's parameter.
TEST(SuperManagerLoadersTest, TheEffectIconPrefersItsGroupsDrawingAndTheConfigsName) {
    std::set<std::string> shipped{"Icons/SuperManagers/ActiveBoosts_CargoAmount", "Icons/SuperManagers/ActiveBoosts_Drill_Mine"};
    // The set is captured by reference, so the name inserted below changes the answer of this same
    // loader.
    const SuperManagerIconEffectLoader loader([&shipped](const std::string& name) { return shipped.count(name) > 0; });
    // ActiveBoosts_CargoAmount_Lift is not in the set yet, so the name without a group is used.
    EXPECT_EQ(loader.LoadIconEffect(ProdParamType::CargoAmount, ProductionGroup::Lift, ""), "Icons/SuperManagers/ActiveBoosts_CargoAmount");
    shipped.insert("Icons/SuperManagers/ActiveBoosts_CargoAmount_Lift");
    EXPECT_EQ(loader.LoadIconEffect(ProdParamType::CargoAmount, ProductionGroup::Lift, ""), "Icons/SuperManagers/ActiveBoosts_CargoAmount_Lift");
    // The name Drill replaces CargoAmount before the group is added, giving
    // ActiveBoosts_Drill_Mine even though a CargoAmount drawing exists.
    EXPECT_EQ(loader.LoadIconEffect(ProdParamType::CargoAmount, ProductionGroup::Mine, "Drill"), "Icons/SuperManagers/ActiveBoosts_Drill_Mine");
    EXPECT_EQ(SuperManagerDataLoader().Load("Icons/12"), "SuperManagers/Icons/12");
    // Searching backwards from position 0 can only match at the start, so a result of 0 means the
    // name begins with this prefix; the rest of the name is left open.
    EXPECT_EQ(SuperManagerIconPassiveBoostLoader().LoadIconPassiveBoost(static_cast<PassiveBoostType>(0)).rfind("Icons/SuperManagers/PassiveBoosts_", 0), 0u);
}

}  // namespace super_manager_loaders_tests_file
