// The daily bonus's rule over the real reward collectors and wallets: one card per calendar
// day of the game clock, in table order, wrapping to the first; missed days keep the place;
// a video pays the card twice, once; a clock put back pays nothing more.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "QuietNeighbours.h"
#include "FakeBeans.h"
#include "RewardsTestSupport.h"
#include "core/Timer/TimeMaster.h"
#include "events/DailyBonus/DailyBonusController.h"
#include "events/DailyBonus/IDailyBonusOffer.h"
#include "events/DailyBonus/IDailyBonusWindow.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"
#include "world/Rewards/DailyBonus/DailyBonusParser.h"

namespace daily_bonus_controller_tests_file {

using namespace rewards_test;
using DailyBonusBalance::DailyBonusConfig;
using DailyBonusBalance::DailyRewardConfig;
using DailyBonusBalance::DayOfReward;

// The window as the controller sees it: what it was asked to show, and the take it reports.
class FakeWindow final : public IDailyBonusWindow {
public:
    engine::Event<int>& OnRewardCollected() override { return collected; }
    void SetDay(const DailyBonusConfig& config, int shownDay, bool due) override {
        cards = static_cast<int>(config.GetValue().size());
        day = shownDay;
        newDay = due;
    }
    void ShowWindow() override { ++shown; }
    bool IsWindowOpen() const override { return false; }

    engine::Event<int> collected;
    int cards = 0, day = 0, shown = 0;
    bool newDay = false;
};

// The shop's card, which the tests do not tap.
class FakeOffer final : public IDailyBonusOffer {
public:
    void InitOffer(std::function<void()>) override {}
    void SetActive() override { active = true; }
    void SetInactive() override { active = false; }
    bool IsActive() const override { return active; }
    bool active = false;
};

// A first mine without shafts and no prestige: the bonus stays locked.

using testing_support::NoConfigs;
using testing_support::NoPrestige;
using testing_support::NoShafts;


constexpr double kDay = 24 * 60 * 60;

class DailyBonusControllerTest : public RewardsTest {
protected:
    void SetUp() override {
        // Given before the reward parts' container boots, which holds them as its beans.
        m_Fakes.Add<IDailyBonusWindow>(window);
        m_Fakes.Add<IDailyBonusOffer>(offer);
        m_Fakes.Add<IMinesState>(mines);
        m_Fakes.Add<IPrestigeController>(prestige);
        m_Fakes.Add<Common::ConfigsProviding::IConfigsProvider>(configs);
        RewardsTest::SetUp();
        // Seven cards: card k pays 100 k soft coins on the first island.
        std::vector<DailyRewardConfig> days;
        for (int k = 1; k <= 7; ++k) {
            RewardConfig config("currency", "Island1", "soft", std::to_string(100 * k));
            days.emplace_back(configurators->ConfigureReward(config), std::nullopt, 1, static_cast<DayOfReward>(k - 1), config);
        }
        m_Config = std::make_shared<DailyBonusConfig>(std::move(days));
    }

    // The game started anew: the record is loaded from what the last run saved.
    DailyBonusController* Start(std::unique_ptr<Data> record) {
        if (m_Controller) engine::Object::DestroyImmediate(m_Controller->GetGameObject());
        m_Controller = engine::GameObject::Create("DailyBonusController")->AddComponent<DailyBonusController>();
        m_Controller->Load(std::move(record));
        m_Controller->SetConfig(m_Config);
        m_Controller->PreInit();
        m_Context->ConfigureObject(m_Controller);
        m_Controller->Init();
        return m_Controller;
    }
    void TearDown() override {
        m_Context.reset();
        RewardsTest::TearDown();
    }
    DailyBonusController* Restart() { return Start(m_Controller->GetSave()); }
    void Take(int factor = 1) { window.collected.Invoke(factor); }
    long Soft() const { return std::stol(RewardsTest::Soft(Island::Island1)); }
    void MoveWallClock(double seconds) {
        m_Clock->SetNow(m_Clock->Now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds)));
    }

    FakeWindow window;
    FakeOffer offer;
    NoShafts mines;
    NoPrestige prestige;
    NoConfigs configs;
    // The fakes above as beans of the container; declared after them, which it borrows.
    testing_support::FakeBeans m_Fakes;
    std::shared_ptr<DailyBonusConfig> m_Config;
    DailyBonusController* m_Controller = nullptr;
};

