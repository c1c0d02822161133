/*
 * Runs the lift line through cabin trips on the test clock and checks what it loads, carries,
 * charges, saves and reports. The fixture builds one lift scene; Start then wires it into a
 * container and brings it up, after which a trip begins by a tap, by ActivateIdleWorkers or
 * through a placed manager. Tests steer the line through the fakes of the base fixture and read
 * the result from the cabin, the shafts and the container amount. Expected times follow from the
 * test tables: 1 s for a step between shafts and 10 units loaded or unloaded per second. The last
 * test stands apart and checks the block piece shown beside a shaft.
 */
#include <gtest/gtest.h>

#include "../LineTestSupport.h"
#include "UiDriver.h"
#include "core/Hollin/ApplicationContext.h"
#include "platform/engine/Time.h"
#include "platform/ui/Camera.h"
#include "production/Effects/ProductionEffect.h"
#include "production/Lift/LiftBlockElement.h"
#include "production/Lift/LiftPrefab.h"
#include "production/Views/LineViewPrefab.h"
#include "production/ProductionControllersContainer.h"

namespace lift_controller_tests_file {

using namespace line_tests;

class LiftTest : public LineTest {
protected:
    void SetUp() override {
        LineTest::SetUp();
        m_Scene = BuildLift();
    }
    // The order matters: the line gets its neighbours from the container first, then its saved
    // state, and only then runs its two start steps. Without a save the lift begins at level 0
    // with an empty container.
    void Start(std::unique_ptr<Data> save = nullptr) {
        Wire(&Lift());
        Lift().Load(std::move(save));
        Lift().PreInit();
        Lift().Initing();
    }
    LiftController& Lift() { return *m_Scene.lift; }
    LiftWorker& Cabin() { return *m_Scene.cabin; }
    // Seconds from now until the cabin's next finished cycle (-1 when none within `limit`).
    double TimeToNextCycle(double limit = 60) {
        // Runs frame by frame until the listener has noted a finished cycle, so the result can be
        // late by about a frame; the callers allow 1/30 s for this. The listener refers to these
        // locals and must not outlive the call.
        double done = -1;
        const double start = engine::Time::GetTime();
        auto listen = Cabin().OnCycleComplete().Subscribe([&](Worker&) {
            // Only the first finished cycle counts. A managed cabin could finish another one, and
            // without the check that would overwrite the time.
            if (done < 0) done = engine::Time::GetTime() - start;
        });
        for (double t = 0; t < limit && done < 0; t += 1.0 / 60) Frames(1);
        return done;
    }

