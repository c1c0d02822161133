/*
 * Checks how money earned while the player is away gets offered, multiplied by a video and paid
 * into the wallet, and how a second window does the same for other locations at once. Location and
 * currency controllers run together with the windows, while income, research, ads, boosts, the
 * confirmation and analytics are fakes held by the fixture. A test moves the clock by hand, taps a
 * button and compares wallet balances from before and after. The second fixture extends the first
 * by opening three more locations, so its tests start from four open ones on three islands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocationsTestSupport.h"
#include "WindowTestScene.h"
#include "core/TextLocalizer.h"
#include "data/Localization/LocalizeMain.h"
#include "FakeRewardedAds.h"
#include "screens/Common/ScreenBuilder.h"
#include "ads/AdsBonus/IAdsBonusViews.h"
#include "production/Interfaces/IAdsBonusSpeedUp.h"
#include "platform/services/IAnalyticEvents.h"
#include "production/Interfaces/IResearchPassiveIncome.h"
#include "screens/CollectMoney/CollectMoneyScreensPrefab.h"

namespace collect_money_screens_tests_file {

using locations_tests::FakeProductionMaster;
using testing_support::UiDriver;
using Utility::Datas::BigIntegerWrapper;

// The player stands at kFirst. kSecond shares that island and so its wallet, kOtherIsland pays
// into a different one, and kThirdIsland is opened but left out of the lists given to the instant
// window.
constexpr LocationKey kFirst{Island::Island1, Location::Location1};
constexpr LocationKey kSecond{Island::Island1, Location::Location2};
constexpr LocationKey kOtherIsland{Island::Island2, Location::Location1};
constexpr LocationKey kThirdIsland{Island::Island3, Location::Location1};

class Research final : public IResearchPassiveIncome {
public:
    float GetPassiveIncomeBonus() const override { return bonus; }
    // A video multiplies by twice this value: 1 gives x2 and 1.5 gives x3. Tests change it in
    // mid-run, and the windows see the new value through the registered fake.
    float bonus = 1;
};

class Boosts final : public IAdsBonusSpeedUp {
public:
    // The key is ignored, so a single number answers for whichever location a row asks about.
    float GetLocationTimeLeft(const LocationKey&) const override { return left; }
    void SpeedUpAll() override {
        ++speedUps;
        // Four hours in seconds: from 0 this gives 14400, which a row shows as "4h".
        left += 4 * 3600;
    }
    float left = 0;
    int speedUps = 0;
};

// The boost confirmation: what it was asked to confirm.
class BoostConfirmation final : public IAdsFinalWindow {
public:
    void ShowForLocation(const std::string& location_name) override { shown.push_back(location_name); }
    std::vector<std::string> shown;
};

class Analytics final : public services::IAnalyticEvents {
public:
    // The window manager reports every window that opens; only the windows' own events count here.
    void LogEvent(const std::string& name, const nlohmann::json& parameters, services::AnalyticType) override {
        if (name == "OpenWindow") return;
        // Name and source are joined by a space, as in "VideoAds CollectMoneyWindow". An event
        // without a Source keeps the trailing space, and parameters must be a JSON object, since
        // value() throws on other types.
        events.push_back(name + " " + parameters.value("Source", std::string()));
    }
    std::vector<std::string> events;
};

class CollectMoneyScreensTest : public windows_test::WindowsTest {
protected:
    // The order matters: fakes are registered first, then controllers and windows are built, then
    // Wire connects them, and the controllers start up last. A new dependency of a window has to
    // be registered before the Wire call.
    void SetUp() override {
        WindowsTest::SetUp();
        Localization::LocalizeMain::Install();
        m_Fakes.Add<ILocationIncomeForTime>(income);
        m_Fakes.Add<services::IRewardedAds>(ads);
        m_Fakes.Add<IResearchPassiveIncome>(research);
        m_Fakes.Add<IAdsBonusSpeedUp>(boosts);
        m_Fakes.Add<IAdsFinalWindow>(confirmation);
        m_Subscriptions.push_back(Hollin::Beans::Provide<services::IAnalyticEvents>(&analytics));
        // With no load time and no length a video ends in the one frame that Tap runs. A test that
        // needs a video still playing sets a longer show time itself.
        ads.SetLoadSeconds(0);
        ads.SetShowSeconds(0);
        configs = world_tests::Make<LocationsConfigController>("LocationsConfigController");
        views = world_tests::Make<LocationsViewCollector>("LocationsViewCollector");
        soft = world_tests::Make<SoftCurrencyController>("Currencies");
        locations = world_tests::Make<LocationsController>("LocationsController");
        window = CollectMoneyScreensPrefab::BuildCollectWindow(Root())->GetComponent<CollectMoneyWindow>();
        instant = CollectMoneyScreensPrefab::BuildInstantWindow(Root())->GetComponent<InstantCollectionWindow>();
        coins = CollectMoneyScreensPrefab::BuildCoinsCanvas();
        // The coin template is taken from the same canvas the coins fly on, so the canvas keeps a
        // child even when nothing flies.
        window->_coinAnimation._parent = coins;
        window->_coinAnimation._prefab = coins->Find("Coin");
        StartUp();
        m_Subscriptions.push_back(Hollin::Beans::Provide<ICollectMoneyWindow>(window));
        neighbours.Give(m_Fakes);
        m_Context = world_tests::Wire({configs, views, soft, locations, neighbours.Opening(), window, instant});
        // Both controllers finish one phase before either enters the next: PreInit, then Load,
        // then Initing. Load gets nullptr, so no saved progress is handed in.
        soft->PreInit();
        locations->PreInit();
        soft->Load(nullptr);
        locations->Load(nullptr);
        soft->Initing();
        locations->Initing();
        HoldViews(kFirst);
    }
    // The localizer is static state set up in SetUp. It is emptied here so that its texts don't
    // carry over into the next test.
    void TearDown() override {
        TextLocalizer::Set({});
        WindowsTest::TearDown();
    }

    // The load is followed by one frame of zero length, which lets it be processed without time
    // passing, so no income builds up on the way.
    void HoldViews(const LocationKey& key) {
        locations->ConfigureViewAssetsBridge()->Load(key, nullptr, nullptr);
        Frames(1, 0.0);
    }
    // The views are loaded before the location is opened, and Settle lets whatever that starts
    // come to rest.
    void Enter(const LocationKey& key) {
        HoldViews(key);
        locations->OpenLocation(key);
        Settle();
    }
    // The application goes to the background for `seconds` and comes back.
    void Away(double seconds) {
        // Focus is lost before the clock moves and regained after it, so the whole of `seconds`
        // counts as time away.
        locations->OnFocus(false);
        m_Clock->Advance(seconds);
        locations->OnFocus(true);
        Settle();
    }
    // A tap, and the frame in which a video of the stand-in (no load, no length) ends.
    void Tap(ui::Button* button) {
        // A failed ASSERT leaves this helper but not the calling test, so a button that can't be
        // tapped also shows up as failures in the checks that follow.
        ASSERT_TRUE(UiDriver::Click(button));
        Frames(1, 0.0);
    }
    // The full digits, not the short form, so a difference of a single coin is noticed. Callers
    // turn it back into a number with std::stoll, which limits balances here to the range of long
    // long.
    std::string Balance(Island island = Island::Island1) const { return soft->GetCurrencyValue(island)->ToString(); }
    // Label checks go through the same shortening as the amount's own type, so they prove which
    // amount is shown, not how it is abbreviated.
    static std::string Short(long long amount) { return BigIntegerWrapper(amount).ToShortValue(); }

    FakeProductionMaster income;
    testing_support::FakeRewardedAds ads;
    Research research;
    Boosts boosts;
    BoostConfirmation confirmation;
    Analytics analytics;
    LocationsConfigController* configs = nullptr;
    LocationsViewCollector* views = nullptr;
    SoftCurrencyController* soft = nullptr;
    LocationsController* locations = nullptr;
    CollectMoneyWindow* window = nullptr;
    InstantCollectionWindow* instant = nullptr;
    engine::GameObject* coins = nullptr;
    locations_tests::LocationsNeighbours neighbours;
    // Members are destroyed in reverse order: the context goes first, then these registrations,
    // then the fakes above that they refer to. Keep new fakes above this line.
    testing_support::FakeBeans m_Fakes;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
};

TEST_F(CollectMoneyScreensTest, AnHourAwayIsOfferedCappedCollectedOnceAndNotOfferedAgain) {
    const std::string start = Balance();
    // Three days away pay the longest time paid, two hours at two a second.
    Away(3 * 86400.0);
    // Three days are 259200 seconds, which would be 518400 coins uncapped. The cap of 7200 seconds
    // leaves 7200 * 2 = 14400.
    ASSERT_TRUE(Visible(window));
    EXPECT_EQ(window->RewardAmount().ToString(), "14400");
    EXPECT_EQ(window->time_lbl->GetText(), "2h");
    Tap(window->collect_button.Get());
    EXPECT_EQ(Balance(), std::to_string(std::stoll(start) + 14400));
    Settle();
    EXPECT_FALSE(Visible(window));

    // An hour: exactly that hour's income, in the labels and then in the wallet.
    Away(3600);
    ASSERT_TRUE(Visible(window));
    EXPECT_EQ(window->RewardAmount().ToString(), "7200");
    EXPECT_EQ(window->center_value_lbl->GetText(), Short(7200));
    // This label holds what a video would make of the offer: 7200 * 2 with the research factor at
    // 1.
    EXPECT_EQ(window->after_value_lbl->GetText(), Short(14400));
    EXPECT_EQ(window->time_lbl->GetText(), "1h");
    EXPECT_EQ(window->m_IconCoins.front()->sprite, "icon_soft_island1");
    EXPECT_EQ(window->goldImage->sprite, "lot_of_money_island1");
    const std::string before = Balance();
    Tap(window->collect_button.Get());
    EXPECT_EQ(Balance(), std::to_string(std::stoll(before) + 7200));
    EXPECT_FALSE(window->HasOffer());
    // Closing again, or coming straight back, pays nothing more.
    window->Close();
    locations->OnFocus(true);
    Settle();
    EXPECT_EQ(Balance(), std::to_string(std::stoll(before) + 7200));
    EXPECT_FALSE(Visible(window));
}

// The offer is 7200 in both rounds, and the factor is 2 * research: 7200 * 2 = 14400, then 7200 *
// 3 = 21600.
TEST_F(CollectMoneyScreensTest, AWatchedVideoMultipliesTheOfferOnceByTwiceTheResearchedFactor) {
    struct Case {
        float research;
        long long paid;
        const char* button;
    };
    for (const Case& c : {Case{1.0f, 14400, "Watch video x2"}, Case{1.5f, 21600, "Watch video x3"}}) {
        SCOPED_TRACE(c.research);
        research.bonus = c.research;
        // The check at the end of a round compares the whole list, so events from the round before
        // must go.
        analytics.events.clear();
        Away(3600);
        ASSERT_TRUE(Visible(window));
        EXPECT_EQ(window->ads_lbl->GetText(), c.button);
        const std::string before = Balance();
        Tap(window->ads_button.Get());
        EXPECT_EQ(window->RewardAmount().ToString(), std::to_string(c.paid));
        EXPECT_FALSE(window->start_state->ActiveSelf());
        EXPECT_TRUE(window->end_state->ActiveSelf());
        EXPECT_EQ(window->after_value_lbl->GetText(), Short(c.paid));
        EXPECT_EQ(window->before_value_lbl->GetText(), Short(7200));
        // The video button went with the before state: a second video is not asked for.
        EXPECT_FALSE(UiDriver::Click(window->ads_button.Get()));
        // Unlike the events, the list of shown videos is not cleared between rounds, so it holds
        // one entry after the first and two after the second.
        EXPECT_EQ(ads.Shows().size(), c.research == 1.0f ? 1u : 2u);
        // The video raises the offer alone; the wallet changes at the collect tap.
        EXPECT_EQ(Balance(), before);
        Tap(window->collect_button.Get());
        EXPECT_EQ(Balance(), std::to_string(std::stoll(before) + c.paid));
        EXPECT_EQ(analytics.events, (std::vector<std::string>{"VideoAds CollectMoneyWindow"}));
        Settle();
    }
}

TEST_F(CollectMoneyScreensTest, AFailedOrLateVideoChangesNothing) {
    ads.SetOutcome(testing_support::FakeRewardedAds::Outcome::Failed);
    Away(3600);
    const std::string before = Balance();
    Tap(window->ads_button.Get());
    EXPECT_EQ(window->RewardAmount().ToString(), "7200");
    EXPECT_TRUE(window->start_state->ActiveSelf());
    EXPECT_TRUE(analytics.events.empty());

    // A video still playing when the player collects: the shown amount is paid, and the
    // video's end adds nothing.
    ads.SetOutcome(testing_support::FakeRewardedAds::Outcome::Rewarded);
    ads.SetShowSeconds(30);
    // Clicked directly rather than through Tap, because this video lasts 30 seconds and is meant
    // to be still running at the next tap.
    ASSERT_TRUE(UiDriver::Click(window->ads_button.Get()));
    Tap(window->collect_button.Get());
    EXPECT_EQ(Balance(), std::to_string(std::stoll(before) + 7200));
    // One second more than the video's length, so its end has certainly come before the balance is
    // read again.
    Seconds(31);
    EXPECT_EQ(Balance(), std::to_string(std::stoll(before) + 7200));
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(CollectMoneyScreensTest, TheMoneyIsPaidAtTheTapAndTheCoinsOnlyShowIt) {
    Away(3600);
    const std::string before = Balance();
    Tap(window->collect_button.Get());
    // Without a counter on screen the money is there at once and nothing flies.
    EXPECT_EQ(Balance(), std::to_string(std::stoll(before) + 7200));
    EXPECT_FALSE(window->CoinsFlight());

    // Thirty coins fly from the canvas's middle to the counter and are gone when they land.
    auto flight = window->_coinAnimation.FlyTowards({300, 900});
    ASSERT_TRUE(flight);
    // One child more than the canvas keeps at rest: the thirty coins do not count as thirty
    // children. The extra child is gone one frame after the flight has ended.
    ASSERT_EQ(coins->GetChildCount(), 2u);
    Seconds(2.0);
    EXPECT_FALSE(flight->IsActive());
    Frames(1);
    EXPECT_EQ(coins->GetChildCount(), 1u);
}

class InstantCollectionTest : public CollectMoneyScreensTest {
protected:
    void SetUp() override {
        CollectMoneyScreensTest::SetUp();
        // The second location of the first island, the first of the second and of the third
        // island are bought; the player is back at the first location.
        Enter(kSecond);
        Enter(kOtherIsland);
        Enter(kThirdIsland);
        // The views of the first location are loaded again before the player is set back there, in
        // the same order as in Enter.
        HoldViews(kFirst);
        locations->SetLocation(kFirst);
        Settle();
        // Moving between locations may have brought up an offer. It is closed so that the tests
        // begin without the collect window in the way.
        if (window->HasOffer()) window->Close();
        Settle();
    }
    // Reads the live amount, which falls to zero once collected, so a test must take it before the
    // tap.
    BigIntegerWrapper Earned(const LocationKey& key) const { return locations->GetLocationPassiveCollected(key); }
};

TEST_F(InstantCollectionTest, TheTotalListsTheOtherOpenLocationsOfTheMapsIslandsAndRefreshesEverySecond) {
    // Gives the locations something to have earned; with no time passed the sums compared below
    // could all be zero.
    m_Clock->Advance(100);
    instant->SetWindow({Island::Island1, Island::Island2});
    std::vector<LocationKey> listed;
    for (const auto& entry : instant->MoneyIslands()) listed.push_back(entry.Key);
    // Not the current location, not the locations still to buy, not the islands left out.
    EXPECT_EQ(listed, (std::vector<LocationKey>{kSecond, kOtherIsland}));
    const BigIntegerWrapper sum = Earned(kSecond) + Earned(kOtherIsland);
    EXPECT_EQ(instant->CollectSum().ToString(), sum.ToString());
    // The button promises the amount after its video, twice the sum at a research factor of 1,
    // while CollectSum stays the plain sum.
    EXPECT_EQ(instant->collect_all_lbl->GetText(), "+" + (sum * 2.0).ToShortValue());
    // A row per open location; the current one says so.
    ASSERT_GE(instant->Rows().size(), 3u);
    EXPECT_EQ(instant->Rows()[0]->amountCurrency->GetText(), "Current location");
    EXPECT_EQ(instant->Rows()[1]->amountCurrency->GetText(), Earned(kSecond).ToShortValue());
    instant->Show();
    Settle();
    ASSERT_TRUE(Visible(instant));

    // The sum grows while the window is shown and stands still once it is closed, so the refresh
    // must stop with the window.
    const BigIntegerWrapper earlier = instant->CollectSum();
    Seconds(1.0);
    EXPECT_GT(instant->CollectSum(), earlier);
    instant->Close();
    Settle();
    const BigIntegerWrapper closed = instant->CollectSum();
    Seconds(2.0);
    EXPECT_EQ(instant->CollectSum(), closed);
}

TEST_F(InstantCollectionTest, CollectAllPaysEveryLocationToItsOwnIslandAndResetsOnlyThose) {
    m_Clock->Advance(500);
    research.bonus = 1.5f;
    instant->SetWindow({Island::Island1, Island::Island2}).Show();
    Settle();
    const std::string first = Balance(Island::Island1), second = Balance(Island::Island2), third = Balance(Island::Island3);
    // Taken before the tap, which resets both amounts. The factor is 2 * 1.5 = 3, and each product
    // goes to the wallet of its own island.
    const BigIntegerWrapper fromSecond = Earned(kSecond) * 3.0, fromOther = Earned(kOtherIsland) * 3.0;
    const float thirdAway = locations->GetLocationPassiveTime(kThirdIsland);
    ASSERT_GT(fromSecond.Sign(), 0);
    Tap(instant->collect_all.Get());
    EXPECT_EQ(Balance(Island::Island1), (BigIntegerWrapper(std::stoll(first)) + fromSecond).ToString());
    EXPECT_EQ(Balance(Island::Island2), (BigIntegerWrapper(std::stoll(second)) + fromOther).ToString());
    EXPECT_EQ(Balance(Island::Island3), third);
    EXPECT_EQ(locations->GetLocationPassiveTime(kSecond), 0);
    EXPECT_EQ(locations->GetLocationPassiveTime(kOtherIsland), 0);
    // The island the map left out keeps earning from where it was.
    EXPECT_FLOAT_EQ(locations->GetLocationPassiveTime(kThirdIsland), thirdAway);
    EXPECT_EQ(instant->CollectSum().ToString(), "0");
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"VideoAds InstantCollectionWindow:CollectAllButton"}));

    // A failed video collects nothing.
    m_Clock->Advance(50);
    // New income has to build up first, or an unchanged balance after the failed video would prove
    // nothing.
    ads.SetOutcome(testing_support::FakeRewardedAds::Outcome::Failed);
    const std::string now = Balance(Island::Island1);
    Tap(instant->collect_all.Get());
    EXPECT_EQ(Balance(Island::Island1), now);
    EXPECT_GT(locations->GetLocationPassiveTime(kSecond), 0);
}

TEST_F(InstantCollectionTest, SpeedUpAllExtendsEveryBoostAfterAVideo) {
    instant->SetWindow({Island::Island1, Island::Island2}).Show();
    Settle();
    Tap(instant->speedup_all.Get());
    // One call covers the whole list of locations; it is not repeated per row.
    EXPECT_EQ(boosts.speedUps, 1);
    EXPECT_EQ(confirmation.shown, (std::vector<std::string>{TextLocalizer::Localize(InstantCollectionWindow::m_AllLocationsKey)}));
    EXPECT_EQ(instant->Rows()[1]->amountBuff->GetText(), "4h");
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"VideoAds InstantCollectionWindow:SpeedUpAllButton"}));
    ads.SetOutcome(testing_support::FakeRewardedAds::Outcome::Failed);
    Tap(instant->speedup_all.Get());
    EXPECT_EQ(boosts.speedUps, 1);
    EXPECT_EQ(confirmation.shown.size(), 1u);
}


TEST_F(InstantCollectionTest, TheOverviewFillsFiveSlotsPerIslandAndLeavesTheIslandsLeftOutAlone) {
    // Three islands laid out in the scene: fifteen slots, each with its own mine's key.
    engine::GameObject* content = ScreenBuilder::TopNode("Grid", Root(), {900, 1000});
    auto* grid = content->AddComponent<GridMineInfo>();
    const std::vector<Island> laidOut{Island::Island1, Island::Island2, Island::Island3};
    for (Island island : laidOut)
        for (int j = 0; j < GridMineInfo::kSlotsPerIsland; ++j) {
            MineInfo* slot = CollectMoneyScreensPrefab::BuildRow(content);
            slot->locationKey = {island, static_cast<Location>(j)};
            // A marker text and a hidden slot show afterwards whether Set touched the slot at all.
            slot->amountCurrency->SetText("untouched");
            slot->GetGameObject()->SetActive(false);
            grid->mineInfos.emplace_back(slot);
        }
    m_Clock->Advance(100);
    // The map lists two of them.
    grid->Set({Island::Island1, Island::Island2});
    for (std::size_t index = 0; index < grid->mineInfos.size(); ++index) {
        SCOPED_TRACE(testing::Message() << "slot " << index);
        MineInfo* slot = grid->mineInfos[index].Get();
        const LocationKey key = slot->GetLocationKey();
        // Indexes 10 to 14 belong to the third island. Its first location is open, so that slot
        // stays hidden because the island was left out, not because the location is closed.
        if (index >= 2 * static_cast<std::size_t>(GridMineInfo::kSlotsPerIsland)) {
            EXPECT_EQ(slot->amountCurrency->GetText(), "untouched");
            EXPECT_FALSE(slot->GetGameObject()->ActiveSelf());
            continue;
        }
        EXPECT_EQ(slot->GetGameObject()->ActiveSelf(), locations->IsLocationOpen(key));
        // A closed location's slot just has to be hidden; its text and icon are not checked.
        if (!locations->IsLocationOpen(key)) continue;
        EXPECT_EQ(slot->amountCurrency->GetText(), key == kFirst ? std::string("Current location") : Earned(key).ToShortValue());
        EXPECT_EQ(slot->CurencyIcon->sprite, locations->GetCurrentSpriteCurrency(key));
    }
    // Slots 0, 1 and 5 are kFirst, kSecond and kOtherIsland, the open locations of the two listed
    // islands. Naming them keeps the loop above from passing with nothing open.
    EXPECT_TRUE(grid->mineInfos[0]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(grid->mineInfos[1]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(grid->mineInfos[5]->GetGameObject()->ActiveSelf());
    // The shown slots stand one under the other.
    const std::vector<MineInfo*> shown = grid->ShownSlots();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2]->GetLocationKey(), kOtherIsland);
    // The third shown slot stands two steps down although its index in the grid is 5, so hidden
    // slots leave no gaps.
    EXPECT_FLOAT_EQ(shown[2]->GetGameObject()->GetComponent<ui::RectTransform>()->GetAnchoredPosition().y, -2 * grid->m_SlotStep);
}

}  // namespace
