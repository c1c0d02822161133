/*
 * Runs single miners on simulated time and checks their lanes, their speed factor, the length of a
 * cycle and what they deliver. The fixture lays out a walk of 4 units and a parameter table with
 * round numbers, so expected times can be worked out by hand. A cycle is started with
 * StartNewCycle, time is moved on with Seconds, and the result is caught through OnCycleComplete.
 * The random speed factor is read from the miner and built into the expected times.
 */
#include <gtest/gtest.h>

#include "../ShaftTestSupport.h"
#include "production/Characters/Character.h"
#include "platform/engine/Time.h"
#include "production/Workers/MineWorker.h"

namespace mine_worker_tests_file {

using namespace shaft_tests;

class MineWorkerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The fake boosts are registered for lookup while this subscription is held. m_Passive is
        // declared before m_Provided, so it is destroyed after it.
        m_Provided.push_back(Hollin::Beans::Provide<IPassiveBoostController>(&m_Passive));
        m_Start = engine::GameObject::Create("a");
        m_Stop = engine::GameObject::Create("b");
        m_Stop->localPosition = {4, 0, 0};
        // walk speed 2, mining speed 5, cargo 10: a dig of 2 s.
        m_Unit = std::make_shared<ProductionParamsUnit>(MakeTable({{0, 2, 5, 10, 1}}), nullptr, ProductionGroup::Mine, nullptr, nullptr,
                                                        nullptr, nullptr, ProductionParamsUnit::Neighbours{&m_Passive});
    }
    // Creates a miner that is ready to start. The id decides its lane, and the look may be null,
    // in which case the miner works without a figure.
    MineWorker* MakeMiner(int id, Character* look = nullptr) {
        auto* miner = engine::GameObject::Create("Miner" + std::to_string(id))->AddComponent<MineWorker>();
        miner->Init(id, m_Start, m_Stop, m_Unit, look, LocationKey(), LineKey::Mine(0));
        // Equals the distance between m_Start and m_Stop, so the walk takes exactly the table's
        // speed into account.
        miner->SetBaseWalkDistance(4);
        return miner;
    }

    FakePassiveBoosts m_Passive;
    std::vector<engine::Subscription> m_Provided;
    engine::GameObject* m_Start = nullptr;
    engine::GameObject* m_Stop = nullptr;
    std::shared_ptr<ProductionParamsUnit> m_Unit;
};

TEST_F(MineWorkerTest, EachMinerWalksItsOwnLane) {
    MineWorker* first = MakeMiner(0);
    MineWorker* third = MakeMiner(2);
    // The ids differ by two and the lanes by -0.2 in x and 0.4 in z. Both ends of the walk shift
    // alike, so its length is the same in every lane tested here.
    const engine::Vector3 shift = third->StartPoint() - first->StartPoint();
    EXPECT_FLOAT_EQ(shift.x, -0.2f);
    EXPECT_FLOAT_EQ(shift.y, 0.0f);
    EXPECT_FLOAT_EQ(shift.z, 0.4f);
    const engine::Vector3 stopShift = third->StopPoint() - first->StopPoint();
    EXPECT_FLOAT_EQ(stopShift.x, -0.2f);
    EXPECT_FLOAT_EQ(stopShift.z, 0.4f);
    EXPECT_EQ(third->GetGameObject()->GetPosition(), third->StartPoint());
}

// The factor is drawn at random, so many draws are tried: it must fall in 0.7..0.9 or 1.1..1.3,
// never near 1. A miner keeps the factor it first drew, which lets the timing tests read it
// beforehand.
TEST_F(MineWorkerTest, SpeedFactorLiesOutsideTheMiddleBandAndIsKept) {
    for (int i = 0; i < 2000; ++i) {
        const float f = Worker::GetImageineBonus();
        EXPECT_TRUE((f >= 0.7f && f <= 0.9f) || (f >= 1.1f && f <= 1.3f)) << f;
    }
    MineWorker* miner = MakeMiner(0);
    const float drawn = miner->CachedImagineBonus();
    EXPECT_EQ(miner->CachedImagineBonus(), drawn);
}

TEST_F(MineWorkerTest, OneCycleTakesTwoWalksAndTheDig) {
    MineWorker* miner = MakeMiner(0);
    const float f = miner->CachedImagineBonus();
    // A negative time stands for "not finished yet".
    double completedAt = -1;
    BigIntegerWrapper delivered;
    auto listen = miner->OnCycleComplete().Subscribe([&](Worker& w) {
        completedAt = engine::Time::GetTime();
        // Has to be read inside the callback, because the bag is emptied once the cargo has been
        // handed over.
        delivered = w.CargoAmount();
    });
    const double start = engine::Time::GetTime();
    miner->StartNewCycle();
    EXPECT_EQ(miner->GetState(), MineWorker::State::GoMine);
    // The factor scales the walks but not the dig. With f = 0.8 each walk takes 2 / 0.8 = 2.5 s
    // and the dig 10 / 5 = 2 s, so the cycle takes 7 s.
    const double expected = 2 * (4.0 / 2.0) / f + 10.0 / 5.0;
    // Stops 0.1 s short, then goes 0.1 s beyond, to show that the cycle ends neither early nor
    // late.
    Seconds(expected - 0.1);
    EXPECT_LT(completedAt, 0);
    Seconds(0.2);
    ASSERT_GE(completedAt, 0);
    // Time moves in frames, so the end may be off by one frame of 1/60 s.
    EXPECT_NEAR(completedAt - start, expected, 1.0 / 60.0 + 1e-6);
    EXPECT_EQ(delivered, BigIntegerWrapper(10));
    // Handed over: the bag is empty and the miner faces the face again.
    EXPECT_TRUE(miner->CargoAmount().IsZero());
    EXPECT_EQ(miner->GetGameObject()->localScale.x, 1.0f);
}

