// The daily bonus's window and pop-up on the real window layer: the card grid, today's card,
// the two take buttons, and the reward fly-in that carries the reward to its counter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeRewardedAds.h"
#include "WindowTestScene.h"
#include "core/TextLocalizer.h"
#include "data/Localization/LocalizeMain.h"
#include "screens/DailyBonus/DailyBonusScreensPrefab.h"
#include "screens/DailyBonus/DailyBonusWindow.h"
#include "screens/DailyBonus/GetDailyRewardPopap.h"
#include "screens/DailyBonus/WeeklyCheck.h"
#include "screens/Fluyer/TweenFluyer.h"
#include "screens/Weekend/WeekendCaseRewardWindow.h"
#include "screens/Common/ScreenBuilder.h"
#include "world/Rewards/CurrencyReward.h"

using DailyBonusBalance::DailyBonusConfig;
using DailyBonusBalance::DailyRewardConfig;
using DailyBonusBalance::DayOfReward;
using testing_support::UiDriver;

namespace {

// Keeps each logged event as its name, a space and its "Source" value, such as "VideoAds daily
// reward". An event without a Source is kept with an empty one, so its text ends in the space.
// OpenWindow is dropped, which lets a test compare the whole list without counting window
// openings.
class Analytics final : public services::IAnalyticEvents {
public:
    void LogEvent(const std::string& name, const nlohmann::json& parameters, services::AnalyticType) override {
        if (name == "OpenWindow") return;
        events.push_back(name + " " + parameters.value("Source", std::string()));
    }
    std::vector<std::string> events;
};

// Builds one day from a zero-based index, while the window's SetDay counts from one. The amount
// goes both into the reward that is granted and into the view that is drawn, so the two agree.
// Only the "booster" type gets a duration; for other types the optional stays empty.
DailyRewardConfig Day(int index, int cells, const std::string& type = "currency", const std::string& subType = "soft", int amount = 100) {
    auto reward = std::make_shared<CurrencyReward>(Utility::Datas::BigIntegerWrapper(amount), LocationKey(), subType, std::to_string(amount));
    std::optional<std::string> time;
    if (type == "booster") time = "2h";
    return DailyRewardConfig(reward, RewardView(subType == "hard" ? "art_money1" : "icon_soft_island1", amount, "Coins", type, subType, time), cells,
                             static_cast<DayOfReward>(index));
}

// Makes one default day (100 soft) for each entry, the entry being the card's width in cells.
// Days({1, 1, 2}) gives days 0, 1 and 2, the last one two cells wide.
std::shared_ptr<DailyBonusConfig> Days(const std::vector<int>& cells) {
    std::vector<DailyRewardConfig> days;
    for (std::size_t i = 0; i < cells.size(); ++i) days.push_back(Day(static_cast<int>(i), cells[i]));
    return std::make_shared<DailyBonusConfig>(std::move(days));
}

// Holds the window and the pop-up under one root with fake ads and analytics. Neither screen is
// handed to the other here, yet a take in the window is expected to open the pop-up.
class DailyBonusScreensTest : public windows_test::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        Localization::LocalizeMain::Install();
        // The fakes are provided by address before the prefabs are built and StartUp runs, so they
        // are in place for any code that looks them up from then on.
        m_Subscriptions.push_back(Hollin::Beans::Provide<services::IRewardedAds>(&ads));
        m_Subscriptions.push_back(Hollin::Beans::Provide<services::IAnalyticEvents>(&analytics));
        // With no load or show time a video can finish in frames of zero length, which is why the
        // video test only steps Frames(2, 0.0).
        ads.SetLoadSeconds(0);
        ads.SetShowSeconds(0);
        // The counter the fly-in aims at.
        hardTarget = engine::GameObject::Create("HardCounter", Root());
        hardTarget->AddComponent<ui::RectTransform>()->SetAnchoredPosition({300, 800});
        popUp = DailyBonusScreensPrefab::BuildPopUp(Root(), nullptr);
        // The two lists run in parallel: the key at one position belongs to the target at the same
        // position. Only "hard" has a counter, so a soft reward plays without a target unless a
        // test adds one.
        popUp->fluyer->_keys = {"hard"};
        popUp->fluyer->_values = {engine::Ref<engine::GameObject>(hardTarget)};
        window = DailyBonusScreensPrefab::BuildWindow(Root());
        // The subscription is kept in a member because the handler must stay connected for the
        // whole test, and it writes to the fixture through this.
        collected = window->OnRewardCollected().Subscribe([this](int factor) { factors.push_back(factor); });
        StartUp();
    }
    void TearDown() override {
        // The localizer is set through a static call, so it is emptied here to keep this fixture's
        // texts out of tests that run later in the same process.
        TextLocalizer::Set({});
        WindowsTest::TearDown();
    }
    // The day counts from one: 3 means the card at index 2. newDay tells whether that day's reward
    // is still due. The day is set before the window is shown, and Settle lets the opening finish
    // before a test looks or clicks.
    void Open(const DailyBonusConfig& config, int day, bool newDay) {
        window->SetDay(config, day, newDay);
        window->ShowWindow();
        Settle();
    }

    testing_support::FakeRewardedAds ads;
    Analytics analytics;
    engine::GameObject* hardTarget = nullptr;
    GetDailyRewardPopap* popUp = nullptr;
    DailyBonusWindow* window = nullptr;
    std::vector<int> factors;
    engine::Subscription collected;
};

}  // namespace

