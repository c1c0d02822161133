/*
 * Drives a PrestigeController through its start-up, purchases, balance changes and resets, and
 * checks the levels, prices, bonuses and side-button notices that come out. The fixture wires the
 * controller to fakes that record what it asks of the screens and analytics, and supplies price
 * and bonus tables that a test can replace. A test usually hands Start a list of stored levels,
 * then calls the controller or fires one of the fakes' events, and reads the result from the
 * controller or from the fakes. The tables and stored records have to be in place before Start,
 * because loading builds the descriptions from them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FakeBeans.h"
#include "WorldTestSupport.h"
#include "core/Hollin/Beans.h"
#include "platform/services/IAnalyticEvents.h"
#include "production/Interfaces/IResearchPrestigePrice.h"
#include "world/Prestige/IPrestigeScreens.h"
#include "world/Prestige/PrestigeController.h"

namespace prestige_controller_tests_file {

using CoreGameplay::BalancePrestige::PrestigeConfig;
using Utility::Datas::BigIntegerWrapper;

constexpr LocationKey kFirst{Island::Island1, Location::Location1};
constexpr LocationKey kSecond{Island::Island1, Location::Location2};
constexpr LocationKey kSixth{Island::Island1, Location::Location6};
constexpr LocationKey kIsland2{Island::Island2, Location::Location1};
constexpr LocationKey kEvent{Island::EventLocation, Location::Location1};
constexpr LocationKey kWeekend{Island::WeekendIsland, Location::Location1};
constexpr LocationKey kContinent{Island::Continent1, Location::Location1};

// Counts or stores each request, so a test can tell a window being shown from one merely being
// filled. The two events are fired by the tests to play the part of the player's clicks.
class FakeScreens final : public IPrestigeScreens {
public:
    // One call serves both purposes: with `show` true it counts as shown, with false as a refill
    // of the window's contents.
    void SetPrestigeWindow(PrestigeController&, bool show) override { (show ? shown : filled)++; }
    engine::Event<>& OnPrestigeWindowUnhidden() override { return unhidden; }
    void ShowPrestigeConfirm(const LocationKey& key) override { confirmed.push_back(key); }
    void SetBuyPrestige(std::function<void()> callback) override { buy = std::move(callback); }
    // Keyed by type, so a second notice of the same type replaces the icon of the first instead of
    // adding another entry.
    void ShowNotify(const std::string& type, const std::string& icon) override { notify[type] = icon; }
    void HideNotify(const std::string& type) override { notify.erase(type); }
    engine::Event<const std::string&>& OnNotifyClicked() override { return clicked; }
    void CloseAllWindows() override { ++closedAll; }

    bool Notified() const { return notify.count("Prestige") > 0; }

    int shown = 0, filled = 0, closedAll = 0;
    std::vector<LocationKey> confirmed;
    std::map<std::string, std::string> notify;
    std::function<void()> buy;
    engine::Event<> unhidden;
    engine::Event<const std::string&> clicked;
};

// Price factors per island. An island without an entry gets 1, which leaves its prices as the
// tables give them, so a test sets only the islands it wants to change.
class FakeResearch final : public IResearchPrestigePrice {
public:
    float GetPrestiguePriceIsland(Island island) const override {
        auto it = factors.find(island);
        return it == factors.end() ? 1.0f : it->second;
    }
    std::map<Island, float> factors;
};

// Flattens each event to one string of name, JSON parameters and numeric type, so a whole event is
// compared in a single expectation.
class Analytics final : public services::IAnalyticEvents {
public:
    void LogEvent(const std::string& name, const nlohmann::json& parameters, services::AnalyticType type) override {
        events.push_back(name + " " + parameters.dump() + " " + std::to_string(static_cast<int>(type)));
    }
    std::vector<std::string> events;
};

class PrestigeControllerTest : public testing_support::EngineTest {
protected:
    // The fakes are registered before Wire runs, since the controller takes them from the
    // container there. The analytics fake goes in through Provide instead.
    void SetUp() override {
        EngineTest::SetUp();
        m_Locations = world_tests::Make<world_tests::FakeLocations>("Locations");
        m_Fakes.Add<ICurrentLocation>(*m_Locations);
        m_Fakes.Add<IPrestigeScreens>(m_Screens);
        m_Fakes.Add<IResearchPrestigePrice>(m_Research);
        m_Provided.push_back(Hollin::Beans::Provide<services::IAnalyticEvents>(&m_Analytics));
        // Prices of the levels after 0, 1, 2, ...; bonus factors of levels 0, 1, 2, ...
        SetTable(kFirst, {0, 1000, 5000, 20000}, {1, 2, 3.5f});
        SetTable(kSecond, {0, 1000, 9000}, {1, 2});
        SetTable(kIsland2, {0, 800, 7000}, {1, 2});
        m_Controller = world_tests::Make<PrestigeController>("PrestigeController");
        // Looks in m_Tables at every call, so a table replaced after set-up is the one the next
        // call returns. A key without a table gives null, which the controller has to cope with.
        m_Controller->m_PrestigeConfigs = [this](const LocationKey& key) -> std::shared_ptr<PrestigeConfig> {
            auto it = m_Tables.find(key);
            return it == m_Tables.end() ? nullptr : it->second;
        };
        m_Controller->m_LocationConfigs = [](const LocationKey&) { return std::make_shared<LocationConfig>(); };
        // No wallets, lines or locations controller: the prestige goes on without their part.
        m_Context = world_tests::Wire({m_Controller});
    }
    // The context is released before the base fixture tears down, so the wiring goes while the
    // engine set-up is still there.
    void TearDown() override {
        m_Context.reset();
        EngineTest::TearDown();
    }

    // Replaces the whole table of a key. The next price of level n is entry n + 1: with {0, 1000,
    // 5000, 20000}, level 0 pays 1000 and level 2 pays 20000, while the bonus of level n is factor
    // n itself.
    void SetTable(const LocationKey& key, std::vector<double> prices, std::vector<float> factors) {
        m_Tables[key] = std::make_shared<PrestigeConfig>(key, std::move(prices), std::move(factors), 0, 50, 10);
    }
    // Keeps the records in the order given, duplicates included. The order matters: descriptions
    // follow it, and so does the choice between equal prices.
    static std::unique_ptr<GlobalData<PresigeData>> Stored(const std::vector<std::pair<LocationKey, int>>& records) {
        auto stored = std::make_unique<GlobalData<PresigeData>>();
        for (const auto& [key, level] : records) stored->AddLocation(PresigeData(key, level));
        return stored;
    }
    // The start-up order of the controller. It may be run again on the same controller, which then
    // works from the new record. A null record stands for a new game.
    void Start(std::unique_ptr<Data> record) {
        m_Controller->PreInit();
        m_Controller->Load(std::move(record));
        m_Controller->Initing();
    }
    std::vector<LocationKey> Described() const {
        std::vector<LocationKey> keys;
        for (const auto& description : m_Controller->Descriptions()) keys.push_back(description.Key);
        return keys;
    }
    // With no cheapest description this returns a key that no test uses, so a comparison fails
    // with a readable message instead of dereferencing null.
    LocationKey Cheapest() const {
        const PrestigeDescription* cheapest = m_Controller->CheapestDescription();
        return cheapest ? cheapest->Key : LocationKey(Island::None, Location::Location15);
    }

    world_tests::FakeLocations* m_Locations = nullptr;
    PrestigeController* m_Controller = nullptr;
    FakeScreens m_Screens;
    FakeResearch m_Research;
    Analytics m_Analytics;
    // The fakes above and the locations as beans of the controller's container.
    testing_support::FakeBeans m_Fakes;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    std::map<LocationKey, std::shared_ptr<PrestigeConfig>> m_Tables;
    // Declared after m_Analytics and therefore destroyed before it, so the registration never
    // outlives the fake it points to.
    std::vector<engine::Subscription> m_Provided;
};

TEST_F(PrestigeControllerTest, ANewGameHasTheFirstLocationAtLevelZero) {
    Start(nullptr);
    ASSERT_EQ(Described(), std::vector<LocationKey>{kFirst});
    EXPECT_EQ(m_Controller->GetPrestigeLevel(kFirst), 0);
    EXPECT_EQ(m_Controller->Descriptions()[0].PrestigePrice, BigIntegerWrapper(1000));
    EXPECT_EQ(Cheapest(), kFirst);
    EXPECT_FLOAT_EQ(m_Controller->GetPrestigeBonus(kFirst), 1.0f);
}

TEST_F(PrestigeControllerTest, ContinentsAndLocationsPastTheFifthAreNotDescribedAtLoad) {
    Start(Stored({{kFirst, 1}, {kContinent, 0}, {kSixth, 0}, {kSecond, 0}}));
    EXPECT_EQ(Described(), (std::vector<LocationKey>{kFirst, kSecond}));
    // Bought while the game runs, a location past the fifth is described until the next load.
    m_Controller->ListenLocationBuy(LocationKey(Island::Island1, Location::Location7));
    m_Controller->ListenLocationBuy(kContinent);
    EXPECT_EQ(Described().size(), 3u);
    // Five levels against three descriptions: a location left out of the descriptions still has
    // its level in this list.
    EXPECT_EQ(m_Controller->GetPrestigeLevels(), (std::vector<int>{1, 0, 0, 0, 0}));
}

TEST_F(PrestigeControllerTest, TheEventAndContinentsHaveNoPrestigeAndALaterRecordOfAKeyDoesNotCount) {
    Start(Stored({{kFirst, 2}, {kEvent, 3}, {kContinent, 4}}));
    EXPECT_EQ(m_Controller->GetPrestigeLevel(kEvent), 0);
    EXPECT_EQ(m_Controller->GetPrestigeLevel(kContinent), 0);
    // An event location opened again appends another record; the first keeps the level.
    m_Controller->ListenLocationBuy(kFirst);
    EXPECT_EQ(m_Controller->GetPrestigeLevel(kFirst), 2);
    // 2 + 3 + 4: the total adds the stored levels of the event and the continent too, although
    // each reads as 0 when asked for by key.
    EXPECT_EQ(m_Controller->GetAllPrestigeLevel(), 9);
}

TEST_F(PrestigeControllerTest, TheCheapestIsTheLowestResearchScaledPriceAndTheEarlierOfEqualOnes) {
    Start(Stored({{kFirst, 0}, {kSecond, 0}, {kIsland2, 0}}));
    // 1000, 1000, 800: the second island's is cheapest.
    EXPECT_EQ(Cheapest(), kIsland2);
    // The factor belongs to the island, so it halves both Island1 prices and leaves the 800 of
    // Island2 alone.
    m_Research.factors[Island::Island1] = 0.5f;
    m_Controller->FindCheapestDesc();
    // 500, 500, 800: of two equal prices the earlier wins.
    EXPECT_EQ(Cheapest(), kFirst);
}

TEST_F(PrestigeControllerTest, AnEndedPriceTableIsNeverTheCheapestAndCannotBeBought) {
    // The second location's table stops at the price of level 2, so at level 2 its next price is
    // the marker -1. Taken as a number it would be lower than any real price, so the search has to
    // pass over it and settle on the first location's 1000.
    Start(Stored({{kSecond, 2}, {kFirst, 0}}));
    ASSERT_EQ(m_Controller->Descriptions()[0].PrestigePrice, BigIntegerWrapper(-1));
    EXPECT_EQ(Cheapest(), kFirst);
    m_Locations->Enter(kSecond);
    // The balance would cover either location's prices, so the button stays hidden for want of a
    // purchase here, not for want of money.
    m_Controller->ListenSoftCurrency(BigIntegerWrapper(1000000), Island::Island1);
    EXPECT_FALSE(m_Screens.Notified());

    EXPECT_FALSE(m_Controller->CanPrestige(kSecond));
    // A refused prestige returns false and leaves the level alone, writes a log line and sends no
    // analytics event.
    EXPECT_FALSE(m_Controller->ResetPrestige(kSecond));
    EXPECT_EQ(m_Controller->GetPrestigeLevel(kSecond), 2);
    EXPECT_TRUE(m_Log.Contains("no further prestige"));
    EXPECT_TRUE(m_Analytics.events.empty());
}

TEST_F(PrestigeControllerTest, ALevelOutsideTheBonusTableKeepsItsNearestEntry) {
    Start(Stored({{kFirst, 7}, {kSecond, 0}}));
    // The table has three factors; the error value -1 must not multiply the income.
    EXPECT_FLOAT_EQ(m_Controller->GetPrestigeBonus(kFirst), 3.5f);
    EXPECT_FLOAT_EQ(m_Controller->GetPrestigeBonus(kFirst), 3.5f);
    // Income asks every frame: the log names the fault once.
    int reported = 0;
    for (const auto& line : m_Log.Errors()) reported += line.find("outside its bonus table") != std::string::npos;
    EXPECT_EQ(reported, 1);
    // Clamping works at the lower end as well: level -1 takes the factor of level 0. An empty
    // factor list, tried next, has no nearest entry and gives 1.
    EXPECT_FLOAT_EQ(PrestigeController::BonusOf(m_Tables[kFirst].get(), -1), 1.0f);
    SetTable(kSecond, {0, 1000}, {});
    EXPECT_FLOAT_EQ(m_Controller->GetPrestigeBonus(kSecond), 1.0f);
    // A location without a table is not multiplied.
    EXPECT_FLOAT_EQ(m_Controller->GetPrestigeBonus(LocationKey(Island::Island3, Location::Location1)), 1.0f);
}

TEST_F(PrestigeControllerTest, TheSideButtonShowsOnlyWhileTheCheapestIsAffordableWhereThePlayerIs) {
    struct Case {
        const char* what;
        std::vector<std::pair<LocationKey, int>> records;
        LocationKey at;
        long long balance;
        bool shown;
    };
    // Each hidden case fails on one condition only. At level six the next price is 1e8, well
    // within the balance of 1e9, so only the level keeps the button away; on the weekend island
    // the price is just 10, so only the island does.
    const std::vector<Case> cases = {
        {"affordable at the cheapest", {{kFirst, 0}, {kSecond, 0}}, kFirst, 1000, true},
        {"one short", {{kFirst, 0}, {kSecond, 0}}, kFirst, 999, false},
        {"at another location", {{kFirst, 0}, {kSecond, 1}}, kSecond, 100000, false},
        {"the cheapest past level five", {{kFirst, 6}}, kFirst, 1000000000, false},
        {"the cheapest on the weekend island", {{kWeekend, 0}, {kFirst, 2}}, kWeekend, 100000000, false},
    };
    // Longer than the default table so that level six still has a next price; with the four
    // default prices the case would be hidden by the ended table instead.
    SetTable(kFirst, {0, 1000, 5000, 20000, 1e5, 1e6, 1e7, 1e8, 1e9}, {1, 2, 3});
    SetTable(kWeekend, {0, 10}, {1, 2});
    for (const Case& c : cases) {
        m_Screens.notify.clear();
        // A notice is planted beforehand, so a hidden case passes only if the controller takes it
        // down, and a shown case only if it overwrites the icon.
        m_Screens.notify["Prestige"] = "left over";
        Start(Stored(c.records));
        m_Locations->Enter(c.at);
        m_Controller->ListenSoftCurrency(BigIntegerWrapper(c.balance), c.at.island);
        EXPECT_EQ(m_Screens.Notified(), c.shown) << c.what;
        if (c.shown) {
            EXPECT_EQ(m_Screens.notify["Prestige"], "Prestige") << c.what;
        }
    }
}

TEST_F(PrestigeControllerTest, ThePrestigeRaisesTheLevelOnceSavesAtOnceAndHidesTheButton) {
    Start(Stored({{kFirst, 0}, {kSecond, 0}}));
    int saves = 0, finished = 0;
    auto save = m_Controller->OnForceSave().Subscribe([&] {
        // The request comes when the new level is already there to be taken.
        EXPECT_EQ(m_Controller->GetPrestigeLevel(kFirst), 1);
        ++saves;
    });
    auto done = m_Controller->ResetPrestigeLocation.Subscribe([&](LocationKey key) {
        EXPECT_EQ(key, kFirst);
        ++finished;
    });
    // Exactly the next price of the first location: a balance equal to the price is enough.
    m_Controller->ListenSoftCurrency(BigIntegerWrapper(1000), Island::Island1);
    ASSERT_TRUE(m_Screens.Notified());
    // The side panel's reset buttons reach the prestige through the action they are given.
    m_Controller->OnResetPrestige.Invoke(kFirst);
    EXPECT_EQ(m_Controller->GetPrestigeLevel(kFirst), 1);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(m_Screens.closedAll, 1);
    EXPECT_FALSE(m_Screens.Notified());
    // The number sent is the new level, as a string, and the trailing 0 is the numeric event type.
    EXPECT_EQ(m_Analytics.events, std::vector<std::string>{R"(Prestige {"MineID":0,"PrestigeNumber":"1"} 0)"});
    // The description follows the new level: the next price is 5000, so the second location
    // (1000) is now the cheapest, and 1000 at the first shows nothing.
    EXPECT_EQ(m_Controller->GetDescriptionByKey(kFirst)->PrestigePrice, BigIntegerWrapper(5000));
    EXPECT_EQ(Cheapest(), kSecond);
    m_Controller->ListenSoftCurrency(BigIntegerWrapper(1000), Island::Island1);
    EXPECT_FALSE(m_Screens.Notified());
    EXPECT_FLOAT_EQ(m_Controller->GetPrestigeBonus(kFirst), 2.0f);
}

TEST_F(PrestigeControllerTest, TheSideButtonOpensTheConfirmationOfTheCheapestAndAConfirmedPrestigePaysNoHardHereWithoutAWallet) {
    Start(Stored({{kFirst, 0}, {kIsland2, 0}}));
    m_Screens.clicked.Invoke("Boosters");
    EXPECT_TRUE(m_Screens.confirmed.empty());
    // Of the two clicks only the one carrying the prestige type opens a confirmation, and it is
    // for the second island, whose 800 is below 1000.
    m_Screens.clicked.Invoke("Prestige");
    EXPECT_EQ(m_Screens.confirmed, std::vector<LocationKey>{kIsland2});
    // Checked before the call because invoking an empty std::function throws.
    ASSERT_TRUE(m_Screens.buy);
    m_Screens.buy();  // no hard wallet in this scene: nothing to credit, nothing breaks
    // Coming back into view only refills the window, while ShowWindow below asks for it to be
    // shown.
    m_Screens.unhidden.Invoke();
    EXPECT_EQ(m_Screens.filled, 1);
    m_Controller->ShowWindow();
    EXPECT_EQ(m_Screens.shown, 1);
}

TEST_F(PrestigeControllerTest, LevelsSurviveASaveAndABrokenLevelReadsAsZero) {
    Start(Stored({{kFirst, 0}}));
    m_Controller->ResetPrestige(kFirst);
    m_Controller->ResetPrestige(kFirst);
    auto back = world_tests::RoundTrip(m_DataDir, *m_Controller->GetSave());
    ASSERT_TRUE(back);
    auto* again = world_tests::Make<PrestigeController>("Again");
    // This second controller is not wired into a container, so it is handed the price tables
    // directly. Load alone is enough to restore the levels and descriptions.
    again->m_PrestigeConfigs = m_Controller->m_PrestigeConfigs;
    again->Load(std::move(back));
    EXPECT_EQ(again->GetPrestigeLevel(kFirst), 2);
    EXPECT_EQ(again->GetDescriptionByKey(kFirst)->PrestigePrice, BigIntegerWrapper(20000));

    // Loaded over a controller that already holds level 2, so the 0 read afterwards shows that the
    // bad value was replaced by zero and the earlier level was not kept.
    auto damaged = world_tests::ReadRecord(m_DataDir, "GlobalData<PresigeData>",
                                           {{"active_location", kFirst},
                                            {"datas", nlohmann::json::array({{{"location", kFirst}, {"prestige_level", -4}}})}});
    ASSERT_TRUE(damaged);
    again->Load(std::move(damaged));
    EXPECT_EQ(again->GetPrestigeLevel(kFirst), 0);
}

}  // namespace
