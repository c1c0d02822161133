/*
 * Checks how the managers window and its rows are put together, using hand-made managers and stub
 * getters in place of the real controller. Manager() fills m_Managers, the getters handed over by
 * Configurator() read that same list, and Configure() turns it into settings or a single row.
 * Pressing a row's button ends in one of the recording callbacks, which append a line of text to
 * m_Calls, so the tests can compare both the operation and the line it was given.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "production/Locations.h"
#include "production/Managers/GroupManagersViewSettings.h"
#include "supermanagers/SuperManagerData.h"
#include "supermanagers/SuperManagerViewConfigurator.h"

namespace super_manager_view_configurator_tests_file {

// The getters and callbacks capture this fixture, so a configurator made here must not outlive the
// test.
class SuperManagerViewConfiguratorTest : public testing_support::EngineTest {
protected:
    // Id, group, owned, and the line it stands on at the current location (id -1: none).
    std::shared_ptr<SuperManager> Manager(int id, ProductionGroup group, bool owned, LineKey line = LineKey(ProductionGroup::Mine, -1)) {
        // The record starts unplaced: its own group with line id -1.
        auto data = std::make_shared<SuperManagerData>(std::nullopt, id, ManagerRarity::Common, Sex::Male, LineKey(group, -1));
        // A placement is a line together with a location, so the current location is stored as
        // well.
        if (line.id >= 0) data->SetIsUse(line, Locations::Current());
        SuperManagerConfig config;
        config.m_Id = id;
        config.m_ManagerName = "M" + std::to_string(id);
        config.m_ProductionGroup = group;
        // The boosts holder and the manager share one record. Ownership is passed to the
        // SuperManager itself, not kept in that record.
        auto manager = std::make_shared<SuperManager>(data, config, PassiveBoostsHolder(data, {}), ManagerInfo(), owned);
        m_Managers.push_back(manager);
        return manager;
    }
    SuperManagerViewConfigurator Configurator() {
        SuperManagerViewConfigurator::Getters getters;
        // Hands out the address of the live list, so managers added after the configurator is
        // built are seen as well.
        getters.allManagers = [this] { return &m_Managers; };
        getters.managerByLineKey = [this](const LineKey& line) -> std::shared_ptr<SuperManager> {
            // The first placed manager on the line wins. IsUse is checked first because an
            // unplaced record still carries a line key.
            for (const auto& manager : m_Managers)
                if (manager->Data()->IsUse() && manager->Data()->Line() == line) return manager;
            return nullptr;
        };
        getters.icon = [](const IManagerData& data) { return "SuperManagers/Icons/" + std::to_string(data.Id()); };
        getters.effectIcon = [](const IManagerData&) { return std::string("ActiveBoosts_RssPerSec"); };
        getters.activeBoostDescription = [](const SuperManager& manager) { return "boost of " + manager.ManagerConfig().m_ManagerName; };
        // Three different texts, so a productivity shown under the wrong group is noticed.
        getters.liftProductivity = [] { return std::string("1K"); };
        getters.tradeProductivity = [] { return std::string("2K"); };
        getters.minesProductivity = [] { return std::string("3K"); };
        // Builds a callback that notes its own label, the manager's id and the line as group/id,
        // for example "hire 2 on 0/1".
        auto record = [this](const char* what) {
            return [this, what](const std::shared_ptr<IManagerData>& data, const LineKey& line) {
                m_Calls.push_back(std::string(what) + " " + std::to_string(data->Id()) + " on " + std::to_string(static_cast<int>(line.group)) + "/" +
                                  std::to_string(line.id));
            };
        };
        // The callbacks are matched by position: activate, hire, discard, sell. Swapping two would
        // still compile, as they share one signature.
        return SuperManagerViewConfigurator("manager_boost_button", std::move(getters), {record("activate"), record("hire"), record("discard"), record("sell")});
    }
    // Sorted, so the tests do not depend on the order of the rows; a row's Index is the manager's
    // id.
    static std::vector<int> Ids(const ManagersWindowViewSettings& settings) {
        std::vector<int> ids;
        for (const auto& row : settings.GroupViewManagersSettings().Views()) ids.push_back(row->Index());
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    std::vector<std::shared_ptr<SuperManager>> m_Managers;
    std::vector<std::string> m_Calls;
};

// For a line: the owned managers of its group but the one standing on it, wherever else they
// stand; without a line, every object, owned or not.
TEST_F(SuperManagerViewConfiguratorTest, TheWindowListsTheOwnedManagersOfTheLinesGroupButItsOwn) {
    // Two miners at work, one idle, one not owned, then a working lift manager and an idle trade
    // manager.
    Manager(1, ProductionGroup::Mine, true, LineKey::Mine(0));
    Manager(2, ProductionGroup::Mine, true, LineKey::Mine(1));
    Manager(3, ProductionGroup::Mine, true);
    Manager(4, ProductionGroup::Mine, false);
    Manager(5, ProductionGroup::Lift, true, LineKey::Lift());
    Manager(6, ProductionGroup::Trade, true);
    // For the first shaft the Mine group holds 1 to 4; 4 drops out as not owned and 1 as already
    // standing there, leaving 2 and 3. The lift's only manager is the one on it, so its list is
    // empty.
    const struct {
        const char* name;
        std::optional<LineKey> line;
        std::vector<int> ids;
    } cases[] = {
        {"first shaft", LineKey::Mine(0), {2, 3}},
        {"second shaft", LineKey::Mine(1), {1, 3}},
        {"lift", LineKey::Lift(), {}},
        {"warehouse", LineKey::Trade(), {6}},
        {"no line", std::nullopt, {1, 2, 3, 4, 5, 6}},
    };
    auto configurator = Configurator();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = configurator.Configure(c.line);
        ASSERT_TRUE(settings);
        EXPECT_EQ(Ids(*settings), c.ids);
        // Without a line the settings report a default LineKey.
        EXPECT_EQ(settings->SelectedLine(), c.line.value_or(LineKey()));
        const auto& productivity = settings->GroupViewManagersSettings();
        // All three productivities are filled in whichever line was chosen, even when the window
        // has no rows.
        ASSERT_TRUE(productivity.Productivity(ProductionGroup::Lift));
        EXPECT_EQ(*productivity.Productivity(ProductionGroup::Lift), "1K");
        EXPECT_EQ(*productivity.Productivity(ProductionGroup::Trade), "2K");
        EXPECT_EQ(*productivity.Productivity(ProductionGroup::Mine), "3K");
    }
}

TEST_F(SuperManagerViewConfiguratorTest, ARowShowsTheManagerAndItsButtonsCallTheOperationsWithTheRightLine) {
    Manager(2, ProductionGroup::Mine, true, LineKey::Mine(1));
    auto configurator = Configurator();
    // This overload takes a record and finds the manager that belongs to it.
    auto row = configurator.Configure(*m_Managers[0]->Data());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Name(), "M2");
    EXPECT_EQ(row->Icon(), "SuperManagers/Icons/2");
    EXPECT_EQ(row->ManagerType(), ManagerType::Super);
    EXPECT_EQ(row->EffectViewConfig().EffectDescription, "boost of M2");
    EXPECT_EQ(row->EffectViewConfig().EffectIcon, "ActiveBoosts_RssPerSec");
    EXPECT_EQ(row->EffectViewConfig().EffectButtonBack, "manager_boost_button");
    // Activate, discard and sell take no argument: they use the line the manager stands on, here
    // Mine 1. Hire is given its target line by the caller.
    row->ActivateCallback()();
    row->DiscardCallback()();
    row->SellCallback()();
    // On its own line it is placed again without asking.
    row->HireCallback()(LineKey::Mine(1));
    // Mine is group 0, so shaft 1 reads "0/1"; the entries stand in the order of the presses.
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"activate 2 on 0/1", "discard 2 on 0/1", "sell 2 on 0/1", "hire 2 on 0/1"}));
}

TEST_F(SuperManagerViewConfiguratorTest, WithoutTheManagersOrTheManagerNothingIsShownAndTheReasonIsLogged) {
    // No getter is set, so there is no list of managers to ask for.
    SuperManagerViewConfigurator::Getters none;
    SuperManagerViewConfigurator empty("manager_boost_button", none, {});
    auto settings = empty.Configure(std::optional<LineKey>(LineKey::Lift()));
    // The window still gets a settings object, only without rows, so a caller can open it empty.
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->GroupViewManagersSettings().Views().empty());
    EXPECT_TRUE(m_Log.Contains("SuperManagerViewConfigurator >> couldn't get all managers"));

    auto configurator = Configurator();
    SuperManagerData nobody(std::nullopt, 7, ManagerRarity::Common, Sex::Male, LineKey::Trade());
    // A single row has no empty form: a record that matches no manager gives null, which the
    // caller must check.
    EXPECT_FALSE(configurator.Configure(nobody));
    EXPECT_TRUE(m_Log.Contains("couldn't configure by superManager, because couldn't find SuperManager by this data"));
}

}  // namespace super_manager_view_configurator_tests_file
