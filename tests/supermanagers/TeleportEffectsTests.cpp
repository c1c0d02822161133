#include <gtest/gtest.h>

#include <random>

#include "EffectsTestSupport.h"
#include "platform/engine/Component.h"
#include "supermanagers/Effects/IScientistShot.h"

namespace teleport_effects_tests_file {

using namespace supermanagers_tests;
using Utility::Datas::BigIntegerWrapper;

class TeleportEffectsTest : public EffectsScene {
protected:
    // The line's own handling of a delivery, as the shafts and the lift do it: what the
    // teleport share leaves, times the bonus of the line's effect, goes into the container.
    void KeepOnLine(FakeWorker& worker, const LineKey& line, const std::string& effect, double share, BigIntegerWrapper& container) {
        m_LineHandlers.push_back(worker.OnCycleComplete().Subscribe([this, &container, line, effect, share](Worker& w) {
            const BigIntegerWrapper cargo = w.CargoAmount().Copy();
            m_World.Sell(cargo * share, m_Locations.current);
            const BigIntegerWrapper rest = cargo * (1.0 - share);
            w.SetCargoAmount(rest.Copy());
            container = container + rest * static_cast<double>(m_Engine->GetBonus(effect, line));
        }));
    }
    std::vector<engine::Subscription> m_LineHandlers;
};

TEST_F(TeleportEffectsTest, AShaftTeleportSellsEachLoadOnceAndItsContainerStaysEmpty) {
    UseEffectTable(FlatEffectTable("TeleportToTradeClownNimble", "Zedo", {2}));
    UseManagers({{100, "Mine", "TeleportToTradeClownNimble,Zedo,1"}});
    BigIntegerWrapper container;
    KeepOnLine(m_World.Miner(0), LineKey::Mine(0), "TeleportToTradeClownNimble", 0.25, container);
    Start(100, LineKey::Mine(0));

    m_World.Miner(0).Deliver(100);
    // A quarter was sold as the passive share, the rest twice over by the effect.
    EXPECT_EQ(container, BigIntegerWrapper(0));
    ASSERT_EQ(m_World.sold.size(), 2u);
    EXPECT_EQ(m_World.sold[0].first, BigIntegerWrapper(25));
    EXPECT_EQ(m_World.sold[1].first, BigIntegerWrapper(150));
    EXPECT_EQ(m_World.Miner(0).CargoAmount(), BigIntegerWrapper(0));

    // A miner hired during the ability sells as well.
    FakeWorker& hired = m_World.Miner(0, 1);
    KeepOnLine(hired, LineKey::Mine(0), "TeleportToTradeClownNimble", 0, container);
    m_World.workerCountChanged[0].Invoke();
    hired.Deliver(10);
    EXPECT_EQ(container, BigIntegerWrapper(0));
    EXPECT_EQ(m_World.sold.back().first, BigIntegerWrapper(20));

    // The ability over, the shaft keeps its loads again and nothing is sold for it.
    Seconds(20.5, 0.25);
    const std::size_t sales = m_World.sold.size();
    hired.Deliver(10);
    EXPECT_EQ(container, BigIntegerWrapper(10));
    EXPECT_EQ(m_World.sold.size(), sales + 1);  // the zero share only
}

TEST_F(TeleportEffectsTest, TheLiftTeleportSellsOnlyWhatTheLiftDidNotAndOnlyForAManagerOnTheLift) {
    UseEffectTable(FlatEffectTable("TeleportToTradeDolfVanDerGan", "Zedo", {3}));
    UseManagers({{100, "Lift", "TeleportToTradeDolfVanDerGan,Zedo,1"}, {101, "Mine", "TeleportToTradeDolfVanDerGan,Zedo,1"}});
    BigIntegerWrapper storage;
    KeepOnLine(*m_World.lift, LineKey::Lift(), "TeleportToTradeDolfVanDerGan", 0.5, storage);

    // Standing on a shaft the manager leaves the lift alone: it stores, nothing is sold twice.
    auto onShaft = Start(101, LineKey::Mine(0));
    m_World.lift->Deliver(40);
    EXPECT_EQ(storage, BigIntegerWrapper(20));
    EXPECT_EQ(m_World.SoldTotal(), BigIntegerWrapper(20));
    m_Managers->DiscardManager(onShaft, LineKey::Mine(0));

    Start(100, LineKey::Lift());
    m_World.lift->Deliver(40);
    EXPECT_EQ(storage, BigIntegerWrapper(20));
    // Half as the passive share, the other half × 3 by the effect.
    EXPECT_EQ(m_World.SoldTotal(), BigIntegerWrapper(20 + 20 + 60));
    // An empty load triggers nothing.
    const std::size_t sales = m_World.sold.size();
    m_World.lift->Deliver(0);
    EXPECT_EQ(m_World.sold.size(), sales + 1);
}

TEST_F(TeleportEffectsTest, TheShaftPaysItsProductionTimesTheWholePartOfItsValueEveryFiveSeconds) {
    struct Case {
        float v;
        int payments;  // in 12 s: at once, at 5 s and at 10 s
        long each;
    };
    for (const Case& c : {Case{2.7f, 3, 20}, Case{0.9f, 0, 0}}) {
        UseEffectTable(FlatEffectTable("TeleportToTradeEliasPenny", "Zedo", {c.v}));
        UseManagers({{100, "Mine", "TeleportToTradeEliasPenny,Zedo,1"}});
        m_World.sold.clear();
        auto record = Start(100, LineKey::Mine(0));
        Seconds(12, 0.25);
        ASSERT_EQ(static_cast<int>(m_World.sold.size()), c.payments) << c.v;
        for (const auto& [amount, location] : m_World.sold) EXPECT_EQ(amount, BigIntegerWrapper(static_cast<double>(c.each))) << c.v;
        m_Managers->DiscardManager(record, LineKey::Mine(0));
        Seconds(10, 0.25);
        EXPECT_EQ(static_cast<int>(m_World.sold.size()), c.payments) << c.v;
    }
}

// Ten minutes of a seeded mine: ore arrives in the lift storage at random, the warehouse
// carries some of it away and the warehouse manager's ability, used whenever it is ready,
// shoots the rest. Ore leaves the storage only as carried or as paid, and nothing twice.
TEST_F(TeleportEffectsTest, OreThroughTheLiftStorageIsCarriedOrTeleportedNeverLostOrDoubled) {
    UseEffectTable(FlatEffectTable("TeleporLiftResourcesToTrader", "Zedo", {2}) + FlatEffectTable("SpeedMoveJack", "Zedo", {1}));
    UseManagers({{100, "Trade", "TeleporLiftResourcesToTrader,Zedo,1"}, {101, "Mine", "SpeedMoveJack,Zedo,1"}});
    m_World.tradeLoad = 40;
    std::mt19937 random(20261228);
    std::uniform_int_distribution<int> load(1, 60);
    std::bernoulli_distribution arrives(0.3);
    auto shooter = Start(100, LineKey::Trade());
    auto other = Start(101, LineKey::Mine(0));
    BigIntegerWrapper dug, carried;
    int starts = 0;
    for (int step = 0; step < 6000; ++step) {  // 600 s of 0.1 s
        Frames(1, 0.1);
        if (arrives(random)) {
            const BigIntegerWrapper ore(static_cast<double>(load(random)));
            m_World.storage.amount = m_World.storage.amount + ore;
            dug = dug + ore;
        }
        if (step % 25 == 0) {
            const BigIntegerWrapper taken = BigIntegerWrapper::Min(m_World.storage.amount, BigIntegerWrapper(30)).Copy();
            m_World.storage.amount = m_World.storage.amount - taken;
            carried = carried + taken;
        }
        for (auto* record : {&shooter, &other})
            if ((*record)->GetTimerState() == TimerState::Ready) {
                m_Managers->ActivateManager(*record, (*record)->Line());
                ++starts;
            }
    }
    const BigIntegerWrapper teleported = m_World.storage.loadedOut.Copy();
    EXPECT_GT(starts, 6);
    EXPECT_GT(teleported, BigIntegerWrapper(0));
    EXPECT_GT(carried, BigIntegerWrapper(0));
    EXPECT_EQ(teleported + carried + m_World.storage.amount, dug);
    // Every shot paid what it took, × 2, and nothing else was paid.
    EXPECT_EQ(m_World.paid, teleported * 2.0);
}

TEST_F(TeleportEffectsTest, TheShootingRhythmQuickensWithEveryOtherManagerAtWorkAndKeepsItsLastValue) {
    std::vector<EffectManagerRow> rows = {{100, "Trade", "TeleporLiftResourcesToTrader,Zedo,1"}};
    UseManagers(rows);
    auto* effect = dynamic_cast<EffectTeleporLiftResourcesToTrader*>(m_Engine->FindLogic("TeleporLiftResourcesToTrader"));
    ASSERT_TRUE(effect);
    Start(100, LineKey::Trade());
    EXPECT_EQ(effect->CurrentTimeToHit(), 3000);

    // Two others at work, then seven (counted as five).
    UseManagers({{100, "Trade", "TeleporLiftResourcesToTrader,Zedo,1"}, {101, "Mine", "SpeedMoveJack,Zedo,1"}, {102, "Mine", "SpeedMoveJack,Zedo,1"}});
    effect = dynamic_cast<EffectTeleporLiftResourcesToTrader*>(m_Engine->FindLogic("TeleporLiftResourcesToTrader"));
    Start(101, LineKey::Mine(0));
    Start(102, LineKey::Mine(1));
    m_Engine->ActiveEffectStart(LineKey::Trade(), nullptr);
    EXPECT_EQ(effect->CurrentTimeToHit(), 2400);
    Seconds(20.5, 0.25);
    // All abilities ended: the shooter's too; the rhythm stays as it was.
    EXPECT_EQ(effect->CurrentTimeToHit(), 2400);
}

// Counts the shots of the warehouse figure and where they were aimed.
class RecordingShot final : public engine::Component, public IScientistShot {
public:
    ui::ParticleSystem* aim = nullptr;
    int shots = 0;
    void Init(ui::ParticleSystem* effect) override { aim = effect; }
    void PlayAttackAnimation(std::function<void()>) override { ++shots; }
};

// The warehouse figure shoots at the resource box each time ore is taken from a non-empty lift
// storage; without such a figure the same ore is taken and paid.
TEST_F(TeleportEffectsTest, TheWarehouseFigureShootsAtTheResourceBoxForEachLoadTakenAndTheOreGoesWithoutIt) {
    UseEffectTable(FlatEffectTable("TeleporLiftResourcesToTrader", "Zedo", {2}));
    UseManagers({{100, "Trade", "TeleporLiftResourcesToTrader,Zedo,1"}});
    m_World.tradeLoad = 40;
    struct Case {
        bool figure;
        double stored;
        int shots;
    };
    for (const Case& c : {Case{true, 100, 3}, Case{true, 0, 0}, Case{false, 100, 0}}) {
        SCOPED_TRACE(std::to_string(c.figure) + " " + std::to_string(c.stored));
        engine::GameObject* figure = engine::GameObject::Create("scientist");
        auto* shot = figure->AddComponent<RecordingShot>();
        m_World.figures[LineKey::Trade()] = c.figure ? figure : nullptr;
        m_World.resourceBox = engine::GameObject::Create("box")->AddComponent<ui::ParticleSystem>();
        m_World.storage.amount = BigIntegerWrapper(c.stored);
        m_World.storage.loadedOut = BigIntegerWrapper();
        auto record = Start(100, LineKey::Trade());
        if (c.figure) {
            EXPECT_EQ(shot->aim, m_World.resourceBox.Get());
        }
        // Three intervals of 3 s and the last flight: 40, 40 and the 20 left, then nothing.
        Seconds(3 * 3.8 + 3.5, 0.1);
        EXPECT_EQ(shot->shots, c.shots);
        EXPECT_EQ(m_World.storage.loadedOut, BigIntegerWrapper(c.stored));
        m_Managers->DiscardManager(record, LineKey::Trade());
        Seconds(200, 1);
    }
}

}  // namespace
