/*
 * Checks what the super manager analytics send, using a fake service that records each event in a
 * list. One test runs a table of calls and compares the event's name, parameters and type; the
 * other follows a paid upgrade through LogUpgradePaid. Both clear the record before each case, so
 * a case sees just its own event.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../production/ShaftTestSupport.h"
#include "EngineFixture.h"
#include "supermanagers/SuperManagerAnalytic.h"

namespace super_manager_analytic_tests_file {

class SuperManagerAnalyticTest : public testing_support::EngineTest {
protected:
    // Declared before m_Analytic, which takes its address: members are built in this order and
    // destroyed in reverse, so the fake outlives its user.
    shaft_tests::FakeAnalytics m_Analytics;
    SuperManagerAnalytic m_Analytic{&m_Analytics};
};

TEST_F(SuperManagerAnalyticTest, EveryEventCarriesItsNamedParametersToProductAnalytics) {
    const ManagerRarity rary = static_cast<ManagerRarity>(1);
    struct Case {
        std::function<void(SuperManagerAnalytic&)> send;
        std::string name;
        nlohmann::json parameters;
    };
    // Numbers and strings are distinct in the expected JSON: a mine number is 3, an amount is
    // "900". The timer 125.5f has an exact binary form, so it compares equal after widening to
    // double.
    const std::vector<Case> cases = {
        {[](auto& a) { a.LogEvenContinentOpen("Island2", "15000"); }, "continent_open", {{"spent_currency", "Island2"}, {"spent_amount", "15000"}}},
        {[](auto& a) { a.LogEvenContinentMineBuy(3, "Island1", "900"); }, "Emerald_mine_buy",
         {{"c_mine_n", 3}, {"spent_currency", "Island1"}, {"spent_amount", "900"}}},
        {[](auto& a) { a.LogEvenContinentMineStart(3, 2); }, "Emerald_mine_start", {{"c_mine_n", 3}, {"c_mine_time", 2}}},
        {[](auto& a) { a.LogEvenContinentMineFinish(3, 2, "40", "0", "5", 125.5f); }, "Emerald_mine_finish",
         {{"c_mine_n", 3}, {"c_mine_time", 2}, {"reward_1", "40"}, {"reward_2", "0"}, {"reward_3", "5"}, {"finish_timer", 125.5f}}},
        {[](auto& a) { a.LogEvenContinentTask(3, 2, "12", "0", "0", 7); }, "Emerald_task",
         {{"c_mine_n", 3}, {"c_mine_time", 2}, {"reward_1", "12"}, {"reward_2", "0"}, {"reward_3", "0"}, {"task_n", 7}}},
        {[](auto& a) { a.LogEvenContinentGemsPurchase(1, "300", "50"); }, "gems_purchase", {{"type", 1}, {"spent", "300"}, {"reward_amount", "50"}}},
        {[](auto& a) { a.LogEvenGetSupermanager(12, "Vera", ManagerRarity::Zedo, "2000", "super_manager_shop"); }, "BuyingSupermanager",
         {{"supermanager_n", 12}, {"supermanager_name", "Vera"}, {"rarity", "Zedo"}, {"spent_amount", "2000"}, {"reason_type", "super_manager_shop"}}},
        {[rary](auto& a) { a.LogEvenSupermanagerUpgrade(2, "Otti", rary, "21", "up_lvl", 3, 1); }, "supermanager_upgrade",
         {{"supermanager_n", 2}, {"supermanager_name", "Otti"}, {"rarity", ToString(rary)}, {"spent_amount", "21"}, {"reason_type", "up_lvl"},
          {"Level", 3}, {"Rang", 1}}},
    };
    for (const Case& c : cases) {
        m_Analytics.sent.clear();
        c.send(m_Analytic);
        // Fatal, because the lines below index the first event and an empty list would be read out
        // of bounds.
        ASSERT_EQ(m_Analytics.sent.size(), 1u) << c.name;
        EXPECT_EQ(m_Analytics.sent[0].name, c.name);
        // The whole object is compared, so an extra or missing parameter fails as well as a wrong
        // value.
        EXPECT_EQ(m_Analytics.sent[0].parameters, c.parameters) << c.name;
        EXPECT_EQ(m_Analytics.sent[0].type, services::AnalyticType::ProductAnalytics) << c.name;
    }
}

TEST_F(SuperManagerAnalyticTest, APaidUpgradeReportsItsFullAmountAndWhetherItWasALevel) {
    struct Case {
        ContinentCurrencyType paid;
        std::string reason;
    };
    // The reason follows from the currency alone: the same level 5 and rank 2 arguments give
    // "up_lvl" for purple gems and "promotion" for blue or yellow ones.
    for (const Case& c : {Case{ContinentCurrencyType::PurpleGems, "up_lvl"}, Case{ContinentCurrencyType::BlueGems, "promotion"},
                          Case{ContinentCurrencyType::YellowGems, "promotion"}}) {
        m_Analytics.sent.clear();
        // Big amounts as their digits, never the short notation.
        m_Analytic.LogUpgradePaid(1, ManagerRarity::Common, ContinentCurrencyPrice{c.paid, Utility::Datas::BigIntegerWrapper(1234567)}, 5, 2);
        ASSERT_EQ(m_Analytics.sent.size(), 1u);
        EXPECT_EQ(m_Analytics.sent[0].parameters["reason_type"], c.reason);
        EXPECT_EQ(m_Analytics.sent[0].parameters["spent_amount"], "1234567");
    }
}

}  // namespace
