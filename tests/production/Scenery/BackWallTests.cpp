/*
 * Checks how back walls are built for the blocks whose barriers are closed, and how the current
 * one shrinks as shafts are bought. A test sets the barrier, mine and location fakes before Start,
 * since the first walls are built from them. Later changes reach the controller through the fakes'
 * Add and Open or through the two location calls. Sizes are counted in shafts, five to a block.
 * The event island test skips the controller and asks a config built in memory.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "FakeBeans.h"
#include "ProductionTestSupport.h"
#include "production/Scenery/BackWallController.h"
#include "production/Views/ViewAssets.h"

namespace back_wall_tests_file {

using namespace production_tests;

// Five of these make 15.7 units, the spacing of the slot roots in SetUp, so a block of shafts
// spans one slot.
constexpr float kShaft = 3.14f;

class BackWallTest : public ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        // Registered ahead of WireRegistered, so the fakes are in place when the controller is
        // wired.
        m_Fakes.Add<IMinesState>(m_Mines);
        m_Fakes.Add<IBlockersState>(m_Blockers);
        m_Controller = Make<BackWallController>("BackWalls");
        m_Context = WireRegistered<BackWallController>({m_Controller});
        for (std::size_t i = 0; i < m_Controller->roots.size(); ++i) {
            auto* root = engine::GameObject::Create("Slot" + std::to_string(i), m_Controller->GetGameObject());
            root->localPosition = {0, -15.7f * static_cast<float>(i), 0};
            m_Controller->roots[i] = root;
        }
    }
    // Separate from SetUp so that a test can still change the fakes; PreInit has to come before
    // Initing.
    void Start() {
        m_Controller->PreInit();
        m_Controller->Initing();
    }
    // Null for a slot without a wall. ShownLayers dereferences the result, so its slot must hold
    // one.
    BackWall* Wall(std::size_t slot) const { return m_Controller->Walls().at(slot).Get(); }
    int ShownLayers(std::size_t slot) const {
        int shown = 0;
        for (auto& layer : Wall(slot)->to_hide) shown += layer->ActiveSelf() ? 1 : 0;
        return shown;
    }

    testing_support::FakeBeans m_Fakes;
    BackWallController* m_Controller = nullptr;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
};

TEST_F(BackWallTest, AWallShrinksAndDropsOneShaftHeightForEveryShaftBought) {
    Start();
    BackWall* wall = Wall(0);
    ASSERT_TRUE(wall);
    engine::Vector3 start = wall->StartPosition();
    struct Case {
        int done;
        bool extended;
        float height;
        int layers;
    };
    // Height is five shafts less those done, plus 0.75 of a shaft when extended: 2 done gives 3.75
    // shafts, 3 done without the extension gives 2. The layers shown are 5 minus done.
    const Case cases[] = {{0, true, 5.75f * kShaft, 5}, {2, true, 3.75f * kShaft, 3}, {5, true, 0.75f * kShaft, 0}, {3, false, 2 * kShaft, 2}};
    for (const auto& c : cases) {
        // The same wall takes all the cases, going back from 5 to 3 at the end, so each result
        // must depend on the arguments and not on the previous size.
        wall->SetSize(c.done, c.extended);
        EXPECT_FLOAT_EQ(wall->back->size.y, c.height) << c.done;
        EXPECT_FLOAT_EQ(wall->back->size.x, 10);
        EXPECT_FLOAT_EQ(wall->GetGameObject()->GetPosition().y, start.y - static_cast<float>(c.done) * kShaft);
        // The block rises inside the wall by as much as the wall drops, so the two movements
        // cancel out.
        EXPECT_FLOAT_EQ(wall->block->localPosition.y, -15.6f + (static_cast<float>(c.done) - 0.5f) * kShaft);
        EXPECT_EQ(ShownLayers(0), c.layers) << c.done;
    }
    // The deepest wall is 6 units taller and keeps its decor.
    BackWall* last = Wall(5);
    ASSERT_TRUE(last && last->m_IsLast);
    last->SetDecorObjectsActive(true);
    // An ordinary wall would show 3 layers and measure 11.775 here; this one shows 5 and measures
    // 17.775.
    last->SetSize(2, true);
    EXPECT_FLOAT_EQ(last->back->size.y, 3.75f * kShaft + 6);
    EXPECT_EQ(ShownLayers(5), 5);
}

TEST_F(BackWallTest, OnlyTheBlocksWithClosedBarriersGetWallsAndTheCurrentOneFitsTheShaftsBought) {
    m_Blockers.opened = 1;
    // The opened barrier accounts for five shafts, so 7 means 2 done in block 1.
    m_Mines.count = 7;
    Start();
    EXPECT_FALSE(m_Controller->Walls()[0]);
    for (std::size_t i = 1; i < 6; ++i) ASSERT_TRUE(Wall(i)) << i;
    EXPECT_EQ(Wall(1)->GetGameObject()->GetParent(), m_Controller->roots[1].Get());
    EXPECT_FLOAT_EQ(Wall(1)->back->size.y, 3.75f * kShaft);  // 11.775
    EXPECT_FLOAT_EQ(Wall(1)->GetGameObject()->GetPosition().y, -15.7f - 2 * kShaft);
    EXPECT_EQ(ShownLayers(1), 3);
    EXPECT_FLOAT_EQ(Wall(2)->back->size.y, 5 * kShaft);  // untouched template

    // The block's last shafts: 10 shafts with one barrier opened is a full block.
    m_Mines.Add();
    m_Mines.Add();
    m_Mines.Add();
    // 10 - 5 counts as 5 done, not as 10 modulo 5 = 0, which would stretch the wall back to 5.75
    // shafts.
    EXPECT_FLOAT_EQ(Wall(1)->back->size.y, 0.75f * kShaft);
    EXPECT_EQ(ShownLayers(1), 0);
    EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
}

TEST_F(BackWallTest, FiveShaftsWithNoBarrierOpenedMakeAFullFirstBlock) {
    m_Mines.count = 5;
    Start();
    EXPECT_FLOAT_EQ(Wall(0)->back->size.y, 0.75f * kShaft);
}

TEST_F(BackWallTest, AnOpenedBarrierHidesItsWallAtOnceAndALocationChangeDoesNotBringItBack) {
    Start();
    BackWall* first = Wall(0);
    // The raw pointer dangles once the wall is destroyed; the Ref turns false instead and can
    // still be asked.
    engine::Ref<BackWall> firstRef(first);
    m_Blockers.Open();
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());

    m_Controller->LocationChanged(m_Locations.current);
    m_Controller->AfterLocationChanged(m_Locations.current);
    Frames(1);
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(m_Controller->Walls()[0]);
    EXPECT_TRUE(Wall(1));
    // One wall per closed block under the slot roots, nothing left over.
    int walls = 0;
    for (auto& root : m_Controller->roots) walls += static_cast<int>(root->GetChildCount());
    EXPECT_EQ(walls, 5);
}

TEST_F(BackWallTest, SixOpenedBarriersLeaveNoCurrentWall) {
    // The slots run from 0 to 5, so 6 points past the last wall.
    m_Blockers.opened = 6;
    Start();
    EXPECT_TRUE(m_Log.Contains("BackWallController >>> Walls.Length <= opened"));
    for (std::size_t i = 0; i < 6; ++i) EXPECT_FALSE(m_Controller->Walls()[i]);
}

TEST_F(BackWallTest, ALocationWithoutWallsIsReportedAndGetsNone) {
    m_Locations.current = {Island::Island3, Location::Location9};
    Start();
    EXPECT_TRUE(m_Log.Contains("BackWallBigConfig >>> no walls for location Island3 - Location9"));
    EXPECT_FALSE(m_Controller->Walls()[0]);
}

TEST_F(BackWallTest, OnTheEventIslandTheRunningEventsWallsAreTaken) {
    auto wall = [](bool last) {
        auto json = nlohmann::json::parse(R"({"root": {"name": "Wall", "children": [{"name": "Back", "sprite": {"sprite": "rock"}}]},
                                              "wall": {"back": "Back"}})");
        json["wall"]["is_last"] = last;
        return json;
    };
    auto config = std::make_shared<BackWallBigConfig>();
    std::shared_ptr<const WallTemplate> a = WallTemplate::FromJson(wall(false), "a");
    std::shared_ptr<const WallTemplate> b = WallTemplate::FromJson(wall(true), "b");
    // Both entries carry Location1, so the location cannot tell them apart: index 1 takes the
    // second one, even when Location4 is asked for.
    config->configs.push_back({Island::EventLocation, {BackWallConfig{{Island::EventLocation, Location::Location1}, {a}},
                                                       BackWallConfig{{Island::EventLocation, Location::Location1}, {b}}}});
    m_EventMine.index = 1;
    auto walls = config->GetWalls({Island::EventLocation, Location::Location4});
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(walls[0], b);
    // Two entries allow indexes 0 and 1; 2 yields an empty list and one logged error.
    m_EventMine.index = 2;
    EXPECT_TRUE(config->GetWalls({Island::EventLocation, Location::Location1}).empty());
    EXPECT_EQ(m_Log.Errors().size(), 1u);
}

}  // namespace
