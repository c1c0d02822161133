// Buying spins: price steps by the purchases since the daily reset, videos and hard currency,
// the reset after 24 hours (saved at once), and the extra rewards due at spin counts.
#include <gtest/gtest.h>

#include "FortuneWheelTestSupport.h"
#include "core/Timer/TimeMaster.h"
#include "world/Currency/HardCurrencyController.h"

namespace fortune_wheel_tries_tests_file {

using namespace fortune_test;
using Utils::Timer::TimeMaster;
using Utility::Datas::BigIntegerWrapper;

// Drives the buying of spins and the extra rewards directly, without the wheel's controller.
// Launch parses small tables into the provider and hands the tries a callback that records each
// completed purchase here, with the price as text. A video purchase completes as frames run, a
// hard currency one when the stored confirmation is called. The purchase counters live in the data
// record and choose a module's current price step, so tests check both the record and the module's
// getters. After a reset, the tries are launched again to get modules on the new counters.
struct Purchase {
    int spins;
    int module;
    std::string price;
};

class FortuneWheelTriesTest : public WheelTest {
protected:
    void Launch(const std::string& modules, const std::string& extras = {}) {
        // The provider needs the parsed config before the tries launch, because the modules are
        // built from it. The single slot only completes the wheel's table.
        provider->Init(ParseWheel(SlotsTable({{1, 1, 0}}) + modules + extras));
        tries->Launch([this](int spins, int module, const BigIntegerWrapper& price) { purchases.push_back({spins, module, price.ToString()}); });
    }
    IFortuneWheelModuleOfTrys& Module(std::size_t i) { return *tries->Modules().at(i); }
    // A video purchase of module i, watched to the end.
    void Watch(std::size_t i) {
        Module(i).PurchaseTrys(nullptr);
        // The fake video loads at once and shows for one second, so three one-second frames see it
        // through.
        Frames(3, 1.0);
    }
    HardCurrencyController* Hard(int balance) {
        auto* hard = m_Object->AddComponent<HardCurrencyController>();
        hard->Load(nullptr);
        hard->PreInit();
        // Adds the difference to whatever balance the controller starts with: from a start of 10,
        // a target of 35 adds 25.
        hard->AddValue(BigIntegerWrapper(balance - std::stoll(hard->CurrencyValue()->ToString())));
        return hard;
    }
    std::vector<Purchase> purchases;
};

TEST_F(FortuneWheelTriesTest, VideoPurchasesStepUpTheirPacketAtTheThresholds) {
    Launch(ModuleTable(5, {{0, "Ads", 0, 0, 1}, {3, "Ads", 0, 0, 2}}) + ModuleTable(6, {{0, "Tutor", 0, 0, 4}}));
    ASSERT_EQ(view.modules.size(), 2u);
    std::vector<int> spins;
    for (int i = 0; i < 5; ++i) {
        Watch(0);
        spins.push_back(purchases.back().spins);
    }
    // A step applies once the purchases already made reach its minimum. Counts 0, 1 and 2 give one
    // spin; counts 3 and 4 give two.
    EXPECT_EQ(spins, (std::vector<int>{1, 1, 1, 2, 2}));
    EXPECT_EQ(purchases.back().module, 5);
    EXPECT_EQ(purchases.back().price, "0");
    // The 0 is the module's place in the list, not its id, which is 5.
    EXPECT_EQ(data->Record().DataOfTrys->ModulesData.at(0)->AmountPurchases, 5);
    // A tutorial module buys with a video like any other.
    Watch(1);
    EXPECT_EQ(purchases.back().spins, 4);
    EXPECT_EQ(ads.Shows(), std::vector<std::string>(6, "fortune_wheel"));
    EXPECT_EQ(analytics.Of("VideoAds").size(), 6u);
    EXPECT_EQ(analytics.Of("VideoAds").back()["Source"], "fortune_wheel");
}

TEST_F(FortuneWheelTriesTest, AFailedVideoGivesAndCountsNothing) {
    Launch(ModuleTable(0, {{0, "Ads", 0, 0, 1}}));
    ads.SetOutcome(testing_support::FakeRewardedAds::Outcome::Failed);
    Watch(0);
    EXPECT_TRUE(purchases.empty());
    // The counter entry exists from launch and stays at 0, so a failed video does not bring the
    // next price step closer.
    EXPECT_EQ(data->Record().DataOfTrys->ModulesData.at(0)->AmountPurchases, 0);
}

TEST_F(FortuneWheelTriesTest, HardCurrencyPricesStepUpAndAShortBalanceLeavesTheConfirmationOpen) {
    HardCurrencyController* hard = Hard(35);
    Launch(ModuleTable(1, {{0, "Hard", 10, 15, 1}, {1, "Hard", 20, 0, 1}}));
    EXPECT_EQ(Module(0).GetPrice(), 10);
    EXPECT_EQ(Module(0).GetPriceWithoutSell(), 15);
    // This only opens the confirmation. The balance and the counter change when the confirm
    // callback runs.
    Module(0).PurchaseTrys(nullptr);
    ASSERT_EQ(view.confirmations, std::vector<std::string>{"10"});
    view.confirm();
    EXPECT_EQ(hard->CurrencyValue()->ToString(), "25");
    EXPECT_EQ(view.closedConfirmations, 1);
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].price, "10");
    // One purchase reaches the second step's minimum of 1, which costs 20 and has no former price.
    EXPECT_EQ(Module(0).GetPrice(), 20);
    EXPECT_EQ(Module(0).GetPriceWithoutSell(), 0);

    // Cancelling (not confirming) changes nothing; the next price is 20.
    Module(0).PurchaseTrys(nullptr);
    EXPECT_EQ(view.confirmations.back(), "20");
    view.confirm();
    EXPECT_EQ(hard->CurrencyValue()->ToString(), "5");
    // 5 left: the purchase fails, the confirmation stays, nothing is counted.
    Module(0).PurchaseTrys(nullptr);
    // The balance of 5 does not cover 20, so the close count stays at 2 from the two purchases
    // that went through.
    view.confirm();
    EXPECT_EQ(hard->CurrencyValue()->ToString(), "5");
    EXPECT_EQ(view.closedConfirmations, 2);
    EXPECT_EQ(purchases.size(), 2u);
    EXPECT_EQ(data->Record().DataOfTrys->ModulesData.at(0)->AmountPurchases, 2);
}