// Widths 1 + 1 + 2 + 2 fill row 0 to exactly six cells. The card of four then opens row 1, and the
// last card joins it there, making five of six.
TEST_F(DailyBonusScreensTest, CardsFillRowsOfSixCellsAndALargerCardThatDoesNotFitStartsTheNextRow) {
    Open(*Days({1, 1, 2, 2, 4, 1}), 1, false);
    // An ASSERT, because the loop below indexes six cards and would read past the end of a shorter
    // list.
    ASSERT_EQ(window->Cards().size(), 6u);
    EXPECT_EQ(window->CardRows(), (std::vector<int>{0, 0, 0, 0, 1, 1}));
    // Each card hangs from its row.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(window->Cards()[i]->GetGameObject()->GetParent(), window->m_Rows[static_cast<std::size_t>(window->CardRows()[i])].Get()) << i;
}

// With day 3 due, indexes 0 and 1 are Passed, index 2 is Enable and the rest are Future. The tick
// must follow Passed alone.
TEST_F(DailyBonusScreensTest, TodaysCardIsHighlightedTheEarlierOnesTakenAndOnlyADueDayCanBeTaken) {
    auto days = Days({1, 1, 1, 1, 1, 1, 2});
    Open(*days, 3, true);
    const auto& cards = window->Cards();
    const RewardState expected[] = {RewardState::Passed, RewardState::Passed, RewardState::Enable, RewardState::Future,
                                    RewardState::Future, RewardState::Future, RewardState::Future};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cards[i]->State(), expected[i]);
        EXPECT_EQ(cards[i]->check->ActiveSelf(), expected[i] == RewardState::Passed);
        EXPECT_EQ(cards[i]->DayNumber(), "DAY " + std::to_string(i + 1));
    }
    EXPECT_EQ(cards[2]->back->sprite, "daily_card_enable");
    EXPECT_EQ(cards[0]->back->sprite, "daily_card_passed");
    // The seventh card is Future like the fourth, but it is the one card here that is two cells
    // wide, and it shows the rare back instead.
    EXPECT_EQ(cards[6]->back->sprite, "daily_card_rare");
    EXPECT_TRUE(window->m_GetReward->interactable);
    EXPECT_TRUE(window->m_GetRewardAds->interactable);
    window->Close();
    Settle();
    // The same config is opened again on day 4 with nothing due. Both take buttons are then off,
    // and today's card at index 3 stays Future instead of turning Enable.
    Open(*days, 4, false);
    EXPECT_FALSE(window->m_GetReward->interactable);
    EXPECT_FALSE(window->m_GetRewardAds->interactable);
    EXPECT_EQ(window->Cards()[3]->State(), RewardState::Future);
}

