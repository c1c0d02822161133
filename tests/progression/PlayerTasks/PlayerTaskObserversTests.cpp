/*
 * Checks that events raised by the real game controllers arrive at the player task observers under
 * the right key and with the right amount. The fixture builds the controllers as scene components,
 * fills the remaining dependencies with fakes, wires a container over both and takes the observer
 * registry from it. Tests subscribe first, then invoke controller events or spend currency, and
 * compare the text collected in one shared list. Subscribing has to come first, because the list
 * holds only what the callbacks receive.
 */
#include <gtest/gtest.h>

#include "progression/Boosters/BoosterController.h"
#include "progression/Research/ResearchController.h"

#include <functional>

#include "../ProgressionTestSupport.h"
#include "FakeBeans.h"
#include "IncomeNeighbours.h"
#include "ProductionTestSupport.h"
#include "production/OpenNewLocationController.h"
#include "production/ProductionMaster.h"
#include "production/Trade/ITradeController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "progression/PlayerTasks/PlayerTaskObserversController.h"
#include "world/Currency/HardCurrencyController.h"
#include "production/LocationsConfigController.h"
#include "world/Locations/LocationsController.h"

namespace player_task_observers_tests_file {

using namespace progression_tests;
using PlayerTask::IPlayerTaskObserver;
using PlayerTask::PlayerTaskObserversController;
using Utility::Datas::BigIntegerWrapper;

constexpr LocationKey kFirst{Island::Island1, Location::Location1};
constexpr LocationKey kEvent{Island::EventLocation, Location::Location1};
constexpr LocationKey kWeekend{Island::WeekendIsland, Location::Location1};

// The warehouse, which the locations controller stops on a switch.
class NoWarehouse final : public ITradeController {
public:
    // Empty bodies are enough here: a location switch can call through the interface without any
    // warehouse objects in the scene.
    void WorkerComplete(const BigIntegerWrapper&, const LocationKey&) override {}
    void KillAnimations() override {}
};

// ListenToAll requires an observer for each of these keys, including the four that the tests
// expect to stay silent. The spelling must match exactly, since lookup is case-sensitive.
const std::vector<std::string> kKeys = {"Achievement", "Boosters", "EventTrunk", "HardCurrency", "InApp", "LevelsSuperManager",
                                        "LevelUpResearch", "LevelUpTrunk", "Mine", "Prestige", "Trunk", "SuperManager"};

class PlayerTaskObserversTest : public testing_support::EngineTest {
protected:
    // The order matters: the components and fakes have to exist before Wire builds the container
    // over them, and the registry can be fetched only from the finished container.
    void SetUp() override {
        EngineTest::SetUp();
        m_Mines = Make<MinesController>("MinesController");
        m_Locations = Make<LocationsController>("LocationsController");
        m_Hard = Make<HardCurrencyController>("HardCurrencyController");
        m_Achievements = Make<AchievementController>("AchievementController");
        m_Boosters = Make<BoosterController>("BoosterController");
        m_Research = Make<ResearchController>("ResearchController");
        m_Hard->Load(nullptr);
        // The locations controller takes its configs from there.
        auto* configs = Make<LocationsConfigController>("LocationsConfigController");
        // What the sources read beside one another: the wallet, the income, the event mine's look, new locations.
        auto* soft = Make<SoftCurrencyController>("SoftCurrencyController");
        auto* production = Make<ProductionMaster>("ProductionMaster");
        auto* opening = Make<CoreGameplay::Mine::OpenNewLocationController>("OpenNewLocationController");
        m_Fakes.Add<IEventMineView>(m_EventMine);
        m_Fakes.Add<ITradeController>(m_Warehouse);
        // The three interfaces left out correspond to the real achievement, booster and research
        // controllers made above, whose events the tests raise.
        m_Neighbours.GiveAllBut<IAchievementController, IBoosterController, IResearchLocationBonus>(m_Fakes);
        m_Context = Wire({m_Mines, m_Locations, m_Hard, m_Achievements, m_Boosters, m_Research, configs, soft, production, opening,
                          m_Neighbours.HardPrices()});
        m_Registry = m_Context->GetBean<PlayerTaskObserversController>();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // the registry without checking it again.
        ASSERT_NE(m_Registry, nullptr);
    }

    // Every key's observer, each reporting into `m_Heard` as "key amount".
    void ListenToAll() {
        for (const auto& key : kKeys) {
            IPlayerTaskObserver* observer = m_Registry->GetObserver(key);
            ASSERT_NE(observer, nullptr) << key;
            EXPECT_EQ(observer->TargetKey(), key);
            // The amount becomes decimal text, so 25 levels are stored as "LevelUpTrunk 25". The
            // callback captures the fixture itself and therefore must not be called after the
            // fixture is gone.
            observer->Subscribe([this](const std::string& k, const mpz_class& amount) { m_Heard.push_back(k + " " + amount.get_str()); });
        }
    }

    // Both locations are loaded each time, three shafts in the first and one in the event
    // location. Only the active one differs, and it decides whether an added shaft counts for
    // "Trunk" or "EventTrunk".
    void EnterShafts(LocationKey active) { m_Mines->Load(Shafts({{kFirst, 3}, {kEvent, 1}}, active)); }

