// The continent map controller: unlocking the continent, the tracked mine with its start
// counts and measured stay, and handing a mine back.
#include <gtest/gtest.h>

#include "ContinentTestSupport.h"
#include "EngineFixture.h"
#include "continents/ContinentController.h"
#include "continents/ContinentSliderData.h"

namespace continent_map_tests_file {

using namespace continents_tests;

// Keeps each spent mine in call order, repeats included, so a test can tell how often and for
// which mine boosters were used up.
class FakeBoosters final : public IContinentTaskBoostersHandler {
public:
    int GetBoostForLocation(const LocationKey&) const override { return 1; }
    void CompleteLocation(const LocationKey& key) override { spent.push_back(key); }
    std::vector<LocationKey> spent;
};

// Runs the controller over fakes that write to the fixture's fields. A payment, a move, a reset or
// a question to the player each leaves a trace there, and nothing happens on its own.
class ContinentMapTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Map = engine::GameObject::Create("Map")->AddComponent<ContinentController>();
        m_Map->Load(nullptr);
        ContinentController::Services services;
        services.boosters = &m_Boosters;
        // Each attempt is recorded, paid or not. A shortage is counted and leaves soft untouched.
        services.tryBuySoft = [this](const BigIntegerWrapper& price, Island island) {
            payments.push_back({price.ToString(), island});
            if (BigIntegerWrapper(soft) < price) {
                ++shortages;
                return false;
            }
            soft -= std::stoi(price.ToString());
            return true;
        };
        services.resetIslandCurrency = [this](Island island, int value) { resets.push_back({island, value}); };
        services.currentIsland = [this] { return island; };
        services.setLocation = [this](const LocationKey& key) {
            moves.push_back(key);
            // Moves and window closings share one list, because separate ones could not show which
            // came first.
            order.push_back("move");
        };
        services.closeAllWindows = [this] { order.push_back("close"); };
        services.locationTasksCompleted = [this](const LocationKey&) { return chainDone; };
        // The question is stored, not answered, so a test can look at the state in between and
        // play the player's yes by calling confirm.
        services.showMineConfirmation = [this](std::function<void()> confirm) { this->confirm = std::move(confirm); };
        services.openContinentWindow = [this] { ++windows; };
        m_Map->Init(services);
        // The price is set on Island2, and the unlocking test expects the payment in that island's
        // currency.
        m_Map->SetPrice(Island::Island2, 5000);
    }

    ContinentController* m_Map = nullptr;
    FakeBoosters m_Boosters;
    int soft = 0, shortages = 0, windows = 0;
    Island island = Island::Continent1;
    bool chainDone = false;
    std::vector<std::pair<std::string, Island>> payments;
    std::vector<std::pair<Island, int>> resets;
    std::vector<LocationKey> moves;
    std::vector<std::string> order;
    std::function<void()> confirm;
};

TEST_F(ContinentMapTest, TheContinentUnlocksOnceForItsPriceAndTheNextClickOpensTheWindow) {
    int bought = 0;
    auto sub = m_Map->OnBuyContinent.Subscribe([&] { ++bought; });
    // One short of 5000: the payment is refused and the continent stays closed. With 6000 the
    // second click leaves 1000, and the third opens the window without paying again.
    soft = 4999;
    m_Map->ClickMapContinentOpen();
    EXPECT_FALSE(m_Map->IsOpen());
    EXPECT_EQ(shortages, 1);
    EXPECT_EQ(soft, 4999);
    soft = 6000;
    m_Map->ClickMapContinentOpen();
    EXPECT_TRUE(m_Map->IsOpen());
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(soft, 1000);
    EXPECT_EQ(payments.back(), std::make_pair(std::string("5000"), Island::Island2));
    EXPECT_EQ(windows, 0);
    m_Map->ClickMapContinentOpen();
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(soft, 1000);
}

