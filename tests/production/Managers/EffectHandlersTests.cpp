/*
 * Exercises what becomes of a worker's cargo and of timed effects as cycles finish and time
 * passes: the teleported share, the hand-over of effects to the handler of their kind, periodic
 * instant cash and piggy banks. The fixture publishes fakes as beans and then takes a real
 * InstantCashEffectHandler through its start-up; the fakes record sales and grants, so tests
 * compare amounts and locations. Time moves by played frames or by a direct jump of the clock. The
 * work-complete processor is built on demand, which lets a test change the beans first.
 */
#include <gtest/gtest.h>

#include "FakeBeans.h"
#include "ManagersTestSupport.h"
#include "SaveRoundTrip.h"
#include "core/Hollin/ApplicationContext.h"
#include "production/Effects/ProductionEffectTemp.h"
#include "production/Managers/EffectHandlersCollector.h"
#include "production/ILocationIncomeForTime.h"
#include "production/Managers/ISoftCurrencyRewards.h"
#include "production/Trade/ITradeController.h"
#include "production/Managers/InstantCashEffectHandler.h"
#include "production/Managers/PiggyBankEffectHandlerData.h"
#include "production/Managers/WorkCompleteProcessor.h"
#include "production/Workers/Worker.h"

namespace effect_handlers_tests_file {

using namespace managers_tests;

const LocationKey kHome{Island::Island1, Location::Location1};
const LocationKey kAway{Island::Island2, Location::Location3};

class FakeWorker final : public Worker {
public:
    // Both accessors return the same event object, so whoever subscribes to one also hears what is
    // invoked through the other.
    engine::Event<Worker&>& OnCycleComplete() override { return cycle; }
    engine::Event<Worker&>& OnCycleStart() override { return cycle; }
    void StartNewCycle() override {}
    void StartIdle() override {}
    bool IsIdle() const override { return true; }
    bool IsGoLift() const override { return false; }
    const BigIntegerWrapper& CargoAmount() const override { return cargo; }
    void SetCargoAmount(BigIntegerWrapper amount) override { cargo = std::move(amount); }
    // Writes the location inherited from Worker. It is set apart from the current location of the
    // fixture, so a test can tell which of the two a call passed on.
    void SetLocation(const LocationKey& key) { m_Location = key; }