    LiftScene m_Scene;
    FakeHandlers m_Handlers;
};

TEST_F(LiftTest, TheCabinVisitsEveryShaftAndBringsUpTheSummedLoad) {
    for (int ore : {10, 20, 30}) m_Shafts.Add(ore);
    Start();
    // The tap below is a simulated click on the catcher's collider, so this test needs a camera.
    // Tests that start the cabin through ActivateIdleWorkers or a manager do without one.
    auto* camera = engine::GameObject::Create("Camera");
    camera->AddComponent<ui::Camera>()->orthographicSize = 10;
    EXPECT_TRUE(Cabin().IsIdle());
    EXPECT_TRUE(Cabin().GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Lift().ViewLiftBase()->Rope()->ActiveSelf());

    BigIntegerWrapper seen;
    auto listen = Cabin().OnCycleComplete().Subscribe([&](Worker& w) { seen = w.CargoAmount(); });
    ASSERT_TRUE(testing_support::UiDriver::Click(Lift().worker_click_catcher.Get()));
    // Down 1 s, loads 10 in 1 s; down, 20 in 2 s; down, 30 in 3 s; up 3 s; unloads 60 in 6 s.
    Seconds(3.5);
    // The second load runs from 3 s to 5 s, so at 3.5 s the cabin stands at shaft 1, at y = -20.
    // Its cargo is still the 10 of the first shaft, because a load is added when its loading time
    // is over and not bit by bit.
    EXPECT_EQ(Cabin().StateLift(), LiftWorker::State::LoadIn);
    EXPECT_EQ(Cabin().CurrentPositionID(), 1);
    EXPECT_FLOAT_EQ(Cabin().GetGameObject()->GetPosition().y, -20.0f);
    EXPECT_TRUE(m_Shafts.Shaft(1).fountainAnim->HasTransaction(1));  // the bucket tips
    EXPECT_EQ(Cabin().CargoAmount(), BigIntegerWrapper(10));
    // This brings the clock to 17.8 s. The trip reaches the surface after 1 + 1 + 1 + 2 + 1 + 3 +
    // 3 = 12 s and unloads until 18 s, so the container is still empty here and filled after the
    // next 0.3 s.
    Seconds(14.3);
    EXPECT_EQ(Cabin().StateLift(), LiftWorker::State::LoadOut);
    EXPECT_TRUE(Lift().ContainerAmount().IsZero());
    EXPECT_TRUE(Cabin().fountainAnim->HasTransaction(1));
    Seconds(0.3);
    EXPECT_EQ(Lift().ContainerAmount(), BigIntegerWrapper(60));
    EXPECT_EQ(seen, BigIntegerWrapper(60));  // the listeners see the full load...
    EXPECT_TRUE(Cabin().CargoAmount().IsZero());  // ...which is gone right after
    EXPECT_EQ(Lift().container_view->label->GetText(), "60");
    EXPECT_TRUE(Lift().ViewLiftBase()->Goods()->ActiveSelf());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(m_Shafts.Shaft(i).ContainerAmount().IsZero());
    EXPECT_FALSE(Cabin().fountainAnim->HasTransaction(1));

    // Without a manager the cabin waits at the surface for the next tap.
    EXPECT_TRUE(Cabin().IsIdle());
    EXPECT_FLOAT_EQ(Cabin().GetGameObject()->GetPosition().y, 0.0f);
    // Fresh ore alone must not start a trip. The 20 s are longer than the whole trip above, so a
    // cabin that had left on its own would have taken the 5 by then.
    m_Shafts.Shaft(0).SetContainerAmount(BigIntegerWrapper(5));
    Seconds(20);
    EXPECT_EQ(m_Shafts.Shaft(0).ContainerAmount(), BigIntegerWrapper(5));
    EXPECT_EQ(m_Log.Errors(), std::vector<std::string>{});
}

TEST_F(LiftTest, AFullCabinTurnsBackWithoutVisitingTheShaftsBelow) {
    for (int ore : {80, 50, 30}) m_Shafts.Add(ore);
    Start();
    // Starts the waiting cabin directly, with no tap and no manager, so the trip runs once and
    // then ends at the surface.
    Lift().ActivateIdleWorkers();
    // Down 1, 80 in 8 s, down 1, the last 20 of the trip in 2 s, up 2 steps, 100 out in 10 s.
    EXPECT_NEAR(TimeToNextCycle(), 24.0, 1.0 / 30);
    EXPECT_EQ(Lift().ContainerAmount(), BigIntegerWrapper(100));
    // A trip takes 100 at most. After 80 from the first shaft there is room for 20, which leaves
    // 50 - 20 = 30 here; the third shaft keeps its 30 because the cabin never got there.
    EXPECT_EQ(m_Shafts.Shaft(1).ContainerAmount(), BigIntegerWrapper(30));
    EXPECT_EQ(m_Shafts.Shaft(2).ContainerAmount(), BigIntegerWrapper(30));
}

TEST_F(LiftTest, EmptyShaftsAndShortStepsAreNotWaitedFor) {
    for (int i = 0; i < 3; ++i) m_Shafts.Add(0);
    Start();
    Lift().ActivateIdleWorkers();
    // The cabin reaches the first shaft at 1 s. A moment later it must already be on its way down
    // again, since an empty shaft costs no loading time.
    Seconds(1.05);
    EXPECT_FALSE(m_Shafts.Shaft(0).fountainAnim->HasTransaction(1));  // nothing to tip
    EXPECT_EQ(Cabin().StateLift(), LiftWorker::State::GoDown);
    // Three steps down and three up, nothing loaded or unloaded.
    EXPECT_NEAR(TimeToNextCycle() + 1.05, 6.0, 1.0 / 30);
    EXPECT_TRUE(Lift().ContainerAmount().IsZero());

    // A work boost of 1 makes loading instant: the bucket still tips, the cabin does not wait.
    m_Passive.boosts[PassiveBoostType::SpeedWorkLift] = 1.0f;
    // At 10 per second these 40 would take 4 s to load and 4 s to unload, 14 s for the whole trip.
    // With the boost the trip takes the same 6 s as an empty one.
    m_Shafts.Shaft(0).SetContainerAmount(BigIntegerWrapper(40));
    Lift().ActivateIdleWorkers();
    Seconds(1.05);
    EXPECT_TRUE(m_Shafts.Shaft(0).fountainAnim->HasTransaction(1));
    EXPECT_EQ(Cabin().CargoAmount(), BigIntegerWrapper(40));
    EXPECT_NEAR(TimeToNextCycle() + 1.05, 6.0, 1.0 / 30);
    EXPECT_FALSE(Cabin().fountainAnim->HasTransaction(1));  // nor unloads with a fountain
    EXPECT_EQ(Lift().ContainerAmount(), BigIntegerWrapper(40));

    // While the teleport effect runs the load is sold elsewhere and never reaches the container.
    m_SuperManagers.bonuses[LiftController::m_TeleportToTradeEffect] = 0;
    // The 7 lie in the lowest shaft, so the trip has to go all the way down for them.
    m_Shafts.Shaft(2).SetContainerAmount(BigIntegerWrapper(7));
    Lift().ActivateIdleWorkers();
    ASSERT_GT(TimeToNextCycle(), 0);
    // Still the 40 of the trip before. The check above made sure that a cycle did finish, so the 7
    // are not simply still under way.
    EXPECT_EQ(Lift().ContainerAmount(), BigIntegerWrapper(40));
}

TEST_F(LiftTest, WithoutShaftsTheCabinStaysHiddenUntilTheFirstIsBought) {
    // The manager is there from the start, so the missing shafts are what holds the cabin back,
    // and it can leave as soon as there is one.
    PlaceManager(LineKey::Lift());
    Start();
    EXPECT_FALSE(Cabin().GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Lift().ViewLiftBase()->Rope()->ActiveSelf());
    EXPECT_TRUE(Cabin().IsIdle());  // idle even with a manager
    Lift().ActivateIdleWorkers();
    Seconds(1);
    EXPECT_TRUE(Cabin().IsIdle());

    // Add raises the mines' added event, and this is all the lift gets: it has to show the cabin
    // and rope, move the bottom and start the trip from that one call. The shaft sits at y = -10
    // with its bottom anchor 5 lower, hence -15.
    m_Shafts.Add(20);
    EXPECT_TRUE(Cabin().GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Lift().ViewLiftBase()->Rope()->ActiveSelf());
    // The bottom moved under the new shaft and the cabin went down at once.
    EXPECT_FLOAT_EQ(Lift().ViewBottom()->GetPosition().y, -15.0f);
    EXPECT_EQ(Cabin().StateLift(), LiftWorker::State::GoDown);
}

TEST_F(LiftTest, APlacedManagerKeepsTheCabinGoingUntilItIsTakenOff) {
    m_Shafts.Add(0);
    Start();
    int cycles = 0;
    auto listen = Cabin().OnCycleComplete().Subscribe([&](Worker&) { ++cycles; });
    // The manager event goes out for any line, so the lift has to compare the key with its own
    // before it starts the cabin.
    PlaceManager(LineKey::Mine(0));  // not the lift's
    Seconds(3);
    EXPECT_EQ(cycles, 0);

    PlaceManager(LineKey::Lift());
    // Cycles end at 2, 4, 6, 8 and 10 s, which makes five, and the sixth is half a second old. The
    // spare 0.5 s keeps the count clear of a cycle boundary.
    Seconds(10.5);  // a cycle over one empty shaft takes 2 s
    EXPECT_EQ(cycles, 5);
    // Now 1.1 s into the sixth cycle, just past the turn at 1 s, so the cabin is going up when the
    // manager leaves. It completes this cycle, which makes six, and then stays idle.
    Seconds(0.6);
    PlaceManager(LineKey::Lift(), false);
    EXPECT_EQ(Cabin().StateLift(), LiftWorker::State::GoUp);  // the running cycle goes on
    Seconds(5);
    EXPECT_EQ(cycles, 6);
    EXPECT_TRUE(Cabin().IsIdle());
}

TEST_F(LiftTest, UpgradesChargeTheShownPriceAndRefuseWhatCannotBePaid) {
    m_Shafts.Add(0);
    m_Balance.cost = 3;
    m_SuperManagers.bonuses["UpgradeCost"] = 0.5f;
    Start();
    std::vector<std::pair<int, int>> upgraded;
    auto listen = Lift().OnUpgraded().Subscribe([&](int id, int level) { upgraded.emplace_back(id, level); });
    // Rows 1 to 3 cost 600, three times the location's cost factor, half the super manager's.
    EXPECT_EQ(Lift().GetPriceForLevels(3), BigIntegerWrapper(900));
    // The button shows the level plus one: level 0 reads "1", and after three upgrades it reads
    // "4".
    EXPECT_EQ(m_Scene.button.level->GetText(), "1");
    EXPECT_EQ(m_Scene.button.upgrade->ActiveArrows, 0);

    // One short of the price. A refused purchase must report a single shortage and leave no other
    // trace: no level, no upgrade event and no analytics.
    m_Wallet.money = BigIntegerWrapper(899);
    Lift().BuyUpgrade(3);
    EXPECT_EQ(m_Wallet.shortages, 1);
    EXPECT_EQ(Lift().Level(), 0);
    EXPECT_TRUE(upgraded.empty());
    EXPECT_TRUE(m_Analytics.sent.empty());

    m_Wallet.money = BigIntegerWrapper(1000);
    Lift().BuyUpgrade(3);
    // The three levels are charged as one sum, and the upgrade event too comes once, with the
    // line's index 0 and the new level 3.
    ASSERT_EQ(m_Wallet.charged.size(), 1u);
    EXPECT_EQ(m_Wallet.charged[0], BigIntegerWrapper(900));
    EXPECT_EQ(Lift().Level(), 3);
    EXPECT_EQ(Cabin().Level, 3);
    EXPECT_EQ(m_Scene.button.level->GetText(), "4");
    EXPECT_EQ(upgraded, (std::vector<std::pair<int, int>>{{0, 3}}));
    ASSERT_EQ(m_Analytics.sent.size(), 2u);
    EXPECT_EQ(m_Analytics.sent[0].name, "Mine_up");
    EXPECT_EQ(m_Analytics.sent[0].parameters["Type"], "lift");
    EXPECT_EQ(m_Analytics.sent[0].parameters["Level"], 3);
    EXPECT_EQ(m_Analytics.sent[1].name, "Elevator");
    EXPECT_EQ(m_Analytics.sent[1].parameters["UpgradeMultiply"], 3);

    // The wallet's change recounts the affordable levels: rows 4, 5, 6 ... of 400, 500, 600 ...
    m_Wallet.money = BigIntegerWrapper(0);
    m_Wallet.AddValueAtIsland(BigIntegerWrapper(4000), Island::Island1);
    EXPECT_EQ(Lift().LevelsToUpgrade(), 6);
    EXPECT_EQ(m_Scene.button.upgrade->ActiveArrows, 1);
    EXPECT_FALSE(m_Scene.button.arrows[1]->ActiveSelf());

    // Crossing the look step at level 5 rebuilds the cabin box.
    engine::Ref<engine::GameObject> oldBox(Lift().ViewLiftBox());
    // The reference turns false when its object is destroyed, which is how the test sees that the
    // old box is gone and was not just hidden. It looks after one more frame.
    ASSERT_TRUE(oldBox);
    Lift().BuyUpgrade(2);
    Frames(1);
    EXPECT_EQ(Lift().Level(), 5);
    EXPECT_FALSE(oldBox);
    ASSERT_NE(Lift().ViewLiftBox(), nullptr);

    // Nothing is sold past the table's last row: a run is cut to the rows left.
    m_Wallet.money = BigIntegerWrapper(1000000000);
    m_Wallet.charged.clear();
    // The price of the 14 rows left, from level 5 to the last level 19, is read before buying. The
    // request for 100 levels must then charge exactly this sum, and a further request at level 19
    // must charge nothing and only log.
    const BigIntegerWrapper rest = Lift().GetPriceForLevels(14);
    Lift().BuyUpgrade(100);
    EXPECT_EQ(Lift().Level(), 19);
    EXPECT_EQ(m_Wallet.charged, std::vector<BigIntegerWrapper>{rest});
    Lift().BuyUpgrade(1);
    EXPECT_EQ(Lift().Level(), 19);
    EXPECT_TRUE(m_Log.Contains("LiftController >>> cannot buy 1 levels at level 19 of 19"));
}

TEST_F(LiftTest, APriceEffectOfAManagerChangesPricesAndEndsWithTheAbility) {
    m_Shafts.Add(0);
    Start();
    int priceChanges = 0;
    auto listen = Lift().OnUpgradePriceChanged().Subscribe([&] { ++priceChanges; });
    // The two effects work in different ways: the price effect takes 30 percent off, so 100
    // becomes 70, while the cargo effect multiplies by 3, so 100 becomes 300.
    ProductionEffect cheaper(EffectSource::Manager, ProdParamType::UpgradeCost, EffectInfluence::Small, 30);
    ProductionEffect cargo(EffectSource::Manager, ProdParamType::CargoAmount, EffectInfluence::Big, 3);
    m_Managers.activated.Invoke(LineKey::Trade(), &cheaper);  // another line: ignored
    EXPECT_EQ(Lift().GetPriceForLevels(1), BigIntegerWrapper(100));
    m_Managers.activated.Invoke(LineKey::Lift(), &cheaper);
    EXPECT_EQ(Lift().GetPriceForLevels(1), BigIntegerWrapper(70));
    EXPECT_EQ(priceChanges, 1);
    m_Managers.activated.Invoke(LineKey::Lift(), &cargo);
    EXPECT_EQ(Cabin().MaxCargoAmount(), BigIntegerWrapper(300));
    // The cargo effect also reaches the time factor of the fountains, both the cabin's own and the
    // one at each shaft, and has to be taken back to 1 when the ability ends.
    EXPECT_EQ(Cabin().fountainAnim->FactorTime(), 3);
    EXPECT_EQ(m_Shafts.Shaft(0).fountainAnim->FactorTime(), 3);

    m_Managers.ended.Invoke(LineKey::Lift(), &cheaper, "");
    m_Managers.ended.Invoke(LineKey::Lift(), &cargo, "");
    EXPECT_EQ(Lift().GetPriceForLevels(1), BigIntegerWrapper(100));
    // Two in total: one when the price effect began and one when it ended. The cargo effect and
    // the other line's effect change no price here and must not raise the event.
    EXPECT_EQ(priceChanges, 2);
    EXPECT_EQ(Cabin().MaxCargoAmount(), BigIntegerWrapper(100));
    EXPECT_EQ(Cabin().fountainAnim->FactorTime(), 1);
}

TEST_F(LiftTest, ALocationSwitchDropsTheLoadAndRestartsFromTheSurface) {
    for (int ore : {30, 30}) m_Shafts.Add(ore);
    Start();
    Lift().ActivateIdleWorkers();
    Seconds(6);  // loaded 30 at the first shaft, on the way to the second
    // By now the cabin has gone down for 1 s, loaded for 3 s and gone down for another 1 s, so the
    // second load has run for a second. An unfinished load does not count, which leaves the 30 of
    // the first shaft.
    ASSERT_EQ(Cabin().CargoAmount(), BigIntegerWrapper(30));

    SwitchTo(kSecond, Lift());
    EXPECT_TRUE(Cabin().IsIdle());
    EXPECT_TRUE(Cabin().CargoAmount().IsZero());
    EXPECT_FLOAT_EQ(Cabin().GetGameObject()->GetPosition().y, 0.0f);
    // The switch adds a record for the new location and keeps the old one, so the lift can return
    // to it later.
    EXPECT_EQ(Lift().GetGlobalData().Datas().size(), 2u);
    EXPECT_EQ(Lift().GetGlobalData().ActiveLocation(), kSecond);
    EXPECT_EQ(Cabin().MaxCargoAmount(), BigIntegerWrapper(300));  // the new location's table
    Seconds(10);
    // The interrupted load took nothing from the second shaft, and after the switch the cabin
    // waits idle, so the ore is untouched even 10 s later.
    EXPECT_EQ(m_Shafts.Shaft(1).ContainerAmount(), BigIntegerWrapper(30));
}

TEST_F(LiftTest, TheSaveKeepsEveryLocationAndOldFilesLoad) {
    m_Shafts.Add(0);
    Start();
    Lift().SetContainerAmount(BigIntegerWrapper(123));
    m_Wallet.money = BigIntegerWrapper(10000);
    Lift().BuyUpgrade(7);
    // Going there and back gives the save a record for each of the two locations and makes the
    // first one active again, which is the one whose level and amount are checked below.
    SwitchTo(kSecond, Lift());
    SwitchTo(kFirst, Lift());

    std::unique_ptr<Data> save = Lift().GetSave();
    nlohmann::json fields;
    save->WriteFields(fields);
    // The new record is created from the type name alone and filled from a CBOR round trip. This
    // shows that the type is registered and that the fields survive the binary encoding, not just
    // a copy in memory.
    auto stored = DataRecordRegistry::Create(save->RecordTypeName());
    ASSERT_NE(stored, nullptr);
    stored->ReadFields(nlohmann::json::from_cbor(nlohmann::json::to_cbor(fields)));

    // A second lift in a container of its own loads the record, so nothing can be carried over
    // from the state of the first.
    LiftScene other = BuildLift();
    Wire(other.lift);
    other.lift->Load(std::move(stored));
    other.lift->PreInit();
    other.lift->Initing();
    EXPECT_EQ(other.lift->Level(), 7);
    EXPECT_EQ(other.lift->ContainerAmount(), BigIntegerWrapper(123));
    EXPECT_EQ(other.lift->GetGlobalData().Datas().size(), 2u);
    EXPECT_EQ(other.lift->GetGlobalData().Datas()[0].characters_customization.size(), 1u);

    // A record of the older format keeps its amount as a real.
    auto old = std::make_unique<GlobalData<LiftData>>();
    // This record has its amount under container_amount as 55.0 and has no look at all. Loading
    // must turn the real into a big integer and fill in one look, because the line expects an
    // entry there.
    old->ReadFields(nlohmann::json::parse(
        R"({"active_location": {"island": 0, "location": 0}, "datas": [{"level": 2, "container_amount": 55.0,
            "location": {"island": 0, "location": 0}}]})"));
    LiftScene legacy = BuildLift();
    Wire(legacy.lift);
    legacy.lift->Load(std::move(old));
    legacy.lift->PreInit();
    legacy.lift->Initing();
    EXPECT_EQ(legacy.lift->ContainerAmount(), BigIntegerWrapper(55));
    EXPECT_EQ(legacy.lift->Level(), 2);
    EXPECT_EQ(legacy.lift->LocalData()->characters_customization.size(), 1u);  // a look is made for it
}