TEST_F(DailyBonusControllerTest, TheFirstStartMakesTodaysRewardDueAndRecordsYesterday) {
    DailyBonusController* bonus = Start(nullptr);
    EXPECT_TRUE(bonus->NewDay());
    EXPECT_TRUE(bonus->FirstLaunch());
    EXPECT_EQ(bonus->Day(), 1);
    ASSERT_TRUE(bonus->Data().last_reward_time);
    const auto yesterday = Utils::Timer::TimeMaster::Now() - std::chrono::duration_cast<TimeSpan>(std::chrono::days(1));
    EXPECT_EQ(bonus->Data().last_reward_time->Data(), DateTime(std::chrono::floor<std::chrono::seconds>(yesterday)))
        << FormatRoundTrip(bonus->Data().last_reward_time->Data());
}

TEST_F(DailyBonusControllerTest, EachDayPaysTheNextCardAndTheEighthDayStartsAgainAtTheFirst) {
    Start(nullptr);
    // Day:                 1    2    3    4    5    6    7    8 (card 1 again)
    const long paid[] = {100, 200, 300, 400, 500, 600, 700, 100};
    for (int day = 0; day < 8; ++day) {
        SCOPED_TRACE("day " + std::to_string(day + 1));
        ASSERT_TRUE(m_Controller->NewDay());
        EXPECT_EQ(m_Controller->Day(), day % 7 + 1);
        const long before = Soft();
        Take();
        EXPECT_EQ(Soft() - before, paid[day]);
        EXPECT_FALSE(m_Controller->NewDay());
        EXPECT_EQ(m_Controller->Day(), (day + 1) % 7 + 1);
        MoveWallClock(kDay);
        Restart();
    }
}

TEST_F(DailyBonusControllerTest, MissedDaysKeepThePlaceInTheRow) {
    Start(nullptr);
    Take();
    Take();  // the same day: nothing more
    EXPECT_EQ(m_Controller->Day(), 2);
    MoveWallClock(3 * kDay);
    Restart();
    ASSERT_TRUE(m_Controller->NewDay());
    EXPECT_EQ(m_Controller->Day(), 2);
    const long before = Soft();
    Take();
    EXPECT_EQ(Soft() - before, 200);
}

TEST_F(DailyBonusControllerTest, AVideoPaysTheCardTwiceOnce) {
    Start(nullptr);
    const long before = Soft();
    Take(2);
    EXPECT_EQ(Soft() - before, 200);
    EXPECT_EQ(m_Log.Count("DailyBonusController >>> CurrencyReward added"), 2);
    // A second report of the same video pays nothing.
    Take(2);
    EXPECT_EQ(Soft() - before, 200);
    EXPECT_EQ(m_Controller->Day(), 2);
}

TEST_F(DailyBonusControllerTest, ADayBeginsAtMidnightOfTheGameClock) {
    Start(nullptr);
    const DateTime now = Utils::Timer::TimeMaster::Now();
    const double toMidnight = SpanToSeconds(DateOnly(now) + std::chrono::duration_cast<TimeSpan>(std::chrono::days(1)) - now);
    MoveWallClock(toMidnight - 60);  // 23:59
    Take();
    Restart();
    EXPECT_FALSE(m_Controller->NewDay());
    MoveWallClock(120);  // 00:01 of the next day
    Restart();
    EXPECT_TRUE(m_Controller->NewDay());
}

