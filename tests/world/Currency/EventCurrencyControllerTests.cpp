/*
 * Checks where event currency credits end up, how an older record is converted and what happens
 * when the soft wallets are gone. The fixture starts one new game on a soft and an event
 * controller together, because a credit given to the event controller lands in the soft
 * controller's event-island wallet. The tests compare both balances and the captured log.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "world/Currency/EventCurrencyController.h"
#include "world/Currency/SoftCurrencyController.h"

namespace event_currency_controller_tests_file {

using Utility::Datas::BigIntegerWrapper;
class EventCurrencyTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        soft = world_tests::Make<SoftCurrencyController>("SoftCurrency");
        events = world_tests::Make<EventCurrencyController>("EventCurrency");
        world_tests::StartNewGame(soft, events);
    }
    SoftCurrencyController* soft = nullptr;
    EventCurrencyController* events = nullptr;
};

TEST_F(EventCurrencyTest, RewardsGoToTheEventIslandsSoftWallet) {
    EXPECT_EQ(events->GetData().CurrencyValue()->ToString(), "10");
    m_Log.Clear();
    // The wallet goes from 10 to 10 + 50 = 60 while the event record keeps its own 10. The credit
    // goes through even though the call is logged as an error.
    events->AddReward(RewardRef(RewardType::None, 0), 50, true);
    EXPECT_EQ(soft->GetCurrencyValue(Island::EventLocation)->ToString(), "60");
    EXPECT_EQ(events->GetData().CurrencyValue()->ToString(), "10");
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"EventCurrencyController >>> This call should not be there, send the log to the developers"}));
}

TEST_F(EventCurrencyTest, OlderRecordConvertsItsRealBalance) {
    auto record = world_tests::ReadRecord(m_DataDir, "EventCurrencyData", {{"event_currency", 44.0}});
    ASSERT_NE(record, nullptr);
    m_Log.Clear();
    events->Load(std::move(record));
    EXPECT_EQ(events->GetData().CurrencyValue()->ToString(), "44");
    EXPECT_EQ(m_Log.Count("EventCurrencyController >> switch to BigIntegerWrapper with value 44"), 1);
}

TEST_F(EventCurrencyTest, WithoutTheSoftWalletsTheCreditIsRefused) {
    // With the soft controller destroyed first, the credit of 5 has no wallet to reach and must
    // end as a logged refusal.
    engine::Object::DestroyImmediate(soft->GetGameObject());
    events->AddValue(BigIntegerWrapper(5));
    EXPECT_TRUE(m_Log.Contains("EventCurrencyController >>> SoftCurrencyController is missing, credit of 5 refused"));
}

}  // namespace