// A hard amount moves to the sub counter and the main counter is hidden, so the number is not
// shown twice. Booster and soft cards keep the main amount, and only the booster shows a time.
TEST_F(DailyBonusScreensTest, ACardShowsAHardAmountOnItsSubCounterAndABoosterWithItsTime) {
    std::vector<DailyRewardConfig> list{Day(0, 1, "currency", "hard", 25), Day(1, 1, "booster", "x2", 3), Day(2, 1)};
    // The config is a temporary that is gone after this statement, so the cards read below cannot
    // depend on the caller keeping it alive.
    Open(DailyBonusConfig(std::move(list)), 1, false);
    DailyBonusCard* hard = window->Cards()[0].Get();
    EXPECT_TRUE(hard->m_SubCounter->ActiveSelf());
    EXPECT_FALSE(hard->m_CounterAmout->ActiveSelf());
    EXPECT_EQ(hard->m_SubAmount->GetText(), "x25");
    DailyBonusCard* booster = window->Cards()[1].Get();
    EXPECT_TRUE(booster->m_Time->ActiveSelf());
    EXPECT_EQ(booster->m_TimeText->GetText(), "2h");
    EXPECT_EQ(booster->m_Amount->GetText(), "x3");
    DailyBonusCard* soft = window->Cards()[2].Get();
    EXPECT_FALSE(soft->m_Time->ActiveSelf());
    EXPECT_EQ(soft->m_Amount->GetText(), "x100");
}

TEST_F(DailyBonusScreensTest, TakingClosesTheWindowShowsTheFlyInAndReportsFactorOne) {
    std::vector<DailyRewardConfig> list{Day(0, 1, "currency", "hard", 10), Day(1, 1)};
    Open(DailyBonusConfig(std::move(list)), 1, true);
    ASSERT_TRUE(UiDriver::Click(window->m_GetReward.Get()));
    // One frame of zero length: the factor, the sound and the disabled button must come at once
    // with the press, not after the window's closing animation.
    Frames(1, 0.0);
    EXPECT_EQ(factors, (std::vector<int>{1}));
    EXPECT_TRUE(std::find(m_Sounds.Played().begin(), m_Sounds.Played().end(), services::SoundType::daily_collection) != m_Sounds.Played().end());
    EXPECT_FALSE(window->m_GetReward->interactable);
    Settle();
    EXPECT_FALSE(window->IsOpen());
    EXPECT_TRUE(popUp->IsOpen());
    // Settle may stop at different points of the fly-in, so either a held lock or a visible flyer
    // counts as proof that it is under way.
    EXPECT_TRUE(popUp->LockExit() || popUp->fluyer->GetGameObject()->ActiveSelf());
    // A plain take logs nothing; only the video take has an event.
    EXPECT_TRUE(analytics.events.empty());
    // The fly-in ends at the counter and the pop-up closes itself.
    Seconds(6);
    EXPECT_FALSE(popUp->IsOpen());
    EXPECT_FALSE(popUp->fluyer->GetGameObject()->ActiveSelf());
    // Still a single 1 after the flight: landing at the counter does not report the reward a
    // second time.
    EXPECT_EQ(factors, (std::vector<int>{1}));
}

TEST_F(DailyBonusScreensTest, TheVideoButtonReportsFactorTwoAndTheVideoEventAndAFailedVideoChangesNothing) {
    auto days = Days({1, 1});
    Open(*days, 1, true);
    ads.SetOutcome(testing_support::FakeRewardedAds::Outcome::Failed);
    ASSERT_TRUE(UiDriver::Click(window->m_GetRewardAds.Get()));
    Frames(2, 0.0);
    // After the failed video there is no factor and no event, and the button stays on in an open
    // window, so the same button can be pressed again below.
    EXPECT_TRUE(factors.empty());
    EXPECT_TRUE(window->m_GetRewardAds->interactable);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_TRUE(analytics.events.empty());

    ads.SetOutcome(testing_support::FakeRewardedAds::Outcome::Rewarded);
    ASSERT_TRUE(UiDriver::Click(window->m_GetRewardAds.Get()));
    Frames(2, 0.0);
    EXPECT_EQ(factors, (std::vector<int>{2}));
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"VideoAds daily reward"}));
    // Both attempts reached the ads service, the failed one included, while the analytics list
    // above holds only the rewarded one.
    EXPECT_EQ(ads.Shows(), (std::vector<std::string>{"daily reward", "daily reward"}));
}