TEST_F(LiftTest, PrestigeSendsALocationBackToLevelZeroWithAnEmptyContainer) {
    m_Shafts.Add(0);
    Start();
    m_Wallet.money = BigIntegerWrapper(10000);
    Lift().BuyUpgrade(4);
    Lift().SetContainerAmount(BigIntegerWrapper(500));
    // Taken as a copy, since the reset replaces the look inside the record and a reference would
    // then show the new one.
    const CharacterData before = Lift().LocalData()->characters_customization[0];

    // A reset of a location without a record must not create one, or the save would grow by places
    // the player has not been to.
    Lift().ResetPrestige(kSecond);  // never visited: nothing to reset
    EXPECT_EQ(Lift().GetGlobalData().Datas().size(), 1u);
    Lift().ResetPrestige(kFirst);
    const LiftData& record = *Lift().LocalData();
    EXPECT_EQ(record.level, 0);
    EXPECT_TRUE(record.m_ContainerAmount->IsZero());
    ASSERT_EQ(record.characters_customization.size(), 1u);
    EXPECT_NE(record.characters_customization[0].hair, before.hair);
    EXPECT_TRUE(m_Log.Contains("liftReset"));
}

TEST_F(LiftTest, ProductivityOfALocationUsesThatLocationsOwnTable) {
    m_Shafts.Add(0);
    m_Shafts.open[kFirst] = 3;
    m_Shafts.open[kSecond] = 0;
    Start();
    // Going to the second location and back gives both locations a record before their
    // productivity is asked for, with the first one active.
    SwitchTo(kSecond, Lift());
    SwitchTo(kFirst, Lift());
    EXPECT_TRUE(Lift().GetProductivity(kFirst).IsZero());  // no manager

    // Put straight into the set without raising the event, so the cabin does not start;
    // productivity asks the managers itself. The fake holds no location with the key, so this
    // manager counts for both locations.
    m_Managers.placed.insert(LineKey::Lift());
    // 1 cabin x 100 / (100 / 10 x 2 + (3 shafts + 1) x 2) = 3.57; the other location's own table:
    // 300 / (300 / 100 x 2 + (0 + 1) x 2) = 37.5.
    EXPECT_EQ(Lift().GetProductivity(kFirst), BigIntegerWrapper(3));
    EXPECT_EQ(Lift().GetProductivity(kSecond), BigIntegerWrapper(37));
    // The active location's abilities stay with it.
    ProductionEffect cargo(EffectSource::Manager, ProdParamType::CargoAmount, EffectInfluence::Big, 2);
    m_Managers.activated.Invoke(LineKey::Lift(), &cargo);
    // With twice the cargo: 200 / (200 / 10 x 2 + 4 x 2) = 200 / 48 = 4.17, cut to 4. The value
    // does not double, because the larger load also takes longer to move in and out.
    EXPECT_EQ(Lift().GetProductivity(kFirst), BigIntegerWrapper(4));
    EXPECT_EQ(Lift().GetProductivity(kSecond), BigIntegerWrapper(37));
}