    MinesController* m_Mines = nullptr;
    LocationsController* m_Locations = nullptr;
    HardCurrencyController* m_Hard = nullptr;
    AchievementController* m_Achievements = nullptr;
    BoosterController* m_Boosters = nullptr;
    ResearchController* m_Research = nullptr;
    // The fakes are declared ahead of m_Context. Members are destroyed in reverse order, so the
    // fixture lets go of the container while the fakes still exist; keep that order when adding
    // another fake.
    production_tests::FakeEventMine m_EventMine;
    NoWarehouse m_Warehouse;
    production_tests::IncomeNeighbours m_Neighbours;
    testing_support::FakeBeans m_Fakes;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    PlayerTaskObserversController* m_Registry = nullptr;
    std::vector<std::string> m_Heard;
};

TEST_F(PlayerTaskObserversTest, EachSourceEventReachesOnlyItsOwnKeyWithItsAmount) {
    ListenToAll();
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> heard;
    };
    // The cases run in order on the same controllers, so later ones build on earlier ones. Adding
    // 200 hard currency is not heard, spending 150 of it is, and the following attempt to spend
    // 1000 is refused. An added shaft reports 1 whatever number the event carries, as does a
    // booster raised with 45, whereas an upgrade passes its 25 through.
    const std::vector<Case> cases = {
        {"a shaft in the first mine", [&] { EnterShafts(kFirst); m_Mines->OnMineAdded().Invoke(3); }, {"Trunk 1"}},
        {"a shaft in the event mine", [&] { EnterShafts(kEvent); m_Mines->OnMineAdded().Invoke(1); }, {"EventTrunk 1"}},
        {"25 levels for one shaft", [&] { m_Mines->OnUpgrade.Invoke(25); }, {"LevelUpTrunk 25"}},
        {"150 hard currency spent", [&] { m_Hard->AddValue(BigIntegerWrapper(200)); m_Hard->TryBuy(BigIntegerWrapper(150), "test", "item"); }, {"HardCurrency 150"}},
        {"a spend refused for lack of funds", [&] { m_Hard->TryBuy(BigIntegerWrapper(1000), "test", "item"); }, {}},
        {"the weekend location opened", [&] { m_Locations->OnLocationBuy().Invoke(kWeekend); }, {"Mine 1"}},
        {"the event location opened", [&] { m_Locations->OnLocationBuy().Invoke(kEvent); }, {}},
        {"a treasure step", [&] { m_Achievements->OnNewLevel.Invoke(); }, {"Achievement 1"}},
        {"a booster used", [&] { m_Boosters->OnBoosterActivate.Invoke(45.0f); }, {"Boosters 1"}},
        {"a research opened or raised", [&] { m_Research->OnResearchUpgrade.Invoke(); }, {"LevelUpResearch 1"}},
    };
    for (const auto& c : cases) {
        // Clearing gives each case its own list. The whole list is compared, so an extra report
        // under another key fails the case just as a missing one does.
        m_Heard.clear();
        c.act();
        EXPECT_EQ(m_Heard, c.heard) << c.what;
    }
}

TEST_F(PlayerTaskObserversTest, KeysWithoutASourceInTheGameAreRegisteredAndSilent) {
    ListenToAll();
    // Everything the built controllers raise, none of it for these keys.
    EnterShafts(kFirst);
    m_Mines->OnMineAdded().Invoke(3);
    m_Mines->OnUpgrade.Invoke(2);
    m_Locations->OnLocationBuy().Invoke(kWeekend);
    // Searching backwards from position 0 can match only at the start of the text, so
    // "LevelsSuperManager 1" would not count as "SuperManager". The added space makes the key
    // match in full rather than as the beginning of a longer one.
    for (const char* silent : {"InApp", "LevelsSuperManager", "Prestige", "SuperManager"})
        for (const auto& heard : m_Heard) EXPECT_NE(heard.rfind(std::string(silent) + " ", 0), 0u) << heard;
}

TEST_F(PlayerTaskObserversTest, OneObserverPerKeyEveryCallbackCalledAndUnknownKeysRefused) {
    IPlayerTaskObserver* first = m_Registry->GetObserver("Trunk");
    IPlayerTaskObserver* second = m_Registry->GetObserver("Trunk");
    ASSERT_EQ(first, second);
    int a = 0, b = 0;
    // A report under a foreign key adds 100 instead of its amount, so it cannot pass for the
    // expected total of 1. Both callbacks sit on the same observer, which shows that the second
    // subscription does not replace the first.
    first->Subscribe([&](const std::string& key, const mpz_class& amount) { a += key == "Trunk" ? static_cast<int>(amount.get_si()) : 100; });
    second->Subscribe([&](const std::string& key, const mpz_class& amount) { b += key == "Trunk" ? static_cast<int>(amount.get_si()) : 100; });
    EnterShafts(kFirst);
    m_Mines->OnMineAdded().Invoke(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);

    // "trunk" differs from a registered key only in case and is still refused. A refused lookup
    // returns null and logs the key that was asked for.
    EXPECT_EQ(m_Registry->GetObserver("trunk"), nullptr);
    EXPECT_TRUE(m_Log.Contains("Observer trunk not found"));
    EXPECT_EQ(m_Registry->GetObserver("Coins"), nullptr);
    EXPECT_TRUE(m_Log.Contains("Observer Coins not found"));
}

}  // namespace
