// The plain jackpot's payout, the collection through the video router, the window settings of
// a reward and the timings read from the constants.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "JackpotTestSupport.h"
#include "ads/NoAds/IRewardAdsViewer.h"
#include "data/ConstantsBalance/IConstantsConfig.h"
#include "events/Jackpot/JackpotConfigConfigurator.h"
#include "events/Jackpot/JackpotRewardCollector.h"
#include "events/Jackpot/JackpotRewardHolder.h"
#include "events/Jackpot/Views/JackpotWindowConfigurator.h"
#include "world/Locations/ICurrencySprites.h"
#include "world/Rewards/IRewardCollectorsContainer.h"

namespace jackpot_rewards_tests_file {

using namespace jackpot_test;
using Utility::Datas::BigIntegerWrapper;

class JackpotRewardsTest : public testing_support::EngineTest {};

TEST_F(JackpotRewardsTest, PaysTheLocationsIncomeForItsSecondsWithAFloorOnTheFirstMineOnly) {
    struct Case {
        LocationKey location;
        long perSecond;
        long expected;
    };
    // Income times 300 seconds: 1000 gives 300000. On the first island's first location 100 would
    // give 30000 and is raised to 60000, as is an income of 0, while the same 100 on another
    // location or island stays at 30000.
    const Case cases[] = {
        {{Island::Island1, Location::Location1}, 1000, 300000},
        {{Island::Island1, Location::Location1}, 100, 60000},
        {{Island::Island1, Location::Location1}, 0, 60000},
        {{Island::Island1, Location::Location2}, 100, 30000},
        {{Island::Island2, Location::Location1}, 100, 30000},
    };
    for (const Case& c : cases) {
        FakeIncome income;
        income.perSecond = c.perSecond;
        FakeLocation location;
        location.key = c.location;
        auto config = std::make_shared<TestConfig>();
        Jackpot::JackpotRewardHolder holder(config, {&income, &location});
        // The holder returns the general IReward, and the amount and currency are readable on
        // CurrencyReward only. A reward of another kind gives null here and ends the test.
        auto reward = std::dynamic_pointer_cast<CurrencyReward>(holder.GetReward());
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->RewardValue(), BigIntegerWrapper(c.expected)) << c.perSecond << " on " << ToString(c.location.island);
        EXPECT_EQ(reward->CurrencyKey(), "soft");
        EXPECT_EQ(reward->Location(), c.location);
        // The seconds asked for come from the config's passive income time, which is 300 by
        // default.
        EXPECT_FLOAT_EQ(income.askedSeconds, 300.0f);
    }
}

TEST_F(JackpotRewardsTest, AResetFollowsTheIncomeOfTheMoment) {
    FakeIncome income;
    income.perSecond = 1000;
    FakeLocation location;
    // Not the first mine, so the floor has no part in it: 60 seconds at 1000 happen to equal that
    // floor of 60000.
    location.key = {Island::Island2, Location::Location1};
    auto config = std::make_shared<TestConfig>();
    config->passiveIncome = 60;
    Jackpot::JackpotRewardHolder holder(config, {&income, &location});
    auto first = std::dynamic_pointer_cast<CurrencyReward>(holder.GetReward());
    income.perSecond = 5000;
    // The income has risen, but the reward already drawn keeps its 60000. A player is paid what
    // was offered, not what the income has become since.
    EXPECT_EQ(std::dynamic_pointer_cast<CurrencyReward>(holder.GetReward())->RewardValue(), BigIntegerWrapper(60000));
    // The reset draws again at the present income: 60 seconds at 5000 make 300000.
    holder.ResetReward();
    EXPECT_EQ(std::dynamic_pointer_cast<CurrencyReward>(holder.GetReward())->RewardValue(), BigIntegerWrapper(300000));
}

// Stands in for the video: it notes who asked and keeps the callback, so the test decides when the
// video ends and how. One callback is held at a time, and a second request replaces the first.
struct FakeRouter final : IRewardAdsViewer {
    std::vector<std::string> sources;
    std::function<void(bool)> pending;
    void ShowRewardedAd(std::function<void(bool)> callback, const std::string& source, std::function<void()>) override {
        sources.push_back(source);
        pending = std::move(callback);
    }
};