    BigIntegerWrapper cargo;
    engine::Event<Worker&> cycle;
};

class FakeTrade final : public ITradeController {
public:
    void WorkerComplete(const BigIntegerWrapper& amount, const LocationKey& location) override { sold.push_back({amount.ToString(), location}); }
    void KillAnimations() override {}
    // Also the record type of FakeIncome, so sales and grants compare in the same way. The amount
    // is kept as text, which makes the comparison exact and readable on failure.
    struct Sale {
        std::string amount;
        LocationKey location;
        bool operator==(const Sale&) const = default;
    };
    std::vector<Sale> sold;
};

// Claims InstantCash but records whatever kind it is given, without filtering, so an effect sent
// to the wrong handler would show up in the lists.
class FakeHandler final : public IEffectHandler {
public:
    ProdParamType ProductionType() const override { return ProdParamType::InstantCash; }
    void AddEffect(const ProductionEffect& effect, const LineKey&, const LocationKey&) override { added.push_back(effect.type); }
    void RemovedEffect(ProdParamType type, const LineKey&, const LocationKey&) override { removed.push_back(type); }
    void CompleteCycleOfWorker(Worker&, const LineKey&, const LocationKey& location) override { cycles.push_back(location); }
    std::vector<ProdParamType> added, removed;
    std::vector<LocationKey> cycles;
};

// 100 coins for every 5 seconds of any location; what was granted, in order.
class FakeIncome final : public ILocationIncomeForTime, public ISoftCurrencyRewards {
public:
    BigIntegerWrapper GetLocationIncomeForTime(const LocationKey&, const DateTime&, float seconds) const override {
        // A 5 second period gives 5 * 20 = 100; the cast drops a fraction of a coin. Location and
        // date are ignored, so the rate is the same wherever it is asked for.
        return BigIntegerWrapper(static_cast<int>(seconds * 20));
    }
    BigIntegerWrapper GetLocationIncomeForTimePassive(const LocationKey&, const DateTime&, float) const override { return {}; }
    void GrantSoftCurrency(const BigIntegerWrapper& value, const LocationKey& location, const std::string& text) override {
        granted.push_back({value.ToString(), location});
        // The text of a grant must be the short form of its own value. Checking it inside the fake
        // covers each test that gets paid.
        EXPECT_EQ(text, value.ToShortValue());
    }
    std::vector<FakeTrade::Sale> granted;
};

class EffectHandlersTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The fakes are published before the context is built and the handler is started, so they
        // can be found from the first start-up call on.
        m_LocationsEntry = Hollin::Beans::Provide<ILocationsState>(&m_Locations);
        // Kept in a holder of its own, so that a test can take the trade controller away and leave
        // the other beans in place.
        m_Warehouse.Add<ITradeController>(m_Trade);
        m_Fakes.Add<IPassiveBoostController>(m_Passive);
        m_Fakes.Add<ILocationIncomeForTime, ISoftCurrencyRewards>(m_Income);
        m_Worker = engine::GameObject::Create("Worker")->AddComponent<FakeWorker>();
        m_Worker->SetLocation(kAway);
        m_Handler = engine::GameObject::Create("InstantCash")->AddComponent<InstantCashEffectHandler>();
        Hollin::Register<InstantCashEffectHandler>();
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext({m_Handler});
        m_Handler->PreInit();
        // Null stands for a start without a saved record, so the handler begins with no lines.
        m_Handler->Load(nullptr);
        m_Handler->Initing();
        m_Handler->PostInit();
    }
    // An effect that carries a timer, unlike a plain ProductionEffect; the length of that timer
    // sets how many payments the line may get.
    static ProductionEffectTemp Cash(float seconds) {
        return ProductionEffectTemp(EffectSource::Manager, ProdParamType::InstantCash, EffectInfluence::Big, 1, RefTimer(seconds));
    }
    void Enter(const LocationKey& key) {
        // The state changes before the two notices, so a handler that asks for the current
        // location during either of them reads the new one.
        m_Locations.current = key;
        m_Handler->LocationChanged(key);
        m_Handler->AfterLocationChanged(key);
    }
    std::size_t Paid() const { return m_Income.granted.size(); }
    // The work-complete step as the game scene's container makes it, over the beans given by
    // now and the scene components.
    IWorkCompleteProcessor& Processor(const std::vector<engine::Component*>& components = {}) {
        // Replaces the context of an earlier call, so a processor reference obtained before should
        // not be used after asking again. The building anew matters where a test has cleared beans
        // in between.
        m_ProcessorContext = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_ProcessorContext->InitContext(components);
        return production_tests::ProcessorOf(*m_ProcessorContext);
    }

    production_tests::FakeLocations m_Locations;
    FakeTrade m_Trade;
    shaft_tests::FakePassiveBoosts m_Passive;
    FakeIncome m_Income;
    // Members are destroyed in reverse order of declaration: the holders of registrations stand
    // below the fakes, so they go before the objects they point to.
    engine::Subscription m_LocationsEntry;
    testing_support::FakeBeans m_Fakes;
    testing_support::FakeBeans m_Warehouse;
    production_tests::WorkCompleteRegistration m_Registration;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    std::shared_ptr<Hollin::ApplicationContext> m_ProcessorContext;
    FakeWorker* m_Worker = nullptr;
    InstantCashEffectHandler* m_Handler = nullptr;
};