// "soft" is not among the fixture's keys, so there is nowhere to fly. The end must still come,
// between 0.4 and 0.6 seconds, because a listener waiting for it would otherwise wait forever.
TEST_F(DailyBonusScreensTest, AFlyInWithoutATargetOnlyWaitsAndEndsOnce) {
    TweenFluyer* flyer = popUp->fluyer.Get();
    int ends = 0;
    auto end = flyer->OnEndTween.Subscribe([&] { ++ends; });
    flyer->GetGameObject()->SetActive(true);
    flyer->PlayReward("icon_soft_island1", {}, "currency", "soft", "Daily bonus!");
    Seconds(0.4);
    EXPECT_EQ(ends, 0);
    Seconds(0.2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(flyer->GetGameObject()->ActiveSelf());
    // Five more seconds would reveal a leftover tween raising the end again.
    Seconds(5);
    EXPECT_EQ(ends, 1);
}

TEST_F(DailyBonusScreensTest, AHardRewardFliesToItsCounterAndASecondPlayKillsTheFirst) {
    TweenFluyer* flyer = popUp->fluyer.Get();
    int ends = 0, closes = 0;
    std::vector<bool> locks;
    auto end = flyer->OnEndTween.Subscribe([&] { ++ends; });
    auto close = flyer->OnCloseWindow.Subscribe([&] { ++closes; });
    auto lock = flyer->OnLockExitChange.Subscribe([&](bool value) { locks.push_back(value); });
    flyer->PlayReward("art_money1", {}, "currency", "hard", "Daily bonus!");
    Seconds(0.3);
    // The lock is raised exactly once in the first 0.3 seconds, before the second play starts.
    EXPECT_EQ(locks, (std::vector<bool>{true}));
    EXPECT_TRUE(flyer->title->GetGameObject()->ActiveSelf());
    // Played again half way: the first play's end never comes.
    flyer->PlayReward("art_money1", {}, "currency", "hard", "Daily bonus!");
    Seconds(6);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(closes, 1);
    // Only the last value is checked, as the restart may add changes of its own in between. What
    // matters is that the exit is free at the end.
    EXPECT_FALSE(locks.back());
    const engine::Vector3 landed = flyer->GetGameObject()->GetPosition();
    const engine::Vector3 target = hardTarget->GetPosition();
    EXPECT_NEAR(landed.x, target.x, 1);
    EXPECT_NEAR(landed.y, target.y, 1);
    EXPECT_NEAR(flyer->GetGameObject()->localScale.x, 0.4f, 0.01f);
}

TEST_F(DailyBonusScreensTest, TheRouletteRewardHoldsTheLockToTheEndAndABoosterCardsPictureComesBackToItsPlace) {
    TweenFluyer* flyer = popUp->fluyer.Get();
    // The key and its target are added together to keep the parallel lists the same length. The
    // booster shares the hard counter as its target.
    flyer->_keys.push_back("booster");
    flyer->_values.emplace_back(hardTarget);
    std::vector<bool> locks;
    int ends = 0;
    auto lock = flyer->OnLockExitChange.Subscribe([&](bool value) { locks.push_back(value); });
    auto end = flyer->OnEndTween.Subscribe([&] { ++ends; });
    flyer->PlayRouletteReward("booster_x2", {});
    Seconds(1);
    // Still locked after one second. By six seconds exactly one release has followed, so the lock
    // does not flicker during the flight.
    EXPECT_EQ(locks, (std::vector<bool>{true}));
    EXPECT_EQ(flyer->title->GetText(), "Reward received!");
    Seconds(5);
    EXPECT_EQ(locks, (std::vector<bool>{true, false}));
    EXPECT_EQ(ends, 1);

    // Read once the roulette flight is over and the picture is at rest, so it serves as the place
    // the picture must return to.
    const engine::Vector3 iconAt = flyer->icon->GetGameObject()->localPosition;
    flyer->PlayBoosterReward("booster_x2", {}, false);
    Seconds(3.2);
    EXPECT_NE(flyer->icon->GetGameObject()->localPosition.y, iconAt.y) << "the picture flies, not the flyer";
    Seconds(3);
    // The count carries over: one end from the roulette reward and one from the booster. The
    // picture must be back at its place and full size, or the next reward shown would start
    // displaced.
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(flyer->icon->GetGameObject()->localPosition.y, iconAt.y);
    EXPECT_FLOAT_EQ(flyer->icon->GetGameObject()->localScale.x, 1.0f);
}

namespace {

// Wires the panel by hand on the plain engine fixture, without the window layer. Init runs only
// after the parts are assigned, and the root is then switched off, so Show has to switch it on.
class WeekendCaseRewardTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        using namespace ScreenBuilder;
        engine::GameObject* root = Node("WeekendCaseRewardWindow", nullptr, {600, 600});
        panel = root->AddComponent<WeekendCaseRewardWindow>();
        panel->m_Background = Picture("Background", root, "white", {600, 600});
        panel->m_Scalable = Node("Scalable", root, {400, 400});
        panel->m_Image = Picture("Image", panel->m_Scalable.Get(), "", {200, 200});
        panel->m_Description = Label("Description", panel->m_Scalable.Get(), {300, 60}, {0, -150}, 30);
        panel->m_Button = ImageButton("Button", panel->m_Scalable.Get(), "button_green", {200, 80}, {0, -100});
        panel->Init();
        root->SetActive(false);
    }
    WeekendCaseRewardWindow* panel = nullptr;
};

}  // namespace

