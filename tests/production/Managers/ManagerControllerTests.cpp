/*
 * Drives a real ManagerController through hiring, placing, ability timers, location changes,
 * prestige and saving, with fakes for the lines, seats, wallet, research and analytics around it.
 * The fixture boots the controller as a start-up would and records each placement announcement;
 * tests then call the controller and read what reached the fakes. Time moves only when a test
 * advances it, and the random source is seeded, so the expected draws and timings are exact. Tests
 * share state through the controller's record of the current location, so several clear the
 * recorded calls between steps to see one step alone.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "ManagersTestSupport.h"
#include "AnalyticsJournal.h"
#include "services/Analytics/AnalyticEvents.h"
#include "core/RandomSource.h"
#include "SaveRoundTrip.h"
#include "platform/engine/Clock.h"

namespace manager_controller_tests_file {

using namespace managers_tests;

const LocationKey kHome{Island::Island1, Location::Location1};
const LocationKey kAway{Island::Island1, Location::Location2};

// Holds the fakes by value and hands their addresses to the controller, so they must outlive every
// call made on it. Tests that need a second start-up call NewController again with a save instead
// of building a new fixture.
class ManagerControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The rarity and kind draws come from this shared source. Another seed, or an extra draw
        // before the tested ones, may shift the sequences the tests expect.
        RandomSource::Shared().Seed(11);
        // The providers have to be in place before NewController runs at the end of SetUp, because
        // the controller is wired during its start-up. The handles go into m_Provided and stay
        // there for the life of the fixture.
        m_Provided.push_back(Hollin::Beans::Provide<ILocationsState>(&m_Locations));
        GiveControllerNeighbours(m_Fakes, m_Research, m_Wallet, m_Equipment);
        m_Provided.push_back(Hollin::Beans::Provide<services::IAnalyticEvents>(&m_Analytics));
        // Large enough that price never stops a hire; the one test about a shortage lowers it
        // itself.
        m_Wallet.money = BigIntegerWrapper(1000000);
        m_Lines = engine::GameObject::Create("Lines")->AddComponent<FakeLines>();
        m_Controller = NewController(nullptr);
    }

    // A controller through its whole start-up, with the seats of two shafts, the lift and
    // the warehouse.
    ManagerController* NewController(std::unique_ptr<Data> save) {
        auto* controller = engine::GameObject::Create("Managers")->AddComponent<ManagerController>();
        controller->big_config = ManagerBigConfig::FromJson(TestConfigJson(), "test");
        // The seats are attached before the context is built and before Load, so that a restored
        // record finds a seat to show itself in.
        controller->manager_views.mine = {&m_Mine0, &m_Mine1};
        controller->manager_views.lift = &m_Lift;
        controller->manager_views.trade = &m_Trade;
        Hollin::Register<ManagerController>();
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext({m_Lines, controller});
        // On a second start-up the same FakeLines still holds its subscriptions to the previous
        // controller. Dropping them first keeps each announcement from being counted for both.
        m_Lines->subscriptions.clear();
        m_Lines->Listen(*controller);
        m_Placed.clear();
        // Subscribed ahead of PreInit, so placements announced during start-up are recorded too.
        // Assigning to the member replaces the subscription to an earlier controller.
        m_PlacedSubscription = controller->OnManagerPlaced().Subscribe([this](LineKey line, bool placed) { m_Placed.push_back({line, placed}); });
        controller->PreInit();
        // The save goes in between PreInit and Initing, and ownership passes to the controller.
        // Null stands for a first run with no record.
        controller->Load(std::move(save));
        controller->Initing();
        controller->PostInit();
        controller->SetIsTutorMode(true);  // MineSpeed Common managers unless a test says otherwise
        return controller;
    }

    // Hires through the same entry point as the buy button and detects success by the group's list
    // growing by one. Null means nothing was bought. A returned manager is not necessarily placed:
    // if the line was taken it has in_use false.
    std::shared_ptr<ManagerData> Buy(const LineKey& line) {
        auto& list = m_Controller->LocalData()->AllGroupManagers(line.group);
        const std::size_t before = list.size();
        m_Controller->ListenBuyManager(line);
        return list.size() > before ? list.back() : nullptr;
    }
    // Repeats the order of a location switch. Effects are drained while the old location is still
    // current; the current key changes before the two notifications, so that code asking for the
    // location during them gets the new one.
    void Enter(const LocationKey& key) {
        m_Controller->RemoveAllEffects();
        m_Locations.current = key;
        m_Controller->LocationChanged(key);
        m_Controller->AfterLocationChanged(key);
    }
    // Reduces the recorded ends to their reasons, in order. An empty string is the reason recorded
    // when a manager's state is re-validated, as opposed to a named cause such as DiscardManager.
    std::vector<std::string> EndReasons() const {
        std::vector<std::string> out;
        for (const auto& call : m_Lines->ended) out.push_back(call.reason);
        return out;
    }

    // One announcement from OnManagerPlaced: true when a manager takes the line, false when one
    // leaves it. The defaulted comparison lets whole sequences be checked, order included.
    struct Placement {
        LineKey line;
        bool placed;
        bool operator==(const Placement&) const = default;
    };

    // Describes FakeLines to the container as a controller implementing IProductionController. It
    // is declared ahead of the other members, so it is built before them and destroyed after them.
    Hollin::ClassTable::Scoped m_Classes{Hollin::Describe<FakeLines>().MonoController().Implements<IProductionController>()};
    production_tests::FakeLocations m_Locations;
    FakeResearch m_Research;
    shaft_tests::FakeWallet m_Wallet;
    shaft_tests::FakeAnalytics m_Analytics;
    NoEquipment m_Equipment;
    testing_support::FakeBeans m_Fakes;
    std::vector<engine::Subscription> m_Provided;
    FakeSeat m_Mine0, m_Mine1, m_Lift, m_Trade;
    // A plain pointer to a component on its own game object; the fixture does not delete it.
    FakeLines* m_Lines = nullptr;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    ManagerController* m_Controller = nullptr;
    std::vector<Placement> m_Placed;
    engine::Subscription m_PlacedSubscription;
};

TEST_F(ManagerControllerTest, AHireIsJournalledByTheAnalyticsFacadeWithItsFields) {
    // The journal is static and outlives a test, so it is emptied here and again at the end.
    // Otherwise the count of one event would depend on which tests ran before.
    services::AnalyticsSdks::Reset();
    auto* facade = engine::GameObject::Create("Analytics")->AddComponent<Analytics::AnalyticEvents>();
    // Provided on top of the fake from SetUp, so the hire below goes through the real facade and
    // its journal rather than into m_Analytics.
    auto provided = Hollin::Beans::Provide<services::IAnalyticEvents>(facade);
    ASSERT_NE(Buy(LineKey::Mine(0)), nullptr);
    const auto events = production_tests::JournalledEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "ManagersHireManager");
    EXPECT_EQ(events[0]["parameters"], (nlohmann::json{{"MineID", 0}, {"HireManager", "Shaft0"}}));
    services::AnalyticsSdks::Reset();
}

TEST_F(ManagerControllerTest, BuyingChargesTheTableTimesResearchAndPlacesOnlyOnAnEmptyLine) {
    m_Research.hirePrice = 0.5f;
    m_Research.boosts[TypeBoostInteract::CheapeningManagers] = 0.5f;
    // The two factors multiply: 0.5 x 0.5 = 0.25, and the first shaft manager's 100 becomes 25.
    // The lift's 12.5 is cut to 12.
    EXPECT_EQ(m_Controller->GetManagerPrice(ProductionGroup::Mine), BigIntegerWrapper(25));
    EXPECT_EQ(m_Controller->GetManagerPrice(ProductionGroup::Lift), BigIntegerWrapper(12));  // 12.5, whole coins only

    auto first = Buy(LineKey::Mine(0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->in_use);
    EXPECT_EQ(first->Line(), LineKey::Mine(0));
    EXPECT_EQ(first->timer_state, TimerState::Ready);
    EXPECT_FALSE(first->timer.has_value());
    EXPECT_TRUE(first->IsAnimationNeeded());
    EXPECT_EQ(m_Controller->Config()->names[static_cast<std::size_t>(first->name_id)].sex, first->sex);
    EXPECT_EQ(m_Mine0.data, first);
    EXPECT_EQ(m_Placed, (std::vector<Placement>{{LineKey::Mine(0), true}}));
    ASSERT_EQ(m_Analytics.sent.size(), 1u);
    EXPECT_EQ(m_Analytics.sent[0].name, "ManagersHireManager");
    EXPECT_EQ(m_Analytics.sent[0].parameters, (nlohmann::json{{"MineID", 0}, {"HireManager", "Shaft0"}}));
    EXPECT_EQ(m_Controller->SelectedLineKey(), LineKey::Mine(0));

    // The line is taken: the next one stays free, silently, and each is priced by the count.
    auto second = Buy(LineKey::Mine(0));
    // Paying and placing are separate steps: the second hire is charged and joins the group's
    // list, but it neither displaces the seated manager nor sends a hire event.
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->in_use);
    EXPECT_EQ(m_Mine0.data, first);
    EXPECT_EQ(m_Analytics.sent.size(), 1u);
    Buy(LineKey::Mine(1));
    Buy(LineKey::Mine(1));
    // The price depends on how many managers the group has, not on the line: 100, 200, 400 and 400
    // before the 0.25 factor. The third and fourth hires cost the same although they go to another
    // shaft.
    EXPECT_EQ(m_Wallet.charged, (std::vector<BigIntegerWrapper>{BigIntegerWrapper(25), BigIntegerWrapper(50), BigIntegerWrapper(100),
                                                                 BigIntegerWrapper(100)}));
    EXPECT_TRUE(m_Controller->HasManagerAtLevel(ProductionGroup::Mine, 2));
    EXPECT_FALSE(m_Controller->HasManagerAtLevel(ProductionGroup::Mine, 3));
    EXPECT_FALSE(m_Controller->HasManagerAtLevel(ProductionGroup::Mine, 4));

    // A wallet short of the price buys nothing (the shortage popup opens).
    m_Wallet.money = BigIntegerWrapper(10);
    EXPECT_EQ(Buy(LineKey::Lift()), nullptr);
    // The wallet holds 10 and the lift costs 12. The refusal happens before any record is made, so
    // the group's list does not grow and the line stays empty.
    EXPECT_EQ(m_Wallet.shortages, 1);
    EXPECT_FALSE(m_Controller->HasPlacedManager(LineKey::Lift()));
}

TEST_F(ManagerControllerTest, PityGivesARareAfterFourMissesAndAnEpicAfterNine) {
    using R = ManagerRarity;
    std::vector<ManagerRarity> drawn;
    for (int i = 0; i < 12; ++i) drawn.push_back(m_Controller->GetRarity(ProductionGroup::Mine, ManagerType::MineSpeed));
    const R C = R::Common, Y = R::Rarу, Z = R::Zedo;
    // Four commons make the fifth draw rare, and again the tenth. Only commons add to the epic
    // count here: 4 + 4 + 1 = 9 after the eleventh draw, so the twelfth is epic.
    EXPECT_EQ(drawn, (std::vector<ManagerRarity>{C, C, C, C, Y, C, C, C, C, Y, C, Z}));
    // Draws with no manager of the kind yet are the normal first hires, not errors.
    EXPECT_FALSE(m_Log.Contains("managers is null or empty"));

    // With an epic of that kind in the group the epic rule rests; the rare one goes on.
    auto epic = std::make_shared<ManagerData>();
    epic->manager_type = ManagerType::MineSpeed;
    epic->rarity = R::Zedo;
    // Put straight into the list, because what matters to the draw is that the group owns an epic
    // of this kind, not how it was hired.
    m_Controller->LocalData()->AllGroupManagers(ProductionGroup::Mine).push_back(epic);
    drawn.clear();
    for (int i = 0; i < 12; ++i) drawn.push_back(m_Controller->GetRarity(ProductionGroup::Mine, ManagerType::MineSpeed));
    // The first rare comes after three commons, not four: the common drawn eleventh in the first
    // series still counts, since the epic after it did not reset the rare count.
    EXPECT_EQ(drawn, (std::vector<ManagerRarity>{C, C, C, Y, C, C, C, C, Y, C, C, C}));
    // The epic draw reset this count, and the 3 + 4 + 3 commons since then bring it to 10. It
    // keeps growing while the epic rule rests, which is why the Sale draw below pays out at once.
    EXPECT_EQ(m_Controller->CountNoZedo(), 10);
    // For another kind there is no epic yet: the tenth miss in a row brings one.
    EXPECT_EQ(m_Controller->GetRarity(ProductionGroup::Mine, ManagerType::Sale), Z);
}

TEST_F(ManagerControllerTest, NewManagersDrawTheirKindUnlessTheTutorialHires) {
    m_Controller->SetIsTutorMode(false);
    std::set<ManagerType> kinds;
    // Forty draws over four kinds, collected in a set: it must hold each of the lift's kinds and
    // nothing foreign to it.
    for (int i = 0; i < 40; ++i) kinds.insert(m_Controller->GenerateManagerData(ProductionGroup::Lift)->manager_type);
    EXPECT_EQ(kinds, (std::set<ManagerType>{ManagerType::LoadSpeed, ManagerType::Sale, ManagerType::MoveSpeed, ManagerType::CargoAmount}));
    m_Controller->SetIsTutorMode(true);
    const int misses = m_Controller->CountNoRary();
    auto tutorial = m_Controller->GenerateManagerData(ProductionGroup::Lift);
    // MineSpeed is not among the lift's own kinds above; tutorial mode overrides the group's list.
    EXPECT_EQ(tutorial->manager_type, ManagerType::MineSpeed);
    EXPECT_EQ(tutorial->rarity, ManagerRarity::Common);
    // Compared for inequality only, as a draw can either raise the count or, on a rare, set it
    // back to zero.
    EXPECT_NE(m_Controller->CountNoRary(), misses);  // the hidden draw still counts
    // A group outside the enum is refused with an exception rather than given an empty list of
    // kinds.
    EXPECT_THROW(ManagerController::GetGroupTypes(static_cast<ProductionGroup>(7)), std::out_of_range);
}

TEST_F(ManagerControllerTest, PlacingOverAnActiveManagerEndsItsAbilityAndTakingOffFreesTheSeat) {
    auto first = Buy(LineKey::Mine(0));
    auto second = Buy(LineKey::Mine(0));
    // Cleared by hand so that the check after HireManager proves that placing sets it again.
    second->SetIsAnimationNeeded(false);
    m_Controller->ActivateManager(first, LineKey::Mine(0));
    EXPECT_EQ(m_Lines->Count(LineKey::Mine(0), ProdParamType::RssPerSec), 1u);
    EXPECT_EQ(m_Mine0.state, TimerState::Active);
    EXPECT_TRUE(m_Mine0.glow);
    m_Lines->ended.clear();
    m_Placed.clear();

    // Replacing is a take-off followed by a placement: the running ability is ended, the old
    // manager goes straight to its full 120 s cool-down, the seat is announced free, and only then
    // is the newcomer announced.
    m_Controller->HireManager(second, LineKey::Mine(0));
    EXPECT_EQ(EndReasons(), (std::vector<std::string>{"DiscardManager", ""}));  // then the newcomer's re-validation
    EXPECT_EQ(m_Lines->Count(LineKey::Mine(0), ProdParamType::RssPerSec), 0u);
    EXPECT_FALSE(first->in_use);
    EXPECT_EQ(first->timer_state, TimerState::Cooldown);
    EXPECT_FLOAT_EQ(first->Timer().BaseTime(), 120.0f);
    EXPECT_EQ(m_Placed, (std::vector<Placement>{{LineKey::Mine(0), false}, {LineKey::Mine(0), true}}));
    EXPECT_TRUE(second->IsAnimationNeeded());
    EXPECT_EQ(m_Mine0.data, second);
    EXPECT_EQ(m_Controller->GetManagerData(LineKey::Mine(0)), second);

    // Taking off a ready manager: no ability ends, the seat empties.
    m_Lines->ended.clear();
    m_Placed.clear();
    m_Analytics.sent.clear();
    m_Controller->DiscardManager(second, LineKey::Mine(0));
    EXPECT_TRUE(m_Lines->ended.empty());
    EXPECT_EQ(m_Placed, (std::vector<Placement>{{LineKey::Mine(0), false}}));
    EXPECT_EQ(m_Mine0.data, nullptr);
    EXPECT_FALSE(m_Controller->HasPlacedManager(LineKey::Mine(0)));
    EXPECT_EQ(second->timer_state, TimerState::Ready);
    ASSERT_EQ(m_Analytics.sent.size(), 1u);
    // Taking off reports through the same HireManager field as hiring, but with another text for
    // the same line: Shaft0 on hire and Shaft1 here, Lift and Lift None for the lift below.
    EXPECT_EQ(m_Analytics.sent[0].parameters["HireManager"], "Shaft1");

    // The cool-down of a manager off its line ends without a word.
    m_Placed.clear();
    // One second more than the 120 s cool-down. The timer goes on although the manager has no
    // seat.
    Seconds(121, 0.5);
    EXPECT_EQ(first->timer_state, TimerState::Ready);
    EXPECT_TRUE(m_Lines->ended.empty());
    EXPECT_TRUE(m_Placed.empty());

    // A placed manager moved to another line leaves the first one.
    m_Controller->HireManager(first, LineKey::Mine(1));
    m_Placed.clear();
    m_Controller->HireManager(first, LineKey::Mine(0));
    // The old line is vacated before the new one is filled, so the manager is at no time announced
    // on two lines.
    EXPECT_EQ(m_Placed, (std::vector<Placement>{{LineKey::Mine(1), false}, {LineKey::Mine(0), true}}));
    EXPECT_EQ(m_Mine1.data, nullptr);
    EXPECT_EQ(m_Mine0.data, first);

    // The lift's texts name the group.
    m_Analytics.sent.clear();
    auto lift = Buy(LineKey::Lift());
    m_Controller->DiscardManager(lift, LineKey::Lift());
    ASSERT_EQ(m_Analytics.sent.size(), 2u);
    EXPECT_EQ(m_Analytics.sent[0].parameters["HireManager"], "Lift");
    EXPECT_EQ(m_Analytics.sent[1].parameters["HireManager"], "Lift None");
}

TEST_F(ManagerControllerTest, APlacementClearsOtherManagersRecordedOnTheSameLineAtOnce) {
    // A damaged record: two managers on one shaft.
    auto& shafts = m_Controller->LocalData()->AllGroupManagers(ProductionGroup::Mine);
    for (int name : {0, 1}) {
        auto manager = std::make_shared<ManagerData>();
        manager->name_id = name;
        manager->in_use = true;
        manager->line_id = 1;
        shafts.push_back(manager);
    }
    // The manager being placed already names this line in its record. Placement still has to go
    // through the other entries, or two managers would claim one seat.
    m_Controller->HireManager(shafts[0], LineKey::Mine(1));
    EXPECT_TRUE(shafts[0]->in_use);
    EXPECT_FALSE(shafts[1]->in_use);
    EXPECT_EQ(m_Mine1.data, shafts[0]);
}

TEST_F(ManagerControllerTest, AnAbilityRunsItsActiveTimeThenCoolsDownWithTheBonuses) {
    m_Research.boosts[TypeBoostInteract::SlowdownEffectTime] = 0.25f;
    m_Research.boosts[TypeBoostInteract::AccelerationCooldownManagers] = 0.5f;
    auto manager = Buy(LineKey::Mine(0));
    m_Lines->activated.clear();
    m_Lines->ended.clear();

    m_Analytics.sent.clear();
    m_Controller->ActivateManager(manager, LineKey::Mine(0));
    EXPECT_EQ(manager->timer_state, TimerState::Active);
    // The research bonus lengthens the time: 30 x (1 + 0.25) = 37.5. The cool-down bonus shortens
    // it: 120 x (1 - 0.5) = 60.
    EXPECT_FLOAT_EQ(manager->Timer().BaseTime(), 37.5f);
    ASSERT_FALSE(m_Analytics.sent.empty());
    EXPECT_EQ(m_Analytics.sent.back().name, "UseManager");
    EXPECT_EQ(m_Analytics.sent.back().parameters, (nlohmann::json{{"Place", "Mine"}, {"Type", "RssPerSec"}}));
    ASSERT_EQ(m_Lines->activated.size(), 1u);
    EXPECT_EQ(m_Lines->activated[0].type, ProdParamType::RssPerSec);
    EXPECT_DOUBLE_EQ(m_Lines->lines[LineKey::Mine(0)][ProdParamType::RssPerSec].GetEffectsMul(), 2.0);
    // Activation is accepted only from Ready. A repeat during Active must not apply the effect
    // again, and the attempt during Cooldown further down must not restart the ability.
    m_Controller->ActivateManager(manager, LineKey::Mine(0));  // already running
    EXPECT_EQ(m_Lines->activated.size(), 1u);

    // The checks bracket each boundary: 37 s is short of 37.5 and 38 s is past it; then 59 s is
    // short of the 60 s cool-down and 60.5 s is past it.
    Seconds(37.0, 0.25);
    EXPECT_EQ(manager->timer_state, TimerState::Active);
    Seconds(1.0, 0.25);
    EXPECT_EQ(manager->timer_state, TimerState::Cooldown);
    EXPECT_FLOAT_EQ(manager->Timer().BaseTime(), 60.0f);
    EXPECT_EQ(EndReasons(), (std::vector<std::string>{"ListenManagerTimerCompleted"}));
    EXPECT_EQ(m_Mine0.state, TimerState::Cooldown);
    EXPECT_FALSE(m_Mine0.glow);
    m_Controller->ActivateManager(manager, LineKey::Mine(0));
    EXPECT_EQ(manager->timer_state, TimerState::Cooldown);

    Seconds(59.0, 0.25);
    EXPECT_EQ(manager->timer_state, TimerState::Cooldown);
    Seconds(1.5, 0.25);
    EXPECT_EQ(manager->timer_state, TimerState::Ready);
    EXPECT_EQ(m_Mine0.state, TimerState::Ready);

    // Tenths of a second, ties to even; negative bonuses give no time at all.
    ManagerInfo info;
    info.param.active_time = 33.333f;
    info.param.cd_time = 10.0f;
    m_Research.boosts.clear();
    EXPECT_FLOAT_EQ(m_Controller->Calculator().GetActiveTime(info, LineKey::Mine(0)), 33.3f);
    // 0.25 s is exactly 2.5 tenths and goes to the even 2, giving 0.2; rounding halves up would
    // give 0.3.
    info.param.active_time = 0.25f;
    EXPECT_FLOAT_EQ(m_Controller->Calculator().GetActiveTime(info, LineKey::Mine(0)), 0.2f);
    // The factors become 1 - 3 = -2 and 1 - 2 = -1. Both products are negative, and the result is
    // held at zero.
    m_Research.boosts[TypeBoostInteract::SlowdownEffectTime] = -3.0f;
    m_Research.boosts[TypeBoostInteract::AccelerationCooldownManagers] = 2.0f;
    EXPECT_FLOAT_EQ(m_Controller->Calculator().GetActiveTime(info, LineKey::Mine(0)), 0.0f);
    EXPECT_FLOAT_EQ(m_Controller->Calculator().GetEffectCooldownTime(info, LineKey::Mine(0)), 0.0f);
}

TEST_F(ManagerControllerTest, ACountdownThatEndsEarlyAgainstTheStoredTimerStartsAgain) {
    auto manager = Buy(LineKey::Mine(0));
    m_Controller->ActivateManager(manager, LineKey::Mine(0));
    // The device clock steps back 10 s: the stored countdown has that much more to run.
    m_Clock->SetNow(m_Clock->Now() - std::chrono::seconds(10));
    // The running countdown has finished its 30 s, but by the stored timer only 20.5 s have passed
    // and 9.5 s remain. The stored timer wins, so the ability stays on and a new countdown covers
    // the rest.
    Seconds(30.5, 0.25);
    EXPECT_TRUE(m_Log.Contains("timer not expired"));
    EXPECT_EQ(manager->timer_state, TimerState::Active);
    Seconds(10.0, 0.25);
    EXPECT_EQ(manager->timer_state, TimerState::Cooldown);
}

// A manager of 20 s active and 60 s cool-down, activated, then away for a while.
TEST_F(ManagerControllerTest, TimeAwayCountsAgainstBothPhases) {
    // away is the seconds spent absent, left the seconds expected on the timer afterwards, and
    // onLine the number of effects the line should carry on return.
    struct Case {
        double away;
        bool byLocation;
        TimerState state;
        float left;
        std::size_t onLine;
    };
    // The phases are laid end to end, 20 + 60 = 80 s. After 5 s there are 15 s of ability left;
    // after 50 s the cool-down has 80 - 50 = 30 s left; after 100 s both are over. Leaving by
    // location must give the same results as the background.
    const std::vector<Case> cases{
        {5, false, TimerState::Active, 15, 1},   {50, false, TimerState::Cooldown, 30, 0}, {100, false, TimerState::Ready, 0, 0},
        {5, true, TimerState::Active, 15, 1},    {50, true, TimerState::Cooldown, 30, 0},  {100, true, TimerState::Ready, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.away) + (c.byLocation ? " s at another location" : " s in the background"));
        auto manager = Buy(LineKey::Mine(0));
        ASSERT_NE(manager, nullptr);
        if (!manager->in_use) m_Controller->HireManager(manager, LineKey::Mine(0));
        // Changed before activation, since the phase length is taken from the rarity at that
        // moment. A common manager would run 30 s.
        manager->rarity = ManagerRarity::Rarу;
        m_Controller->ActivateManager(manager, LineKey::Mine(0));
        ASSERT_FLOAT_EQ(manager->Timer().BaseTime(), 20.0f);
        m_Lines->ended.clear();
        if (c.byLocation) {
            Enter(kAway);
            EXPECT_EQ(m_Lines->Count(LineKey::Mine(0), ProdParamType::RssPerSec), 0u);
            // Moves the clock without running frames, so no countdown ticks meanwhile; the state
            // has to be worked out from the stored time on return.
            m_Clock->Advance(c.away);
            Enter(kHome);
        } else {
            m_Clock->Advance(c.away);
            m_Controller->OnFocus(true);
        }
        EXPECT_EQ(manager->timer_state, c.state);
        EXPECT_NEAR(manager->Timer().GetTimeLeft(), c.left, 0.05);
        EXPECT_EQ(m_Lines->Count(LineKey::Mine(0), ProdParamType::RssPerSec), c.onLine);
        if (c.state != TimerState::Active) {
            EXPECT_EQ(EndReasons().back(), "");
        }
        // And the phase runs on from there.
        Seconds(c.left + 1.0, 0.25);
        EXPECT_EQ(manager->timer_state, c.state == TimerState::Active ? TimerState::Cooldown : TimerState::Ready);
        Seconds(61, 0.5);
        // Leaves the line empty for the next case, so that its hire is placed at once.
        m_Controller->ResetPrestige(kHome);
    }
}

TEST_F(ManagerControllerTest, EveryLocationKeepsItsPlacementsAndPrestigeClearsThem) {
    auto shaft = Buy(LineKey::Mine(0));
    auto lift = Buy(LineKey::Lift());
    Enter(kAway);
    // The short form asks about the current location, the form with a key about the named one.
    // Seats are shared by all locations, so they must be emptied on entering one without managers.
    EXPECT_FALSE(m_Controller->HasPlacedManager(LineKey::Mine(0)));
    EXPECT_TRUE(m_Controller->HasPlacedManager(kHome, LineKey::Mine(0)));
    EXPECT_EQ(m_Mine0.data, nullptr);
    EXPECT_EQ(m_Lift.data, nullptr);
    // Prices count the managers of the location entered.
    EXPECT_EQ(m_Controller->GetManagerPrice(ProductionGroup::Mine), BigIntegerWrapper(100));
    auto away = Buy(LineKey::Mine(0));
    EXPECT_EQ(m_Mine0.data, away);

    Enter(kHome);
    EXPECT_EQ(m_Mine0.data, shaft);
    EXPECT_EQ(m_Lift.data, lift);
    // One shaft manager is hired here, so the next costs 200; the one bought at the other location
    // does not count.
    EXPECT_EQ(m_Controller->GetManagerPrice(ProductionGroup::Mine), BigIntegerWrapper(200));

    // A passive location loses its managers without a word; the active one takes them off first.
    m_Placed.clear();
    m_Controller->ResetPrestige(kAway);
    EXPECT_TRUE(m_Placed.empty());
    EXPECT_FALSE(m_Controller->HasPlacedManager(kAway, LineKey::Mine(0)));
    // Resetting a location with no record must pass without effect.
    m_Controller->ResetPrestige({Island::Island3, Location::Location4});  // never entered
    m_Controller->ResetPrestige(kHome);
    EXPECT_EQ(m_Placed, (std::vector<Placement>{{LineKey::Lift(), false}, {LineKey::Mine(0), false}}));
    EXPECT_EQ(m_Mine0.data, nullptr);
    EXPECT_EQ(m_Lift.data, nullptr);
    EXPECT_TRUE(m_Controller->LocalData()->AllManagers().empty());
    // Prestige empties the groups but keeps all three of them, so later hires still find their
    // list.
    EXPECT_EQ(m_Controller->LocalData()->Groups().size(), 3u);
    EXPECT_EQ(m_Controller->GetManagerPrice(ProductionGroup::Mine), BigIntegerWrapper(100));
    EXPECT_TRUE(m_Log.Contains("ManagersReset"));
}

TEST_F(ManagerControllerTest, TheDrainOfLineEffectsEndsEvenWhenNobodyRemovesThem) {
    // Puts effects on the lines directly, with no manager behind them: two on one shaft, of which
    // one is from a card, and one on the lift. The drain has to clear them by what the lines hold,
    // not by the placed managers.
    auto fill = [this] {
        m_Lines->lines.clear();
        m_Lines->lines[LineKey::Mine(0)][ProdParamType::RssPerSec].SetEffect(
            ProductionEffect(EffectSource::Manager, ProdParamType::RssPerSec, EffectInfluence::Big, 2));
        m_Lines->lines[LineKey::Mine(0)][ProdParamType::RssPerSec].SetEffect(
            ProductionEffect(EffectSource::Card, ProdParamType::RssPerSec, EffectInfluence::Big, 3));
        m_Lines->lines[LineKey::Lift()][ProdParamType::CargoAmount].SetEffect(
            ProductionEffect(EffectSource::Manager, ProdParamType::CargoAmount, EffectInfluence::Big, 2));
        m_Lines->ended.clear();
    };
    fill();
    m_Controller->RemoveAllEffects();
    EXPECT_EQ(m_Lines->Count(LineKey::Mine(0), ProdParamType::RssPerSec), 0u);
    EXPECT_EQ(m_Lines->Count(LineKey::Lift(), ProdParamType::CargoAmount), 0u);
    EXPECT_EQ(m_Lines->ended.size(), 3u);

    fill();
    // A stubborn line reports the end but keeps its effect. A loop running until the line is empty
    // would never finish, so the drain has to notice that nothing changed.
    m_Lines->stubborn = true;
    m_Controller->RemoveAllEffects();
    EXPECT_EQ(m_Lines->ended.size(), 2u);  // one try per group, then it gives up on that group
    EXPECT_TRUE(m_Log.Contains("an ended effect stays on"));
}

TEST_F(ManagerControllerTest, StartUpAnnouncesRunningAbilitiesTwiceAndNothingPilesUpLater) {
    auto manager = Buy(LineKey::Mine(0));
    m_Controller->ActivateManager(manager, LineKey::Mine(0));
    // Taken while the controller still exists. After the destruction below, m_Controller must not
    // be used until it is assigned again.
    auto save = m_Controller->GetSave();
    engine::Object::Destroy(m_Controller->GetGameObject());
    Frames(1);
    // Five of the 30 s of ability pass while no controller runs, so the restored one should still
    // find it active.
    Seconds(5, 0.25);

    m_Lines->activated.clear();
    m_Controller = NewController(std::move(save));
    auto restored = m_Controller->GetManagerData(LineKey::Mine(0));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->Timer().TimerState(), TimerState::Active);
    // Re-applied when its seat takes the record and when its phase is derived again, and each
    // announced once more by the replay at the end of start-up.
    EXPECT_EQ(m_Lines->activated.size(), 4u);
    EXPECT_EQ(m_Controller->InitEventPoolSize(), 0u);
    m_Lines->activated.clear();
    for (int i = 0; i < 3; ++i) {
        Enter(kAway);
        Enter(kHome);
    }
    EXPECT_EQ(m_Controller->InitEventPoolSize(), 0u);
    // Three returns with two applications each. The line still carries a single effect, so
    // applying again replaces it rather than stacking another.
    EXPECT_EQ(m_Lines->activated.size(), 6u);  // two per return, none replayed
    EXPECT_EQ(m_Lines->Count(LineKey::Mine(0), ProdParamType::RssPerSec), 1u);
    EXPECT_EQ(m_Mine0.data, restored);
}

TEST_F(ManagerControllerTest, TheRecordSurvivesTheSaveFileAndOlderFilesLoad) {
    auto first = Buy(LineKey::Mine(0));
    Buy(LineKey::Mine(0));
    Buy(LineKey::Trade());
    m_Controller->ActivateManager(first, LineKey::Mine(0));
    auto record = m_Controller->GetSave();

    // Goes through a real file in the test's data directory; comparing the JSON of both records
    // covers each field that is written.
    auto loaded = testing_support::RoundTrip(m_DataDir, *record);
    ASSERT_NE(loaded, nullptr);
    nlohmann::json before, after;
    record->WriteFields(before);
    loaded->WriteFields(after);
    EXPECT_EQ(before, after);
    // Only the first shaft manager was ever activated. One without a timer is saved without the
    // key, so readers must accept its absence.
    EXPECT_TRUE(before["datas"][0]["groups"][2]["managers"][0].contains("timer"));
    EXPECT_FALSE(before["datas"][0]["groups"][2]["managers"][1].contains("timer"));

    // The copy handed to the save is the managers' own: later changes don't reach it.
    first->in_use = false;
    nlohmann::json again;
    record->WriteFields(again);
    EXPECT_EQ(before, again);

    // An older record: no timer, no warehouse group.
    LocationManagersData old;
    // Groups are matched by their stored number, not by position: here 1 comes before 0, and 0 is
    // the shafts. The group that is absent is added empty, so all three exist after reading.
    old.ReadFields(nlohmann::json::parse(R"({"key": {"island": 0, "location": 0},
        "groups": [{"group": 1, "managers": []}, {"group": 0, "managers": [{"in_use": true, "line_id": 2, "group": 0,
                    "manager_type": 2, "rarity": 1, "sex": 1, "name_id": 1, "timer_state": 0}]}]})"));
    ASSERT_EQ(old.Groups().size(), 3u);
    auto placed = old.GetPlacedManager(LineKey::Mine(2));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->rarity, ManagerRarity::Rarу);
    EXPECT_FLOAT_EQ(placed->Timer().BaseTime(), 0.0f);
    // With a base time of zero the percentage has to be 0 rather than the result of a division by
    // zero.
    EXPECT_FLOAT_EQ(placed->Timer().GetPercent(), 0.0f);
    EXPECT_TRUE(old.AllGroupManagers(ProductionGroup::Trade).empty());
    // A rarity outside the enum stops the load with an exception instead of entering the record as
    // an unknown value.
    EXPECT_THROW(old.ReadFields(nlohmann::json::parse(R"({"groups": [{"group": 1, "managers": [{"rarity": 9}]}]})")), std::out_of_range);
}

}  // namespace

namespace manager_controller_super_buttons_tests {

using manager_controller_tests_file::ManagerControllerTest;

// A validator with a fixed answer, standing in for the tutorial's.
class Allow final : public ISuperMangersButtonValidator {
public:
    explicit Allow(bool allow) : m_Allow(allow) {}
    bool ValidateInteractiveButton() const override { return m_Allow; }

private:
    bool m_Allow;
};

// The super-manager buttons show once the tutorial's validator allows them, or once the super
// manager the shop sells is owned; another owned super manager does not count.
TEST_F(ManagerControllerTest, TheSuperManagerButtonsFollowTheValidatorOrTheShopsSuperManager) {
    // An empty validator means none is installed, which counts as not allowing; an empty owned
    // means no super manager is bought.
    struct Case {
        std::optional<bool> validator;
        std::optional<int> owned;
        bool shown;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, false}, {false, std::nullopt, false}, {true, std::nullopt, true},
        {false, ManagerController::m_IndexShopManager, true}, {false, 3, false}, {std::nullopt, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "validator " << (c.validator ? std::to_string(*c.validator) : "none") << ", owned "
                                        << (c.owned ? std::to_string(*c.owned) : "none"));
        m_Controller->m_SuperManagersButtonValidator = c.validator ? std::make_shared<const Allow>(*c.validator) : nullptr;
        // The captured value is a copy, so the callback does not depend on the loop's case. An
        // empty optional compares unequal to every id, which gives the answer "not bought" without
        // a separate check.
        m_Controller->m_IsSuperManagerBought = [owned = c.owned](int id) { return owned == id; };
        EXPECT_EQ(m_Controller->GetActiveSuperManagersStatus(), c.shown);
    }
}

}  // namespace manager_controller_super_buttons_tests