TEST_F(EffectHandlersTest, TheTeleportBoostSellsItsShareOfTheCargoAtOnce) {
    struct Case {
        float share;
        const char* kept;
        const char* sold;
    };
    // The share is held within 0 to 1: 0.3 of 1000 sells 300 and keeps 700, 1.5 sells the full
    // 1000, and -0.5 sells nothing. A null sold demands that no sale is recorded, not even one of
    // zero.
    const std::vector<Case> cases{
        {0.3f, "700", "300"}, {1.5f, "0", "1000"}, {1.0f, "0", "1000"}, {0.0f, "1000", nullptr}, {-0.5f, "1000", nullptr},
    };
    // One processor serves the whole table while the share changes, so the boost has to be read at
    // each WorkComplete and not held from construction.
    IWorkCompleteProcessor& processor = Processor();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        m_Trade.sold.clear();
        m_Passive.boosts[PassiveBoostType::TeleportFromShaftToTrade] = c.share;
        m_Worker->cargo = BigIntegerWrapper(1000);
        BigIntegerWrapper kept = processor.WorkComplete(*m_Worker, LineKey::Mine(2), PassiveBoostType::TeleportFromShaftToTrade);
        EXPECT_EQ(kept.ToString(), c.kept);
        if (c.sold) EXPECT_EQ(m_Trade.sold, (std::vector<FakeTrade::Sale>{{c.sold, kAway}}));
        else EXPECT_TRUE(m_Trade.sold.empty());
    }
    // The lift asks for its own kind of boost.
    m_Worker->cargo = BigIntegerWrapper(1000);
    EXPECT_EQ(processor.WorkComplete(*m_Worker, LineKey::Lift(), PassiveBoostType::TeleportFromLiftToTrade).ToString(), "1000");
    // Without a warehouse to sell to nothing is lost.
    m_Warehouse.Clear();
    // The last case left the share at -0.5, with which nothing would be sold anyway; 0.3 makes the
    // absent warehouse the reason why the cargo stays whole.
    m_Passive.boosts[PassiveBoostType::TeleportFromShaftToTrade] = 0.3f;
    EXPECT_EQ(Processor().WorkComplete(*m_Worker, LineKey::Mine(2), PassiveBoostType::TeleportFromShaftToTrade).ToString(), "1000");
}

TEST_F(EffectHandlersTest, TheCollectorHandsEffectsToTheHandlerOfTheirKind) {
    // Not put into a context yet: creation and the three start-up calls are enough for the
    // collector to be found in Beans, as is checked further down.
    auto* collector = engine::GameObject::Create("Collector")->AddComponent<EffectHandlersCollector>();
    collector->PreInit();
    collector->Initing();
    collector->PostInit();
    FakeHandler handler;
    const ProductionEffect cash(EffectSource::Manager, ProdParamType::InstantCash, EffectInfluence::Big, 1);
    const ProductionEffect speed(EffectSource::Manager, ProdParamType::RssPerSec, EffectInfluence::Big, 2);
    collector->AddEffect(cash, LineKey::Mine(0), kHome);  // nobody for it yet
    // Setting a handler does not replay earlier effects: the call above leaves no trace, and the
    // single InstantCash expected below comes from the next call. The speed effect has no handler
    // of its kind and is dropped.
    collector->SetHandler(&handler);
    collector->AddEffect(cash, LineKey::Mine(0), kHome);
    collector->AddEffect(speed, LineKey::Mine(0), kHome);
    collector->RemovedEffect(ProdParamType::InstantCash, LineKey::Mine(0), kHome);
    collector->RemovedEffect(ProdParamType::RssPerSec, LineKey::Mine(0), kHome);
    EXPECT_EQ(handler.added, (std::vector<ProdParamType>{ProdParamType::InstantCash}));
    EXPECT_EQ(handler.removed, (std::vector<ProdParamType>{ProdParamType::InstantCash}));

    // The work-complete step tells it of every finished cycle, with the current location.
    EXPECT_EQ(Hollin::Beans::Find<IEffectHandlersCollector>(), collector);
    m_Worker->cargo = BigIntegerWrapper(5);
    Hollin::Register<EffectHandlersCollector>();
    Processor({collector}).WorkComplete(*m_Worker, LineKey::Mine(0), PassiveBoostType::TeleportFromShaftToTrade);
    // The cycle is reported for the current location, kHome, although the worker itself stands at
    // kAway.
    EXPECT_EQ(handler.cycles, (std::vector<LocationKey>{kHome}));
}

