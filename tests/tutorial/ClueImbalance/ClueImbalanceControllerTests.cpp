/*
 * Checks the hint that points out a production line lagging behind the others. The fakes supply
 * output, levels, managers and location, and the controller is booted through a real application
 * context. A test sets the numbers in the fake game, then calls CheckImbalance or raises a game
 * event, and compares the controller's status with the groups the fake view is showing. The
 * numbers have to be set before the event, because the test runs when the event arrives.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "EngineFixture.h"
#include "FakeBeans.h"
#include "FakeGame.h"
#include "RegisteredComponent.h"
#include "core/Hollin/ApplicationContext.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsConfig.h"
#include "data/ConstantsBalance/ConstantsParser.h"
#include "tutorial/ClueImbalance/ClueImbalanceController.h"
#include "tutorial/ClueImbalance/IClueImbalanceView.h"
#include "world/Locations/ICurrentLocation.h"

namespace clue_imbalance_controller_tests_file {

using namespace tutorial_tests;
using Tutorial::ClueImbalance::ClueImbalanceController;

class FakeConfigs final : public Common::ConfigsProviding::IConfigsProvider {
public:
    Utility::Datas::Result<std::shared_ptr<Common::ConfigsProviding::IConfig>> TryGetConfig(const std::type_info& type) override {
        // Any other config type, or constants that were not set, gets a default result; that is
        // how a test plays a game without its constants.
        if (type != typeid(ConstantsBalance::ConstantsConfig) || !constants) return {};
        return {true, constants};
    }
    std::shared_ptr<Common::ConfigsProviding::IConfig> constants;
};

// The pointers shown now, by group.
class FakeView final : public Tutorial::ClueImbalance::IClueImbalanceView {
public:
    // Entries are kept by group, so showing a line twice leaves one entry and a single hide
    // removes it.
    void ShowAnimation(IProductionController* controller) override { shown.insert(controller->Group()); }
    void HideAnimationImbalance(IProductionController* controller) override { shown.erase(controller->Group()); }
    void ResetPosition() override { ++resets; }
    std::set<ProductionGroup> shown;
    int resets = 0;
};

// The player stays in the first mine.
class FakeLocation final : public ICurrentLocation {
public:
    Island CurrentIsland() const override { return LocationKey{}.island; }
    LocationKey CurrentKey() const override { return {}; }
    engine::Event<LocationKey>& OnAfterLocationChange() override { return changed; }
    engine::Event<LocationKey> changed;
};

class ClueImbalanceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Game = std::make_unique<FakeGame>();
        // The fakes are entered before Start creates the context, which hands them to the
        // controller.
        m_Fakes.Add<Common::ConfigsProviding::IConfigsProvider>(m_Configs);
        m_Fakes.Add<Tutorial::ClueImbalance::IClueImbalanceView>(view);
        m_Fakes.Add<ICurrentLocation>(m_Location);
        m_Fakes.Add<IMinesState>(game().shafts);
        m_Fakes.Add<IProductionControllersContainer>(game().lines);
        m_Fakes.Add<IManagerController>(game().managers);
    }
    void TearDown() override {
        // A test may already have destroyed the object and set the pointer to null. Otherwise it
        // goes while the engine still runs, before the base class tears down.
        if (m_Object) engine::Object::DestroyImmediate(m_Object);
        EngineTest::TearDown();
    }
    // Boots a controller with `enabled` as the value of EnableClueImbalance. An empty string
    // builds no table and leaves m_Configs.constants as it is. The returned reference is good only
    // until m_Object is destroyed.
    ClueImbalanceController& Start(const std::string& enabled) {
        if (!enabled.empty()) {
            ConstantsBalance::ConstantsParser parser;
            m_Configs.constants = parser.TryParse("##Header{Title:2|Columns:3|Start:4}!##,\nConstants{BalanceVersion:1},\nName,Value\nEnableClueImbalance," + enabled + "\n").Value;
        }
        m_Object = engine::GameObject::Create("ClueImbalanceController");
        auto* controller = testing_support::AddRegistered<ClueImbalanceController>(m_Object);
        // The game scene's boot: the container takes the controller in and gives it the fakes.
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        // The context has to supply the controller's dependencies before Initing and PostInit run.
        m_Context->InitContext({controller});
        controller->Initing();
        controller->PostInit();
        return *controller;
    }
    void Productivity(long long mines, long long lift, long long trade) {
        game().lines.mines.productivity = mines;
        game().lines.lift.productivity = lift;
        game().lines.trade.productivity = trade;
    }

    // Entered in the container once the engine is up.
    std::unique_ptr<FakeGame> m_Game;
    FakeGame& game() { return *m_Game; }
    FakeView view;
    FakeConfigs m_Configs;
    FakeLocation m_Location;
    testing_support::FakeBeans m_Fakes;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    engine::GameObject* m_Object = nullptr;
};

// A line is flagged exactly when another part of the chain produces more than three times
// as much and the line can still be upgraded; the shafts are never flagged.
TEST_F(ClueImbalanceTest, ALineIsFlaggedWhenAnotherMakesMoreThanThreeTimesItsOutput) {
    struct Case {
        std::string name;
        long long mines, lift, trade;
        int liftLevel;
        bool liftFlagged, tradeFlagged;
    };
    // The comparison is strict. With the lift at 10 the limit is 3 * 10 = 30, so shafts at 30
    // leave it alone and shafts at 31 flag it. In the warehouse case 3 * 13 = 39 is below the
    // lift's 40. With nothing staffed, 0 is not more than 3 * 0.
    const std::vector<Case> cases{
        {"nobody staffed: nothing produces", 0, 0, 0, 1, false, false},
        {"the lift exactly a third of the warehouse and of the shafts", 30, 10, 30, 1, false, false},
        {"the lift below a third of the shafts", 31, 10, 30, 1, true, false},
        {"the same lift at its top level", 31, 10, 30, 400, false, false},
        {"lift and warehouse unstaffed while the shafts dig", 30, 0, 0, 1, true, true},
        {"the warehouse below a third of the lift", 10, 40, 13, 1, false, true},
        {"shafts far behind the rest", 1, 50, 50, 1, false, false},
    };
    auto& controller = Start("TRUE");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Productivity(c.mines, c.lift, c.trade);
        // All cases share one controller and one game, so the level is written each time;
        // otherwise the 400 of the top level case would carry over and keep the lift from being
        // flagged.
        game().lines.lift.levels[0] = c.liftLevel;
        controller.CheckImbalance();
        EXPECT_EQ(controller.CheckStatus(ProductionGroup::Lift), c.liftFlagged);
        EXPECT_EQ(controller.CheckStatus(ProductionGroup::Trade), c.tradeFlagged);
        // The view must also drop a line that was flagged by the previous case, so the order of
        // the cases tests hiding as well as showing.
        EXPECT_EQ(view.shown.count(ProductionGroup::Lift), c.liftFlagged ? 1u : 0u);
        EXPECT_EQ(view.shown.count(ProductionGroup::Trade), c.tradeFlagged ? 1u : 0u);
        EXPECT_EQ(view.shown.count(ProductionGroup::Mine), 0u);
    }
    // Asking about the shafts is answered with false and leaves a log entry.
    EXPECT_FALSE(controller.CheckStatus(ProductionGroup::Mine));
    EXPECT_TRUE(m_Log.Contains("productionGroup == ProductionGroup.Mine"));
}

// The hint follows the game: it comes when the lift falls behind the shafts and goes when the
// lift is staffed or upgraded, tested again on each of those events.
TEST_F(ClueImbalanceTest, TheHintComesAndGoesWithTheEventsThatChangeProduction) {
    Productivity(0, 0, 0);
    auto& controller = Start("TRUE");
    EXPECT_FALSE(controller.CheckStatus(ProductionGroup::Lift));

    game().lines.mines.productivity = 60;  // a shaft manager hired
    // Placing a manager is the event that makes the controller look again, and 60 is more than 3 *
    // 0.
    game().managers.Place(LineKey::Mine(0));
    EXPECT_TRUE(controller.CheckStatus(ProductionGroup::Lift));
    EXPECT_TRUE(view.shown.count(ProductionGroup::Lift));

    game().lines.lift.productivity = 15;
    game().managers.Place(LineKey::Lift());
    EXPECT_TRUE(controller.CheckStatus(ProductionGroup::Lift)) << "15 is still below a third of 60";

    game().lines.lift.productivity = 20;
    // Now 3 * 20 = 60, which the shafts' 60 does not exceed, so the upgrade event takes the hint
    // away.
    game().lines.lift.Upgrade(0, 2);
    EXPECT_FALSE(controller.CheckStatus(ProductionGroup::Lift));
    EXPECT_FALSE(view.shown.count(ProductionGroup::Lift));

    game().lines.mines.productivity = 200;  // a second shaft
    // The new shaft raises the event, and 200 is again more than 3 * 20 = 60.
    game().shafts.Add();
    EXPECT_TRUE(controller.CheckStatus(ProductionGroup::Lift));
}

TEST_F(ClueImbalanceTest, SwitchedOffOrWithoutTheConstantsItNeverShows) {
    // The empty string stands for the round without any constants.
    for (const std::string enabled : {"FALSE", ""}) {
        SCOPED_TRACE(enabled.empty() ? "no constants" : enabled);
        // Start leaves the constants alone for an empty string, so without this reset the second
        // round would still find the table of the first.
        m_Configs.constants.reset();
        // With the mechanic on, these numbers flag both lift and warehouse, as the table of cases
        // above shows.
        Productivity(30, 0, 0);
        auto& controller = Start(enabled);
        // Raises an event that would normally bring the hint, to check that the switched-off
        // controller does not react.
        game().managers.Place(LineKey::Mine(0));
        EXPECT_FALSE(controller.CheckStatus(ProductionGroup::Lift));
        EXPECT_TRUE(view.shown.empty());
        engine::Object::DestroyImmediate(m_Object);
        // Set to null so that TearDown does not destroy the same object again.
        m_Object = nullptr;
    }
    EXPECT_TRUE(m_Log.Contains("ClueImbalanceController >> OFF mechanic"));
}

}  // namespace