TEST_F(DailyBonusControllerTest, AClockPutBackPaysNothingMoreUntilTheDayAfterTheLastReward) {
    Start(nullptr);
    Take();
    const long afterFirst = Soft();
    MoveWallClock(-kDay);
    Restart();
    EXPECT_FALSE(m_Controller->NewDay());
    EXPECT_TRUE(m_Log.Contains("is before the day of the last reward"));
    Take();
    EXPECT_EQ(Soft(), afterFirst);
    // Back to the day of the last reward: still nothing; the day after: card 2.
    MoveWallClock(kDay);
    Restart();
    EXPECT_FALSE(m_Controller->NewDay());
    MoveWallClock(kDay);
    Restart();
    ASSERT_TRUE(m_Controller->NewDay());
    Take();
    EXPECT_EQ(Soft() - afterFirst, 200);
}

TEST_F(DailyBonusControllerTest, TheDueDayIsLaidOutInTheWindowAtTheStartWhenUnlocked) {
    // Without shafts in the first mine or a prestige, the bonus is locked: nothing opens.
    Start(nullptr);
    EXPECT_EQ(window.shown, 0);
    m_Controller->ShowWindow();
    EXPECT_EQ(window.shown, 1);
    EXPECT_EQ(window.cards, 7);
    EXPECT_EQ(window.day, 1);
    EXPECT_TRUE(window.newDay);
    Take();
    m_Controller->ShowWindow();
    EXPECT_EQ(window.day, 2);
    EXPECT_FALSE(window.newDay);
}

TEST_F(DailyBonusControllerTest, ASavedPlaceBeyondAShorterTableStartsTheRowAgain) {
    auto record = std::make_unique<DailyBonusData>();
    record->last_reward_time = SerializedDateTime(Utils::Timer::TimeMaster::Now() - std::chrono::duration_cast<TimeSpan>(std::chrono::days(2)));
    record->rewards_row = 12;
    Start(std::move(record));
    EXPECT_EQ(m_Controller->Day(), 1);
    EXPECT_TRUE(m_Log.Contains("saved card 12 is not one of the 7 cards"));
    const long before = Soft();
    Take();
    EXPECT_EQ(Soft() - before, 100);
}

TEST_F(DailyBonusControllerTest, TheRecordKeepsItsFieldsThroughTheSave) {
    Start(nullptr);
    Take();
    auto saved = m_Controller->GetSave();
    nlohmann::json json;
    saved->WriteFields(json);
    EXPECT_TRUE(json.contains("last_reward_time"));
    EXPECT_EQ(json["rewards_row"], 2);
    DailyBonusData loaded;
    loaded.ReadFields(json);
    EXPECT_EQ(loaded.rewards_row, 2);
    ASSERT_TRUE(loaded.last_reward_time);
    EXPECT_EQ(loaded.last_reward_time->Data(), m_Controller->Data().last_reward_time->Data());
}

TEST_F(DailyBonusControllerTest, ARewardForTheCurrentIslandIsPaidOnTheIslandThePlayerIsOnWhenTaken) {
    DailyBonusBalance::DailyBonusParser parser;
    auto parsed = static_cast<Common::ConfigsProviding::IParser&>(parser).TryParse(
        "##Header{Columns:2|Start:3}!##,,,,,,\nRewardType,RewardIsland,RewardSubType,RewardAmount,RewardSprite,CellSize,DayOfReward\n"
        "currency,None,soft,500,soft,1,0\n");
    ASSERT_TRUE(parsed.Success);
    m_Config = std::dynamic_pointer_cast<DailyBonusConfig>(parsed.Value);
    ASSERT_TRUE(m_Config);
    Start(nullptr);
    // The table was read on the first island; the player has moved on since.
    soft->AddValueAtIsland(BigIntegerWrapper(0), Island::Island2);
    map->key = LocationKey(Island::Island2, Location::Location1);
    const long first = std::stol(RewardsTest::Soft(Island::Island1)), second = std::stol(RewardsTest::Soft(Island::Island2));
    Take();
    EXPECT_EQ(std::stol(RewardsTest::Soft(Island::Island1)), first);
    EXPECT_EQ(std::stol(RewardsTest::Soft(Island::Island2)) - second, 500);
}

}  // namespace