TEST_F(EffectHandlersTest, InstantCashPaysEveryWholePeriodUpToItsLimit) {
    // With no effect, or one without a timer, the limit is 12. With a timer it is the number of 5
    // second periods, a begun one counting in full: 60 / 5 = 12, while 12 / 5 = 2.4 gives 3. The
    // 20 second effect used below gets 4.
    EXPECT_EQ(InstantCashEffectHandler::GetMaxCountRewards(nullptr), 12);
    const ProductionEffect plain(EffectSource::Manager, ProdParamType::InstantCash, EffectInfluence::Big, 1);
    EXPECT_EQ(InstantCashEffectHandler::GetMaxCountRewards(&plain), 12);
    const auto minute = Cash(60);
    EXPECT_EQ(InstantCashEffectHandler::GetMaxCountRewards(&minute), 12);
    const auto shortOne = Cash(12);
    EXPECT_EQ(InstantCashEffectHandler::GetMaxCountRewards(&shortOne), 3);

    m_Handler->AddEffect(Cash(20), LineKey::Mine(1), kHome);
    m_Handler->AddEffect(Cash(20), LineKey::Mine(1), kHome);  // again: it takes the place of the first
    // The record and timer of the first add must both make way for the second; one record remains
    // and no clash of timers is logged.
    EXPECT_FALSE(m_Log.Contains("already exist in timers"));
    ASSERT_EQ(m_Handler->HandlerData().Lines().size(), 1u);
    EXPECT_EQ(m_Handler->HandlerData().Lines()[0]->MaxCountRewards(), 4);
    // The first period ends at 5 seconds, between the checks at 4.9 and 5.1; the tenth on either
    // side keeps float rounding of the steps from deciding the result.
    Seconds(4.9, 0.1);
    EXPECT_EQ(Paid(), 0u);
    Seconds(0.2, 0.1);
    ASSERT_EQ(Paid(), 1u);
    EXPECT_EQ(m_Income.granted[0], (FakeTrade::Sale{"100", kHome}));
    // These 30 seconds hold six more period ends, but the limit of 4 allows three further payments
    // after the first.
    Seconds(30, 0.25);
    EXPECT_EQ(Paid(), 4u);
    EXPECT_FALSE(m_Handler->HasTimer(LineKey::Mine(1)));  // its effect has ended
    // Other kinds are not this handler's.
    m_Handler->AddEffect(ProductionEffect(EffectSource::Manager, ProdParamType::RssPerSec, EffectInfluence::Big, 2), LineKey::Mine(2), kHome);
    // The one record is that of Mine(1): reaching the limit ended its timer but did not remove the
    // line.
    EXPECT_EQ(m_Handler->HandlerData().Lines().size(), 1u);
}