// The line hands its parameter unit the game's line bonuses and the effect handlers.
TEST_F(LiftTest, TheCabinsValuesTakeTheLineBonusesAndItsEffectsReachTheHandlers) {
    // The handlers have to be among the fakes before Start, which builds the container from them.
    m_Fakes.Add<IEffectHandlersCollector>(m_Handlers);
    m_Shafts.Add(0);
    Start();
    ASSERT_NE(Lift().ParametresUnit(), nullptr);
    const ProductionParamsUnit& unit = *Lift().ParametresUnit();
    const int level = Lift().Level();
    auto value = [&](ProdParamType type) { return unit.GetParamValue(type, level, LineKey::Lift()); };
    // The plain values are read first and the fakes changed afterwards. The same unit must then
    // give new results, so it has to read the bonuses at each request and not keep them from the
    // start.
    const double cargo = value(ProdParamType::CargoAmount), move = value(ProdParamType::MoveTime);
    const double baseMove = unit.GetParamBaseValue(ProdParamType::MoveTime, level);
    m_Cards.bonus = 2;
    m_Prestige.bonus = 1.5f;
    m_Passive.moveIncrement = 1;
    EXPECT_DOUBLE_EQ(value(ProdParamType::CargoAmount), cargo * 2 * 1.5);
    // The passive increment is added to the base value before the other factors apply, so the
    // result grows by (base + 1) / base and not by a fixed amount.
    EXPECT_DOUBLE_EQ(value(ProdParamType::MoveTime), move * (baseMove + 1) / baseMove);

    ProductionEffect speed(EffectSource::Manager, ProdParamType::MoveTime, EffectInfluence::Big, 2);
    m_Managers.activated.Invoke(LineKey::Lift(), &speed);
    ASSERT_EQ(m_Handlers.added.size(), 1u);
    EXPECT_EQ(m_Handlers.added[0].line, LineKey::Lift());
    EXPECT_EQ(m_Handlers.added[0].type, ProdParamType::MoveTime);
}