// The only step starts at one purchase, so a count of 0 matches none. The getters then fall back
// to Ads, 0 spins and price 0 and log it, which is why a table needs a step with minimum 0 to sell
// from the start.
TEST_F(FortuneWheelTriesTest, AModuleWithoutAStepForItsCountOffersNoSpins) {
    Launch(ModuleTable(0, {{1, "Hard", 10, 0, 1}}));
    EXPECT_EQ(Module(0).GetSource(), FortuneTrySource::Ads);
    EXPECT_EQ(Module(0).GetAmountTrys(), 0);
    EXPECT_EQ(Module(0).GetPrice(), 0);
    EXPECT_TRUE(m_Log.Contains("FortuneWheelModuleOfTrys >>> does not selected FortuneWheelConfigOfTry, amount purchases in data [0]"));
}

TEST_F(FortuneWheelTriesTest, TheCountersResetADayAfterTheLastResetAndTheResetIsSavedAtOnce) {
    int saves = 0;
    auto saved = data->OnForceSave().Subscribe([&] { ++saves; });
    Launch(ModuleTable(0, {{0, "Ads", 0, 0, 1}, {2, "Ads", 0, 0, 3}}));
    Watch(0);
    Watch(0);
    EXPECT_EQ(Module(0).GetAmountTrys(), 3);
    const DateTime first = data->Record().DataOfTrys->LastRestartDate->Data();
    // 23 hours: no reset yet.
    Play(23 * 3600);
    EXPECT_EQ(data->Record().DataOfTrys->ModulesData.size(), 1u);
    // Taken after the 23 hours, so that only a save made around the reset can raise the count.
    const int before = saves;
    // Together with the 23 hours this passes the 24-hour mark by a minute.
    Play(3600 + 60);
    EXPECT_TRUE(data->Record().DataOfTrys->ModulesData.empty());
    EXPECT_GT(saves, before);
    EXPECT_GE(SpanToSeconds(data->Record().DataOfTrys->LastRestartDate->Data() - first), 24 * 3600);
    // The next launch builds the modules on fresh counters.
    tries->Launch([this](int spins, int module, const BigIntegerWrapper& price) { purchases.push_back({spins, module, price.ToString()}); });
    EXPECT_EQ(Module(0).GetAmountTrys(), 1);

    // The end of an open phase clears the counters and stops the daily timer.
    Watch(0);
    tries->StopMechanic();
    EXPECT_TRUE(data->Record().DataOfTrys->ModulesData.empty());
    EXPECT_FALSE(data->Record().DataOfTrys->LastRestartDate);
    EXPECT_FALSE(tries->ResetTimer().IsRunning());
}