// The booster has both an amount of 3 and a duration, and the duration wins. The second SetReward
// on the same panel must replace the text and picture left by the first.
TEST_F(WeekendCaseRewardTest, ABoosterShowsItsDurationAndAnyOtherRewardItsAmount) {
    panel->SetReward(RewardView("booster_x2", 3, "", "booster", "x2", std::string("2h")), nullptr, nullptr);
    EXPECT_EQ(panel->m_Description->GetText(), "2h");
    EXPECT_EQ(panel->m_Image->sprite, "booster_x2");
    panel->SetReward(RewardView("icon_soft_island1", 250, "", "currency", "soft"), nullptr, nullptr);
    EXPECT_EQ(panel->m_Description->GetText(), "250");
}

TEST_F(WeekendCaseRewardTest, PressingWhileItScalesInGrantsOnceAndTheCloseReplacesTheShow) {
    auto reward = std::make_shared<CurrencyReward>(Utility::Datas::BigIntegerWrapper(5), LocationKey(), "soft", "5");
    int granted = 0;
    panel->SetReward(RewardView("icon_soft_island1", 5, "", "currency", "soft"), reward, [&](const std::shared_ptr<IReward>& given) {
        // The callback receives the very reward object given to SetReward, not an equal copy.
        EXPECT_EQ(given, reward);
        ++granted;
    });
    panel->Show();
    Seconds(0.1);
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
    // At 0.1 seconds the scale is strictly between 0 and 1, which proves the presses below land in
    // the middle of the show animation.
    EXPECT_GT(panel->m_Scalable->localScale.x, 0.0f);
    EXPECT_LT(panel->m_Scalable->localScale.x, 1.0f);
    panel->OnClick();
    // The second press comes while the panel is already closing and must not grant again.
    panel->OnClick();
    EXPECT_EQ(granted, 1);
    Seconds(0.3);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    // Had the show animation kept running beside the close, the scale could have ended near 1
    // instead of 0.
    EXPECT_NEAR(panel->m_Scalable->localScale.x, 0.0f, 0.001f);
}

TEST_F(WeekendCaseRewardTest, WithoutACallbackItClosesGrantingNothing) {
    panel->SetReward(RewardView("icon_soft_island1", 5, "", "currency", "soft"), nullptr, nullptr);
    panel->Show();
    Seconds(0.3);
    EXPECT_NEAR(panel->m_Background->color.a, 0.5f, 0.01f);
    // Goes through the button's event instead of calling OnClick, so the button's wiring is
    // covered too, along with the empty callback.
    panel->m_Button->onClick.Invoke();
    Seconds(0.3);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
}

TEST_F(WeekendCaseRewardTest, AWeeklyDayCellShowsItsNumberWithoutTheTickUntilPassed) {
    using namespace ScreenBuilder;
    engine::GameObject* cell = Node("WeeklyCheck", nullptr, {100, 100});
    auto* day = cell->AddComponent<WeeklyCheck>();
    day->icon = Picture("Icon", cell, "", {80, 80});
    day->day_lbl = Label("Day", cell, {80, 30}, {0, -40}, 24);
    day->check = Picture("Check", cell, "cards_check", {40, 40})->GetGameObject();
    // The tick was built without being switched off, so SetDay itself has to hide it.
    day->SetDay(3, "daily_card_future");
    EXPECT_EQ(day->day_lbl->GetText(), "3");
    EXPECT_FALSE(day->check->ActiveSelf());
    EXPECT_EQ(day->icon->sprite, "daily_card_future");
    day->SetPassed("daily_card_passed");
    EXPECT_TRUE(day->check->ActiveSelf());
    EXPECT_EQ(day->icon->sprite, "daily_card_passed");
}