// Records the address of what is granted and owns nothing, so a test should compare these pointers
// rather than read through them.
struct FakeCollectors final : IRewardCollectorsContainer {
    std::vector<const IReward*> granted;
    bool CollectReward(const IReward* reward) override {
        granted.push_back(reward);
        return true;
    }
};

TEST_F(JackpotRewardsTest, AWatchedVideoGrantsTheRewardOfferedAtTheClaimOnceAndAFailedOneNothing) {
    auto holder = std::make_shared<CountingHolder>();
    FakeRouter router;
    FakeCollectors collectors;
    Jackpot::JackpotRewardCollector collector(holder, &router, &collectors);
    std::vector<bool> answers;
    // Taken as a bare address for the comparison below. ResetReward builds the new reward before
    // it lets go of the old one, so the two addresses differ and cannot be confused.
    const IReward* offered = holder->GetReward().get();
    collector.CollectReward([&](bool success) { answers.push_back(success); });
    // One request went to the router, under the source name "Jackpot".
    ASSERT_EQ(router.sources, std::vector<std::string>{"Jackpot"});
    // The cycle restarted while the video played and drew a new reward.
    holder->ResetReward();
    // The claim has to hold on to its own reward. If the collector asked the holder again at this
    // point, it would grant the new one.
    router.pending(true);
    ASSERT_EQ(collectors.granted.size(), 1u);
    EXPECT_EQ(collectors.granted[0], offered);
    EXPECT_EQ(answers, std::vector<bool>{true});

    collector.CollectReward([&](bool success) { answers.push_back(success); });
    // A failed video still answers the caller, with false, so that the mechanic can go on, but the
    // list of grants does not grow.
    router.pending(false);
    EXPECT_EQ(collectors.granted.size(), 1u);
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

struct FakeSprites final : ICurrencySprites {
    std::string GetSpriteCurrency(Island island) const override { return "coin_" + ToString(island); }
};

TEST_F(JackpotRewardsTest, SoftCurrencyReadsShortWithItsIslandsCoinAndFliesOtherRewardsDoNot) {
    FakeSprites sprites;
    Jackpot::JackpotWindowConfigurator configurator(&sprites);
    int flights = 0;
    // A location on the second island, so that the coin is seen to follow the reward and not a
    // default island.
    CurrencyReward soft(BigIntegerWrapper(1500000), {Island::Island2, Location::Location1}, "soft", "");
    Jackpot::WindowSettings settings = configurator.Configure(&soft, [&] { ++flights; }, nullptr, nullptr);
    EXPECT_EQ(settings.Reward, BigIntegerWrapper(1500000).ToShortValue());
    EXPECT_EQ(settings.Icon, "coin_" + ToString(Island::Island2));
    // Checked before the call, because an empty std::function throws when it is called.
    ASSERT_TRUE(settings.RewardAnimation);
    settings.RewardAnimation();
    EXPECT_EQ(flights, 1);

    // Any key other than "soft" would serve: this reward gets no flight of coins, and the log
    // names its type as wrong.
    CurrencyReward hard(BigIntegerWrapper(5), {}, "hard", "5");
    settings = configurator.Configure(&hard, [&] { ++flights; }, nullptr, nullptr);
    EXPECT_FALSE(settings.RewardAnimation);
    EXPECT_TRUE(m_Log.Contains("Wrong reward CurrencyReward"));
}

// A table of constants held as text. A missing name gives the caller's fallback, which is how the
// test below sees the defaults, and a name that is present is converted by the getter that asks
// for it.
struct Constants final : ConstantsBalance::IConstantsConfig {
    std::map<std::string, std::string> values;

protected:
    bool GetBool(const std::string& name, bool fallback) const override {
        auto it = values.find(name);
        // Only the exact text "TRUE" reads as true. Any other text under the name is false, even
        // where the fallback is true.
        return it == values.end() ? fallback : it->second == "TRUE";
    }
    int GetInt(const std::string& name, int fallback) const override {
        auto it = values.find(name);
        // std::stoi throws on text that does not begin with a number, so a test that sets an
        // integer constant has to give it digits.
        return it == values.end() ? fallback : std::stoi(it->second);
    }
    float GetFloat(const std::string& name, float fallback) const override {
        auto it = values.find(name);
        return it == values.end() ? fallback : std::stof(it->second);
    }
    std::string GetString(const std::string& name, const std::string& fallback) const override {
        auto it = values.find(name);
        return it == values.end() ? fallback : it->second;
    }
};

TEST_F(JackpotRewardsTest, TheTimingsComeFromTheConstantsWithTheirDefaults) {
    // No values at all, so what the config reports below are the fallbacks passed in by the
    // configurator.
    auto empty = std::make_shared<Constants>();
    auto config = Jackpot::JackpotConfigConfigurator(empty, {}).GetConfig();
    EXPECT_EQ(config->TimeToStart().m_BottomBound, 300);
    EXPECT_EQ(config->TimeToStart().m_TopBound, 600);
    EXPECT_EQ(config->TimeWait().m_BottomBound, 300);
    EXPECT_EQ(config->TimeWait().m_TopBound, 300);
    EXPECT_EQ(config->TimePassiveIncome(), 300);
    // Compared through the same parser, so the test depends on the moment meant and not on how
    // DateTime stores it.
    EXPECT_EQ(config->RobPartyStart(), *Jackpot::JackpotConfigConfigurator::ParseRobPartyStart("25.04.2023 12:00"));
    EXPECT_FLOAT_EQ(config->RobPartyDuration(), 300);
    EXPECT_TRUE(config->RobPartyRepeat());
    EXPECT_FLOAT_EQ(config->RobPartyRepeatTime(), 300);

    auto set = std::make_shared<Constants>();
    // Values that differ from the defaults, so none of the checks below can pass on a fallback.
    // FALSE matters most here, since the default for repeating is true.
    set->values = {{"JackpotWaitingTimeMinToStart", "10"}, {"JackpotWaitingTimeMaxToStart", "20"}, {"JackpotTimePassiveIncome", "600"},
                   {"robparty_start", "01.12.2026 18:30"}, {"robparty_repeat", "FALSE"}, {"robparty_duration", "60"}};
    config = Jackpot::JackpotConfigConfigurator(set, {}).GetConfig();
    EXPECT_EQ(config->TimeToStart().m_BottomBound, 10);
    EXPECT_EQ(config->TimeToStart().m_TopBound, 20);
    EXPECT_EQ(config->TimePassiveIncome(), 600);
    EXPECT_EQ(config->RobPartyStart(), *Jackpot::JackpotConfigConfigurator::ParseRobPartyStart("01.12.2026 18:30"));
    EXPECT_FALSE(config->RobPartyRepeat());
    EXPECT_FLOAT_EQ(config->RobPartyDuration(), 60);
}

TEST_F(JackpotRewardsTest, ARobPartyStartOfAnotherFormIsRefusedAndTheDefaultTaken) {
    // The form is strict: two-digit day and month, a four-digit year, hours and minutes. Refused
    // are added seconds, the year first, a one-digit month, a day that February lacks and the hour
    // 24.
    for (const char* text : {"25.04.2023 12:00:00", "2023-04-25 12:00", "25.4.2023 12:00", "31.02.2023 12:00", "25.04.2023 24:00", ""})
        EXPECT_FALSE(Jackpot::JackpotConfigConfigurator::ParseRobPartyStart(text)) << text;
    auto set = std::make_shared<Constants>();
    // A constant that is present but unreadable is treated like a missing one, except that the log
    // quotes the name and the text, so a mistyped table can be found.
    set->values = {{"robparty_start", "tomorrow"}};
    auto config = Jackpot::JackpotConfigConfigurator(set, {}).GetConfig();
    EXPECT_EQ(config->RobPartyStart(), *Jackpot::JackpotConfigConfigurator::ParseRobPartyStart("25.04.2023 12:00"));
    EXPECT_TRUE(m_Log.Contains("robparty_start \"tomorrow\""));
}

}  // namespace