// Time spent at another location is paid on return: whole periods, the rest counted on.
TEST_F(EffectHandlersTest, InstantCashCatchesUpOnReturn) {
    struct Case {
        double away;
        std::size_t paid;
        // Seconds from the return to the next payment; -1 marks a line that has used up its limit.
        // After 12.5 seconds two periods are paid and 2.5 of the third have run, so 2.5 remain.
        // After 100 seconds twenty periods have passed, but the 60 second effect pays 12.
        double untilNext;
    };
    // A period that ends exactly on return is paid with the others.
    const std::vector<Case> cases{{12.5, 2, 2.5}, {5.0, 1, 5.0}, {4.0, 0, 1.0}, {100, 12, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        m_Income.granted.clear();
        m_Handler->AddEffect(Cash(60), LineKey::Mine(0), kHome);
        Enter(kAway);
        EXPECT_FALSE(m_Handler->HasTimer(LineKey::Mine(0)));
        // Moves the clock without playing frames, so what was earned away must be worked out from
        // the time passed, not from ticks.
        m_Clock->Advance(c.away);
        Frames(1, 0.0);  // the frame that takes the jump of the clock
        Enter(kHome);
        EXPECT_EQ(Paid(), c.paid);
        if (c.untilNext > 0) {
            // Stops a tenth before the expected payment and then goes a tenth past it, which shows
            // that an interrupted period goes on where it was and does not start afresh.
            Seconds(c.untilNext - 0.1, 0.05);
            EXPECT_EQ(Paid(), c.paid);
            Seconds(0.2, 0.05);
            EXPECT_EQ(Paid(), c.paid + 1);
        } else {
            EXPECT_FALSE(m_Handler->HasTimer(LineKey::Mine(0)));
        }
        // Takes the record away, so the next case begins with a full limit and no payments
        // counted.
        m_Handler->RemovedEffect(ProdParamType::InstantCash, LineKey::Mine(0), kHome);
        EXPECT_TRUE(m_Handler->HandlerData().Lines().empty());
    }
}

TEST_F(EffectHandlersTest, RemovingTheEffectOfAPassiveLocationPaysItsWholePeriods) {
    Enter(kAway);
    m_Handler->AddEffect(Cash(60), LineKey::Mine(3), kHome);
    EXPECT_FALSE(m_Handler->HasTimer(LineKey::Mine(3)));  // not the location in play
    // Seven seconds hold one whole period of 5, paid on removal; the 2 left over are lost with the
    // record.
    m_Clock->Advance(7);
    m_Handler->RemovedEffect(ProdParamType::InstantCash, LineKey::Mine(3), kHome);
    EXPECT_EQ(Paid(), 1u);
    EXPECT_TRUE(m_Log.Contains("InstantCashEffectHandler >> remove data with line key Mine3"));
    m_Handler->RemovedEffect(ProdParamType::InstantCash, LineKey::Mine(3), kHome);  // gone already
    EXPECT_EQ(Paid(), 1u);
}

TEST_F(EffectHandlersTest, InstantCashRecordsSurviveTheSaveFile) {
    m_Handler->AddEffect(Cash(60), LineKey::Lift(), kHome);
    // A plain effect at a location that is not in play: its saved form must have no timer key, and
    // loading must not start a timer for it.
    m_Handler->AddEffect(ProductionEffect(EffectSource::Card, ProdParamType::InstantCash, EffectInfluence::Small, 3), LineKey::Mine(4), kAway);
    // Just past one period, so the lift's record is saved with one reward counted and its timer
    // under way.
    Seconds(5.1, 0.1);
    auto record = m_Handler->GetSave();
    auto loaded = testing_support::RoundTrip(m_DataDir, *record);
    ASSERT_NE(loaded, nullptr);
    // Comparing the written JSON takes in whatever WriteFields puts out, without a list of fields
    // to keep up here.
    nlohmann::json before, after;
    record->WriteFields(before);
    loaded->WriteFields(after);
    EXPECT_EQ(before, after);
    EXPECT_EQ(before["m_Lines"][0]["m_CountGotRewards"], 1);
    EXPECT_TRUE(before["m_Lines"][0]["m_Effect"].contains("timer"));
    EXPECT_FALSE(before["m_Lines"][1]["m_Effect"].contains("timer"));

    // A new session picks the running line up where it was.
    m_Handler->Load(std::move(loaded));
    // The same handler takes up the loaded record. The lift at the current location has a running
    // timer afterwards; Mine(4) at kAway waits without one.
    m_Handler->PostInit();
    EXPECT_TRUE(m_Handler->HasTimer(LineKey::Lift()));
    EXPECT_FALSE(m_Handler->HasTimer(LineKey::Mine(4)));
}

TEST_F(EffectHandlersTest, PiggyBanksCollectPerLineAndLocation) {
    class Effect final : public IActiveEffect {
    public:
        const std::vector<float>& Value() const override { return values; }
        std::vector<float> values{2.0f};
    };
    PiggyBankEffectHandlerData banks;
    // A null effect is logged and opens no bank, so the value offered next is refused.
    banks.AddData(LineKey::Mine(0), kHome, nullptr);
    EXPECT_TRUE(m_Log.Contains("PiggyBankEffectHandlerData >> IActiveEffect is null, at AddData"));
    EXPECT_FALSE(banks.TryAddValue(BigIntegerWrapper(5), LineKey::Mine(0), kHome));
    banks.AddData(LineKey::Mine(0), kHome, std::make_shared<Effect>());
    auto amount = banks.GetValue(LineKey::Mine(0), kHome);
    ASSERT_NE(amount, nullptr);
    EXPECT_TRUE(banks.TryAddValue(BigIntegerWrapper(5), LineKey::Mine(0), kHome));
    EXPECT_TRUE(banks.TryAddValue(BigIntegerWrapper(7), LineKey::Mine(0), kHome));
    EXPECT_EQ(amount->ToString(), "12");  // the bank's own amount follows
    // A bank belongs to a line and a location together: the same line at kAway has none, so the
    // value is turned down and not put into the bank of kHome.
    EXPECT_FALSE(banks.TryAddValue(BigIntegerWrapper(5), LineKey::Mine(0), kAway));
    // Adding again for the same line and location puts an empty bank in place of the old one:
    // still one record, its value back from 12 to 0.
    banks.AddData(LineKey::Mine(0), kHome, std::make_shared<Effect>());
    EXPECT_EQ(banks.GetAllData().size(), 1u);
    EXPECT_EQ(banks.GetValue(LineKey::Mine(0), kHome)->ToString(), "0");
    banks.RemoveData(nullptr);
    EXPECT_TRUE(m_Log.Contains("PiggyBankEffectHandlerData >> data is null at RemoveData"));
    // Removal goes by the record and not by its key, hence the lookup first.
    banks.RemoveData(banks.GetLineData(LineKey::Mine(0), kHome));
    EXPECT_TRUE(banks.GetAllData().empty());
}

}  // namespace
