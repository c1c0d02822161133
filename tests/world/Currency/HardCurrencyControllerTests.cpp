/*
 * Exercises the hard currency wallet: loading, credits, purchases, shortfalls and the delayed save
 * request that follows a change. The fixture wires the controller to a recording analytics fake,
 * starts a new game and then subscribes to the wallet's events, so a test acts on the wallet and
 * compares the recorded lists and counters. Save requests arrive about a tenth of a second after a
 * change, so tests must let game time pass before counting them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "world/Currency/HardCurrencyController.h"

namespace hard_currency_controller_tests_file {

using Utility::Datas::BigIntegerWrapper;

// Stands in for the analytics service and keeps each cash spend as "type|item|cost", so a purchase
// can be checked as one string. General events are dropped.
class FakeAnalytics final : public engine::Component, public services::IAnalyticEvents {
public:
    void LogEvent(const std::string&, const nlohmann::json&, services::AnalyticType) override {}
    void SendCashSpend(const std::string& type, const std::string& item, const std::string& cost) override {
        sent.push_back(type + "|" + item + "|" + cost);
    }
    std::vector<std::string> sent;
};

class HardCurrencyTest : public testing_support::EngineTest {
protected:
    // Wiring comes before the new game, and the subscriptions come last, so events raised while
    // the starting record loads are not recorded.
    void SetUp() override {
        EngineTest::SetUp();
        analytics = world_tests::Make<FakeAnalytics>("Analytics");
        hard = world_tests::Make<HardCurrencyController>("HardCurrency");
        m_Context = world_tests::Wire({analytics, hard});
        world_tests::StartNewGame(hard);
        m_Subs.push_back(hard->AfterChangeValue.Subscribe([this](auto& v) { after.push_back(v.ToString()); }));
        m_Subs.push_back(hard->OnValueAdded.Subscribe([this](auto& v) { added.push_back(v.ToString()); }));
        m_Subs.push_back(hard->OnChangeSimple.Subscribe([this] { ++simple; }));
        m_Subs.push_back(hard->OnBuy.Subscribe([this](auto& v) { bought.push_back(v.ToString()); }));
        m_Subs.push_back(hard->OnShortage.Subscribe([this](auto& v) { shortages.push_back(v.ToString()); }));
        m_Subs.push_back(hard->OnForceSave().Subscribe([this] { ++forceSaves; }));
    }
    std::string Balance() const { return hard->CurrencyValue()->ToString(); }
    // Resets the recorded events and the log but not the wallet: the balance and a save request
    // still waiting for its delay carry over.
    void ClearEvents() {
        after.clear();
        added.clear();
        bought.clear();
        shortages.clear();
        analytics->sent.clear();
        simple = forceSaves = 0;
        m_Log.Clear();
    }

    // Member initialisers run before SetUp, so the fake's class description is registered by the
    // time Wire needs it.
    Hollin::ClassTable::Scoped m_Classes{Hollin::Describe<FakeAnalytics>().MonoController().Implements<services::IAnalyticEvents>()};
    FakeAnalytics* analytics = nullptr;
    HardCurrencyController* hard = nullptr;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    std::vector<std::string> after, added, bought, shortages;
    int simple = 0, forceSaves = 0;
    // Declared last and therefore destroyed first, ahead of the vectors and counters that the
    // callbacks write to.
    std::vector<engine::Subscription> m_Subs;
};

TEST_F(HardCurrencyTest, NewGameStartsAtZeroAndOlderRecordsConvert) {
    EXPECT_EQ(Balance(), "0");
    struct Case {
        double old;
        std::string loaded;
    };
    // Old real balances lose their fraction and do not go below zero: 12.9 becomes 12 and -5
    // becomes 0. The log must name the converted value, not the old one.
    for (const auto& c : {Case{37.0, "37"}, Case{-5.0, "0"}, Case{12.9, "12"}}) {
        m_Log.Clear();
        auto record = world_tests::ReadRecord(m_DataDir, "HardCurrencyData", {{"hard_currency", c.old}});
        ASSERT_NE(record, nullptr);
        hard->Load(std::move(record));
        EXPECT_EQ(Balance(), c.loaded);
        EXPECT_EQ(m_Log.Count("HardCurrencyController >> switch to BigIntegerWrapper with value " + c.loaded), 1);
    }
    // A record with its balance object is taken as it is.
    hard->AddValue(BigIntegerWrapper(41));
    // The last case left 12, so the credit of 41 makes the 53 expected after the trip through the
    // file.
    auto back = world_tests::RoundTrip(m_DataDir, *hard->GetSave());
    m_Log.Clear();
    hard->Load(std::move(back));
    EXPECT_EQ(Balance(), "53");
    EXPECT_FALSE(m_Log.Contains("switch to"));
}

TEST_F(HardCurrencyTest, CreditOfZeroRaisesEverythingAndAsksForASaveAfterATenthOfASecond) {
    hard->AddValue(BigIntegerWrapper(0));
    EXPECT_EQ(simple, 1);
    EXPECT_EQ(added, (std::vector<std::string>{"0"}));
    EXPECT_EQ(after, (std::vector<std::string>{"0"}));
    EXPECT_EQ(forceSaves, 0);
    Frames(5, 0.016);  // 0.08 s
    EXPECT_EQ(forceSaves, 0);
    // Seven frames make 0.112 s, just past the delay that 0.08 s had not reached. The further
    // second shows that the request is not repeated.
    Frames(2, 0.016);
    EXPECT_EQ(forceSaves, 1);
    Seconds(1);
    EXPECT_EQ(forceSaves, 1);
}

TEST_F(HardCurrencyTest, NegativeCreditOnlyLogs) {
    hard->AddValue(BigIntegerWrapper(-3));
    // Waits well past the save delay, so a request wrongly started by the refused credit would
    // show up in the counter.
    Seconds(0.5);
    EXPECT_EQ(Balance(), "0");
    EXPECT_TRUE(after.empty());
    EXPECT_EQ(simple, 0);
    EXPECT_EQ(forceSaves, 0);
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"HardCurrency >>> doesn't correct added value [-3]"}));
}

TEST_F(HardCurrencyTest, PurchasesOfZeroDifferBetweenTryBuyAndBuy) {
    // TryBuy treats a price of zero as a real purchase, with analytics, OnBuy and a change event.
    // Buy refuses the same price with an error and raises nothing.
    EXPECT_TRUE(hard->TryBuy(BigIntegerWrapper(0), "Booster", "x2"));
    EXPECT_EQ(analytics->sent, (std::vector<std::string>{"Booster|x2|0"}));
    EXPECT_EQ(bought, (std::vector<std::string>{"0"}));
    EXPECT_EQ(after.size(), 1u);

    ClearEvents();
    hard->Buy(BigIntegerWrapper(0), "Booster", "x2");
    EXPECT_TRUE(analytics->sent.empty());
    EXPECT_TRUE(after.empty());
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"HardCurrencyController >> price equal or less zero [0]"}));

    ClearEvents();
    EXPECT_FALSE(hard->TryBuy(BigIntegerWrapper(-1), "Booster", "x2"));
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"HardCurrencyController >> price less zero [-1]"}));
    EXPECT_TRUE(after.empty());
}

TEST_F(HardCurrencyTest, ShortfallOpensTheShopWithTheMissingAmountAndSendsNothing) {
    hard->AddValue(BigIntegerWrapper(100));
    // Lets the save request of the credit fire before the counters are cleared. Otherwise it would
    // be counted below, where the two failed purchases must leave forceSaves at 0.
    Seconds(0.2);
    ClearEvents();
    EXPECT_FALSE(hard->TryBuy(BigIntegerWrapper(120), "Research", "reset"));
    hard->Buy(BigIntegerWrapper(150), "Research", "reset");
    // The event carries the missing part, not the price: 120 - 100 = 20 and 150 - 100 = 50.
    EXPECT_EQ(shortages, (std::vector<std::string>{"20", "50"}));
    EXPECT_EQ(Balance(), "100");
    EXPECT_TRUE(after.empty());
    EXPECT_TRUE(bought.empty());
    EXPECT_TRUE(analytics->sent.empty());
    Seconds(0.2);
    EXPECT_EQ(forceSaves, 0);

    hard->Buy(BigIntegerWrapper(60), "Research", "reset");
    EXPECT_EQ(Balance(), "40");
    EXPECT_EQ(analytics->sent, (std::vector<std::string>{"Research|reset|60"}));
    EXPECT_EQ(bought, (std::vector<std::string>{"60"}));
}

TEST_F(HardCurrencyTest, EachChangeMakesANewSnapshotAndItsOwnSaveRequest) {
    // Held across the changes to show that a handed-out balance stays at 0 while the wallet moves
    // on to a new object. The soft wallet's objects behave the other way and follow the change.
    auto before = hard->CurrencyValue();
    hard->AddValue(BigIntegerWrapper(1));
    hard->AddValue(BigIntegerWrapper(2));
    hard->AddReward(RewardRef(RewardType::MoneyHard, 0), 3, true);
    EXPECT_EQ(after, (std::vector<std::string>{"1", "3", "6"}));
    EXPECT_EQ(before->ToString(), "0");
    EXPECT_NE(before, hard->CurrencyValue());
    Seconds(0.2);
    // Three changes inside one delay still give three requests; they are not merged.
    EXPECT_EQ(forceSaves, 3);
}

TEST_F(HardCurrencyTest, TheSaveSystemWritesTheBalanceSoonAfterAChange) {
    // The save system finds the wallet through the container, as in the game scene.
    auto* saves = world_tests::Make<Controllers::DataLoading::DataController>("DataController");
    // The context is built again with the save system in it, before Initing, so that it can find
    // the wallet.
    m_Context = world_tests::Wire({analytics, hard, saves});
    saves->Initing();
    hard->AddValue(BigIntegerWrapper(25));
    Seconds(0.2);
    // The file is read straight from disk below, so the worker has to finish first. The file is
    // named after the controller, while the record in it is a HardCurrencyData.
    saves->WaitForWorker();
    auto record = Controllers::DataLoading::DataLoaderFromFile().Load<HardCurrencyData>(
        (m_DataDir / "Data" / "HardCurrencyController.data").string());
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->CurrencyValue(), nullptr);
    EXPECT_EQ(record->CurrencyValue()->ToString(), "25");
}

TEST_F(HardCurrencyTest, PendingSaveRequestDiesWithTheController) {
    hard->AddValue(BigIntegerWrapper(1));
    engine::Object::Destroy(hard->GetGameObject());
    // Three times the save delay. Only the test's own counter is read afterwards, because the
    // controller has been destroyed.
    Seconds(0.3);
    EXPECT_EQ(forceSaves, 0);
}

}  // namespace