// Boosters are spent on entering a mine, for the mine tracked until then. The first entry has none
// before it, so nothing is spent.
TEST_F(ContinentMapTest, EachNewStaySpendsTheBoostersOfTheTrackedMineOnly) {
    m_Map->SetLocation(kMine1);
    EXPECT_TRUE(m_Boosters.spent.empty());
    // Entering the mine being worked in again is a new stay: one use of its boosters.
    m_Map->SetLocation(kMine1);
    EXPECT_EQ(m_Boosters.spent, std::vector<LocationKey>{kMine1});
    m_Map->SetLocation(kMine2);
    EXPECT_EQ(m_Boosters.spent, (std::vector<LocationKey>{kMine1, kMine1})) << "the old mine's, not the new one's";
    EXPECT_EQ(m_Map->GetCurrentTasksLocation(), kMine2);
}

TEST_F(ContinentMapTest, StartsAreCountedPerMineAndTheFirstStartIsAnnouncedOnce) {
    int firstStarts = 0;
    auto sub = m_Map->OnBuyMineContinent.Subscribe([&] { ++firstStarts; });
    EXPECT_EQ(m_Map->GetCountStartLocation(kMine1), 0);
    m_Map->AddCountStartLocation(kMine1);
    m_Map->AddCountStartLocation(kMine1);
    // A start without a location must change nothing: the counts stay at 2 and 1, and two mines
    // are open.
    m_Map->AddCountStartLocation(std::nullopt);
    m_Map->AddCountStartLocation(kMine2);
    EXPECT_EQ(m_Map->GetCountStartLocation(kMine1), 2);
    EXPECT_EQ(m_Map->GetCountStartLocation(kMine2), 1);
    EXPECT_EQ(m_Map->GetCountOpenLocation(), 2);
    // Three starts at two mines give two announcements, one for the first start at each.
    EXPECT_EQ(firstStarts, 2);
}

TEST_F(ContinentMapTest, TheStayIsMeasuredInMinutesWithoutTheTimeInTheBackground) {
    m_Map->SetLocation(kMine1);
    m_Clock->Advance(60);
    m_Map->OnFocus(false);
    m_Clock->Advance(600);  // ten minutes paused
    m_Map->OnFocus(true);
    m_Clock->Advance(30);
    m_Map->CalculationTime();
    // 60 + 30 seconds make 1.5 minutes; the 600 between losing and regaining focus are left out.
    // Reading the value also clears it, so the second read gives 0.
    EXPECT_FLOAT_EQ(m_Map->GetTimeSpentLocation(), 1.5f);
    EXPECT_FLOAT_EQ(m_Map->GetTimeSpentLocation(), 0.f);
}

TEST_F(ContinentMapTest, AClosedStayIsNotCountedTwice) {
    m_Map->SetLocation(kMine1);
    m_Clock->Advance(90);
    m_Map->CalculationTime();
    // These 90 seconds come after the stay was closed, so the total must remain 1.5 minutes and
    // not become 3.
    m_Clock->Advance(90);
    m_Map->CalculationTime();
    EXPECT_FLOAT_EQ(m_Map->GetTimeSpentLocation(), 1.5f);
}

TEST_F(ContinentMapTest, HandingBackSpendsTheBoostersResetsTheIslandAndSendsThePlayerHome) {
    m_Map->SetLocation(kMine1);
    // Hands the mine back without asking. The tracked mine is cleared, the island's currency is
    // set to 10, and the player is moved home before the windows close.
    m_Map->CompleteLocation();
    EXPECT_EQ(m_Boosters.spent, std::vector<LocationKey>{kMine1});
    EXPECT_FALSE(m_Map->GetCurrentTasksLocation());
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_EQ(resets[0], std::make_pair(Island::Continent1, 10));
    EXPECT_EQ(moves, std::vector<LocationKey>{kHome});
    EXPECT_EQ(order, (std::vector<std::string>{"move", "close"}));
}