TEST_F(LiftTest, TheLineContractAcceptsOnlyLineZeroAndTheContainerFindsBothLines) {
    m_Shafts.Add(0);
    Start();
    Lift().SetContainerAmount(BigIntegerWrapper(100));
    // RequestResources only tells how much could be had and leaves the container as it is;
    // LoadOutResources really takes it. Both are limited to what is there, so asking for 150 gives
    // 100.
    EXPECT_EQ(Lift().RequestResources(BigIntegerWrapper(150)), BigIntegerWrapper(100));
    EXPECT_EQ(Lift().ContainerAmount(), BigIntegerWrapper(100));
    EXPECT_EQ(Lift().LoadOutResources(BigIntegerWrapper(150)), BigIntegerWrapper(100));
    EXPECT_TRUE(Lift().ContainerAmount().IsZero());
    EXPECT_FALSE(Lift().ViewLiftBase()->Goods()->ActiveSelf());

    EXPECT_EQ(Lift().GetWorker(0), &Cabin());
    // The lift is a single line, so just index 0 is valid. Others give null or -1 and a log entry
    // instead of failing.
    EXPECT_EQ(Lift().GetWorker(2), nullptr);
    EXPECT_EQ(Lift().GetLevelAtLine(1), -1);
    EXPECT_TRUE(m_Log.Contains("LiftController >>> wrong line if 2"));
    ASSERT_EQ(Lift().GetAllEffects().size(), 1u);
    EXPECT_EQ(Lift().GetAllEffects()[0].lineKey, LineKey::Lift());

    // Both lines go into one further container, together with the object that looks them up by
    // group. The warehouse is only built here and not started, since the lookup needs no running
    // line.
    TradeScene trade = BuildTrade();
    auto* container = production_tests::Make<ProductionControllersContainer>("Container");
    Hollin::Register<LiftController, TradeController, ProductionControllersContainer>();
    auto context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
    context->InitContext({&Lift(), trade.trade, container});
    EXPECT_EQ(container->GetProductionController(ProductionGroup::Lift), &Lift());
    EXPECT_EQ(container->GetProductionController(ProductionGroup::Trade), trade.trade);
}