TEST_F(MineWorkerTest, PassiveBoostsShortenTheDigAndFillTheBag) {
    MineWorker* miner = MakeMiner(0);
    EXPECT_FLOAT_EQ(miner->GetWorkTime(), 2.0f);
    // A boost takes its share off the dig: 2 s * (1 - 0.25) = 1.5 s. The boost of 1.5 below would
    // give -1 s and is held at 0.
    m_Passive.boosts[PassiveBoostType::SpeedWorkCurrentShaft] = 0.25f;
    EXPECT_FLOAT_EQ(miner->GetWorkTime(), 1.5f);
    m_Passive.boosts[PassiveBoostType::SpeedWorkCurrentShaft] = 1.5f;
    EXPECT_FLOAT_EQ(miner->GetWorkTime(), 0.0f);

    // The boost enlarges the bag: 10 * (1 + 0.5) = 15. A negative boost does not shrink it, so -2
    // leaves 10.
    const std::vector<std::pair<float, int>> bagByBoost{{0.5f, 15}, {0.0f, 10}, {-2.0f, 10}};
    for (auto [boost, bag] : bagByBoost) {
        m_Passive.boosts[PassiveBoostType::IncreaseProductivityCurrentShaft] = boost;
        BigIntegerWrapper delivered;
        auto listen = miner->OnCycleComplete().Subscribe([&](Worker& w) { delivered = w.CargoAmount(); });
        miner->StartNewCycle();
        // The dig takes no time here, as the speed boost of 1.5 still applies. Even the slowest
        // factor, 0.7, needs only 4 / 0.7 = 5.7 s for both walks.
        Seconds(6);
        EXPECT_EQ(delivered, BigIntegerWrapper(bag)) << "boost " << boost;
    }
}

// The figure is only shown or hidden on top of the work: hiding it in the middle of a dig must not
// pause or restart the cycle, and showing it again must bring back the tool in use.
TEST_F(MineWorkerTest, HidingTheLookLeavesTheTimingAlone) {
    auto* lookObject = engine::GameObject::Create("Look");
    auto* look = lookObject->AddComponent<Character>();
    auto* tool = engine::GameObject::Create("tool", lookObject)->AddComponent<ui::SpriteRenderer>();
    look->equipment = tool;
    MineWorker* miner = MakeMiner(0, look);
    miner->WorkEquipment = {"Mine", "pick"};
    // Init hangs the look under the miner and scales it, so it moves along with the miner.
    EXPECT_EQ(lookObject->GetParent(), miner->GetGameObject());
    EXPECT_FLOAT_EQ(lookObject->localScale.x, 0.4f);

    const float f = miner->CachedImagineBonus();
    double completedAt = -1;
    auto listen = miner->OnCycleComplete().Subscribe([&](Worker&) { completedAt = engine::Time::GetTime(); });
    miner->StartNewCycle();
    // One walk plus 0.5 s lands inside the 2 s dig, whatever factor was drawn.
    Seconds(2.0 / f + 0.5);
    ASSERT_EQ(miner->GetState(), MineWorker::State::Mine);
    EXPECT_EQ(tool->sprite, "pick");
    miner->Invisible();
    EXPECT_FALSE(lookObject->ActiveSelf());
    // Blanked by hand, so that finding "pick" again proves Visible put it back.
    tool->sprite.clear();
    Seconds(0.5);
    miner->Visible();
    EXPECT_TRUE(lookObject->ActiveSelf());
    EXPECT_EQ(tool->sprite, "pick");  // the dig plays again
    // 1 s of the dig is left plus the walk back, at most 2 / 0.7 = 2.9 s, so 4 s is enough to
    // finish.
    Seconds(4);
    EXPECT_NEAR(completedAt, 2 * 2.0 / f + 2.0, 1.0 / 60.0 + 1e-6);
}

TEST_F(MineWorkerTest, ATableWithoutMiningSpeedLeavesTheMinerIdle) {
    // Same table with a mining speed of 0: a dig of 10 / 0 would have no end. The miner must log
    // this and stay idle instead of starting.
    m_Unit = std::make_shared<ProductionParamsUnit>(MakeTable({{0, 2, 0, 10, 1}}), nullptr, ProductionGroup::Mine, nullptr, nullptr,
                                                    nullptr, nullptr, ProductionParamsUnit::Neighbours{&m_Passive});
    MineWorker* miner = MakeMiner(0);
    miner->StartNewCycle();
    Seconds(3);
    EXPECT_TRUE(miner->IsIdle());
    EXPECT_TRUE(m_Log.Contains("never ends"));
}

}  // namespace