TEST_F(FortuneWheelTriesTest, SteppedGemPricesStartAgainTheNextDay) {
    HardCurrencyController* hard = Hard(1000);
    Launch(ModuleTable(1, {{0, "Hard", 20, 0, 1}, {2, "Hard", 40, 0, 1}, {5, "Hard", 60, 0, 1}}));
    std::vector<std::string> prices;
    for (int i = 0; i < 6; ++i) {
        Module(0).PurchaseTrys(nullptr);
        view.confirm();
        prices.push_back(purchases.back().price);
    }
    // Counts 0 and 1 cost 20, counts 2 to 4 cost 40 and count 5 costs 60: 40 + 120 + 60 = 220 in
    // all.
    EXPECT_EQ(prices, (std::vector<std::string>{"20", "20", "40", "40", "40", "60"}));
    EXPECT_EQ(hard->CurrencyValue()->ToString(), std::to_string(1000 - 220));
    Play(24 * 3600 + 60, 600);
    tries->Launch([this](int spins, int module, const BigIntegerWrapper& price) { purchases.push_back({spins, module, price.ToString()}); });
    EXPECT_EQ(Module(0).GetPrice(), 20);
}

TEST_F(FortuneWheelTriesTest, AnOverdueResetIsCaughtAtTheNextLaunch) {
    Launch(ModuleTable(0, {{0, "Ads", 0, 0, 1}, {1, "Ads", 0, 0, 2}}));
    Watch(0);
    EXPECT_EQ(Module(0).GetAmountTrys(), 2);
    // The game was away for two days: no frames ran, the clock moved on.
    m_Clock->Advance(2 * 24 * 3600);
    tries->Launch([](int, int, const BigIntegerWrapper&) {});
    EXPECT_EQ(Module(0).GetAmountTrys(), 1);
}

// Granted lists the reward ids in the order they should be shown.
struct ExtraCase {
    const char* name;
    int countBefore;
    int countAfter;
    std::vector<int> granted;
};

// A reward is due when the spin count has reached its threshold, equality included, and its id is
// not among the collected ones. Id 1 is due at 5 and id 2 at 10, so a count of 12 pays both, while
// 6 with id 1 collected pays none.
TEST_F(FortuneWheelTriesTest, ExtraRewardsFallDueAtTheirSpinCountsOncePerCycle) {
    const std::vector<ExtraCase> cases = {
        {"4 to 12 passes both thresholds, 5 first", 4, 12, {1, 2}},
        {"4 to 5 reaches the first", 4, 5, {1}},
        {"5 to 6 after the first was granted: nothing again", 5, 6, {}},
        {"a count already past a threshold still pays it", 30, 31, {1, 2}},
    };
    provider->Init(ParseWheel(SlotsTable({{1, 1, 0}}) + ExtraTable({{1, 5}, {2, 10}})));
    additional->LaunchMechanic();
    ASSERT_EQ(additional->GetModules().size(), 2u);
    for (const ExtraCase& c : cases) {
        additional->RestartData();
        data->SetAllCountOfTrys(c.countBefore);
        // True only for the 5 to 6 case, which starts with reward 1 already collected. The 30 to
        // 31 case is kept out so that both its rewards are still unpaid.
        if (c.countBefore >= 5 && c.countAfter < 30) data->GetAdditionalRewardsData()->CollectedRewardIds = {1};
        view.extras.clear();
        data->SetAllCountOfTrys(c.countAfter);
        // The count comes from the data set just above, so the check works even with 0 passed
        // here.
        additional->OnAddedTrys(0);
        EXPECT_EQ(view.extras, c.granted) << c.name;
    }
    // A new cycle pays them again.
    additional->RestartData();
    view.extras.clear();
    collectors.granted.clear();
    data->SetAllCountOfTrys(5);
    additional->OnAddedTrys(0);
    EXPECT_EQ(view.extras, std::vector<int>{1});
    EXPECT_EQ(collectors.granted, std::vector<std::string>{"currency|None|hard|extra1"});
    // The event carries the reward's id and the total spin count at which it was paid.
    EXPECT_EQ(analytics.Of("wheel_event_border").back(), (nlohmann::json{{"reward", 1}, {"roll_n", 5}}));
}

}  // namespace