// The game's block piece beside each shaft: its ground shows only a texture it is given.
TEST(LiftBlockElementTest, TheGroundShowsTheTextureItIsGivenAndHidesWithoutOne) {
    // This test uses no fixture, so it registers the views itself and destroys the parent with the
    // piece at the end.
    LiftPrefab::RegisterViews();
    engine::GameObject* parent = engine::GameObject::Create("view_rootLiftBlock");
    engine::GameObject* piece = LineViewPrefab::Instantiate(LiftPrefab::kBlock, parent);
    auto* block = piece ? piece->GetComponentInChildren<LiftBlockElement>(true) : nullptr;
    ASSERT_TRUE(block && block->m_Ground);
    EXPECT_FALSE(block->m_Ground->GetGameObject()->ActiveSelf());
    // The order goes from shown to hidden and back to shown, so a ground that could be hidden but
    // not brought back would fail at the last case.
    const std::pair<std::string, bool> cases[] = {{"block_lift_1_2", true}, {"", false}, {"block_lift_6_5", true}};
    for (const auto& [sprite, shown] : cases) {
        block->SetGroundTexture(sprite);
        EXPECT_EQ(block->m_Ground->sprite, sprite);
        EXPECT_EQ(block->m_Ground->GetGameObject()->ActiveSelf(), shown) << sprite;
    }
    engine::Object::Destroy(parent);
}

}  // namespace