TEST_F(ContinentMapTest, HandingBackAnUnfinishedMineAsksFirstAFinishedOneDoesNot) {
    m_Map->SetLocation(kMine1);
    int called = 0;
    m_Map->CompleteLocationWithConfirm([&] {
        ++called;
        order.push_back("callback");
    });
    EXPECT_EQ(called, 0);
    // Asking alone changes nothing; the mine stays tracked until the player agrees.
    EXPECT_TRUE(m_Map->GetCurrentTasksLocation());
    ASSERT_TRUE(confirm);
    confirm();
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(resets.empty());  // the soft currency is left alone here
    // The callback runs after the move but before the windows close.
    EXPECT_EQ(order, (std::vector<std::string>{"move", "callback", "close"}));

    // Cleared so that a question asked for the finished mine could not be mistaken for the first
    // one. The callback is null this time, which must be accepted as well.
    confirm = nullptr;
    m_Map->SetLocation(kMine2);
    chainDone = true;
    m_Map->CompleteLocationWithConfirm(nullptr);
    EXPECT_FALSE(confirm);
    EXPECT_FALSE(m_Map->GetCurrentTasksLocation());
}

TEST_F(ContinentMapTest, AnOldSaveWithAStartButNoOpenFlagLoadsOpenAndTheRecordRoundTrips) {
    auto old = std::make_unique<ContinentData>();
    // Three starts at a mine are enough for Load to treat the continent as open, although the
    // record does not say so.
    old->m_CountStartLocation.emplace_back(kMine1, 3);
    m_Map->Load(std::move(old));
    EXPECT_TRUE(m_Map->IsOpen());
    // Gives the record a tracked mine, so the trip through JSON covers it together with the start
    // count and the open state.
    m_Map->SetLocation(kMine2);
    nlohmann::json json;
    m_Map->GetSave()->WriteFields(json);
    auto back = std::make_unique<ContinentData>();
    back->ReadFields(json);
    m_Map->Load(std::move(back));
    EXPECT_EQ(m_Map->GetCountStartLocation(kMine1), 3);
    EXPECT_EQ(m_Map->GetCurrentTasksLocation(), kMine2);
    EXPECT_TRUE(m_Map->IsOpen());
}

TEST_F(ContinentMapTest, ARecordOfAnotherTypeLoadsTheDefaults) {
    // The slider's record is a valid one of another type; the controller logs it and begins
    // closed, as with no save.
    m_Map->Load(std::make_unique<ContinentSliderData>());
    EXPECT_FALSE(m_Map->IsOpen());
    EXPECT_TRUE(m_Log.Contains("ContinentController >>> unexpected record"));
}

}  // namespace

namespace continent_map_resource_icon_tests {

using continent_map_tests_file::ContinentMapTest;

TEST_F(ContinentMapTest, TheResourceIconFollowsTheTrackedMinesIslandAndIsNoneWithoutOne) {
    // Continent2 is listed twice and the first entry wins, so ore_b is expected and not
    // ore_b_late. Continent3 has no entry, which gives no icon and a line in the log.
    m_Map->SetResourcesIcons({{"ore_a", Island::Continent1}, {"ore_b", Island::Continent2}, {"ore_b_late", Island::Continent2}});
    struct Case {
        std::optional<LocationKey> tracked;
        std::optional<std::string> icon;
    };
    const Case cases[] = {
        {LocationKey{Island::Continent2, Location::Location3}, "ore_b"},
        {LocationKey{Island::Continent1, Location::Location1}, "ore_a"},
        {LocationKey{Island::Continent3, Location::Location1}, std::nullopt},
    };
    // Checked before any mine is tracked, when there is no island to look up.
    EXPECT_EQ(m_Map->GetResourcesIcon(), std::nullopt);
    for (const Case& c : cases) {
        m_Map->SetLocation(*c.tracked);
        EXPECT_EQ(m_Map->GetResourcesIcon(), c.icon) << c.tracked->ToString();
    }
    EXPECT_TRUE(m_Log.Contains("ContinentController >> doesn't find resource icon for location Continent3"));
}

}  // namespace continent_map_resource_icon_tests
