/*
 * Turns reward configs into rewards and those into views, then checks the icon, amount and text a
 * player would see. The fixture tests go through the wired configurators and view container,
 * flattening a view into one line for comparison. They also cover the fallbacks for rewards
 * without a view configurator, unknown currency keys, null input and a container used before its
 * initialisation. The combiner is tested alone, since it works on plain views.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardsTestSupport.h"
#include "world/Rewards/ChestReward.h"
#include "world/Rewards/Views/RewardViewCombiner.h"

namespace reward_views_tests_file {

using namespace rewards_test;

class RewardViewsTest : public RewardsTest {
protected:
    // Takes a config through both steps, reward first and view second. A config that yields no
    // reward fails the test here and returns nullopt, so the null pointer is never dereferenced.
    std::optional<RewardView> View(RewardConfig config) {
        auto reward = configurators->ConfigureReward(config);
        EXPECT_NE(reward, nullptr) << config.Describe();
        return reward ? views->Configure(*reward) : std::nullopt;
    }
};

// Gives "none" when there is no view at all, which differs from a view with empty fields: that one
// reads " | 0 |  |  | ".
std::string Line(const std::optional<RewardView>& view) {
    if (!view) return "none";
    return view->RewardIcon() + " | " + view->Value().ToString() + " | " + view->Description() + " | " + view->RewardType() + " | " +
           view->RewardSubType();
}

TEST_F(RewardViewsTest, CurrencyAndGemRewardsShowTheirIconAmountAndText) {
    // The two adjacent literals join into one string, leaving nothing between the separators: a
    // soft currency view has an empty description.
    EXPECT_EQ(Line(View({"currency", "Island2", "soft", "1500"})), "icon_soft_Island2 | 1500 | " " | currency | soft");
    EXPECT_EQ(Line(View({"gems", "", "2", "40"})), "Icons/Currency/Continent/YellowGems | 40 | Yellow gems | gems | 2");
    // The expected description starts with a space before the gem name, hence two spaces after the
    // last separator.
    EXPECT_EQ(Line(View({"currency", "Continent2", "continentCurrency", "8"})), "Icons/Currency/Continent/PurpleGems | 8 |  " +
                                                                                gems->GetName(ContinentCurrencyType::PurpleGems) + " | currency | continentCurrency");
    // Event money is shown with the running event's coin and its kind is its key.
    EXPECT_EQ(Line(View({"currency", "None", "event", "75"})), "event_coin_3 | 75 |  | event | event");
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
}

TEST_F(RewardViewsTest, DailyBonusHardIconsGrowWithTheAmount) {
    // The pair 44 and 45 pins the border between the first two icons; 100 is already on the third.
    const std::pair<const char*, const char*> cases[] = {
        {"19", "art_money1"}, {"20", "art_money1"}, {"44", "art_money1"}, {"45", "art_money2"}, {"100", "art_money3"}};
    for (auto [amount, icon] : cases) {
        auto view = View({"currency", "None", "hard", amount});
        ASSERT_TRUE(view);
        EXPECT_EQ(view->RewardIcon(), std::string("Icons/Reward/") + icon) << amount;
        EXPECT_EQ(view->Amount(), std::stoi(amount));
        EXPECT_EQ(view->Description(), "Cash");
    }
    // An amount past an int is still a whole number, past every border.
    EXPECT_EQ(HardCurrencyRewardViewReceiverDailyBonus::IconName(CurrencyReward(BigIntegerWrapper::Parse("4294967346"), {}, "hard", "4294967346")),
              "art_money3");
    // Has to stand before the next call, which logs this very message.
    EXPECT_FALSE(m_Log.Contains("reward.Amount not int"));
    // The text "5e0" is not accepted as a whole number although the reward's value is 5, so the
    // smallest icon is used and the error logged.
    EXPECT_EQ(HardCurrencyRewardViewReceiverDailyBonus::IconName(CurrencyReward(BigIntegerWrapper(5), {}, "hard", "5e0")), "art_money1");
    EXPECT_TRUE(m_Log.Contains("HardCurrencyRewardViewReceiverDailyBonus >> reward.Amount not int"));
}

TEST_F(RewardViewsTest, AHugeSoftRewardKeepsEveryDigitAndItsIntAmountSaturates) {
    auto view = View({"currency", "None", "soft", "250000000000000"});
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Value().ToString(), "250000000000000");
    EXPECT_EQ(view->Value().ToShortValue(), "250T");
    // The value does not fit an int, so Amount stops at the largest 32-bit number instead of
    // wrapping.
    EXPECT_EQ(view->Amount(), 2147483647);
}

TEST_F(RewardViewsTest, RewardsWithoutAViewConfiguratorGiveNoViewButKeepTheirPlace) {
    std::vector<std::shared_ptr<IReward>> rewards{configurators->ConfigureReward(RewardConfig("currency", "None", "hard", "5")),
                                                  std::make_shared<ChestReward>(3, 2),
                                                  configurators->ConfigureReward(RewardConfig("gems", "", "0", "5"))};
    auto list = views->Configure(&rewards);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    // The chest in the middle leaves an empty slot, so an index in the result still matches the
    // index in the rewards.
    EXPECT_TRUE((*list)[0] && (*list)[2]);
    EXPECT_FALSE((*list)[1]);
    EXPECT_TRUE(m_Log.Contains("Rewards >> map of IRewardViewConfigurator doesn't contain configurator with type [ChestReward]"));
    // The casts choose between the list and the single reward overload, which a bare nullptr could
    // not do.
    EXPECT_FALSE(views->Configure(static_cast<const std::vector<std::shared_ptr<IReward>>*>(nullptr)));
    EXPECT_FALSE(views->Configure(static_cast<const IReward*>(nullptr)));

    m_Log.Clear();
    auto unknownKey = CurrencyReward(BigIntegerWrapper(5), {}, "research", "5");
    // The reward type has a configurator but the key "research" does not resolve, so an empty view
    // comes back, not a missing one.
    EXPECT_EQ(Line(views->Configure(unknownKey)), " | 0 |  |  | ");
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"Rewards >> Dictionary doesn't contain key [research]"}));
}

TEST_F(RewardViewsTest, AContainerAskedBeforeItsStageBuildsItsMapFirst) {
    // The daily bonus table is read before the views' stage comes.
    auto* early = engine::GameObject::Create("EarlyViews")->AddComponent<RewardViewConfiguratorsContainer>();
    auto* gemViews = engine::GameObject::Create("GemViews")->AddComponent<GemsRewardViewConfigurator>();
    auto context = world_tests::Wire({map, gems, early, gemViews});
    // Drops what the wiring logged, so the final check judges only the late map building.
    m_Log.Clear();
    auto reward = configurators->ConfigureReward(RewardConfig("gems", "", "2", "40"));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(Line(early->Configure(reward.get())), "Icons/Currency/Continent/YellowGems | 40 | Yellow gems | gems | 2");
    EXPECT_TRUE(m_Log.Errors().empty()) << m_Log.Errors().front();
}

// The icon alone is the key: "A" gives 100 + 50 = 150, and the two views with an empty icon merge
// into 3 despite their different subtypes.
TEST(RewardViewCombinerTest, ViewsOfOneIconAreAddedUpInOrderOfFirstAppearance) {
    std::vector<RewardView> views{RewardView("A", 100, "", "currency", "soft"), RewardView("B", 5, "", "currency", "hard"),
                                  RewardView("A", 50, "", "currency", "soft"), RewardView("", 1, "", "shop", "x2All"),
                                  RewardView("", 2, "", "shop", "NoAds")};
    auto combined = RewardViewCombiner().Combine(&views);
    ASSERT_EQ(combined.size(), 3u);
    EXPECT_EQ(combined[0].Amount(), 150);
    EXPECT_EQ(combined[1].Amount(), 5);
    EXPECT_EQ(combined[2].Amount(), 3);
    // The input views are left as they were; the sums are made in copies.
    EXPECT_EQ(views[0].Amount(), 100);
    EXPECT_TRUE(RewardViewCombiner().Combine(nullptr).empty());
}

}  // namespace
