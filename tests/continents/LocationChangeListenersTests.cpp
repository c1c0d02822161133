// The listener family of the task chains: each kind fires on its own event only, logs its
// text, stays subscribed once however often it is started, and is silent once stopped.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ContinentTestSupport.h"
#include "EngineFixture.h"
#include "continents/LocationChangeListeners.h"

namespace location_change_listeners_tests_file {

using namespace continents_tests;

// The events the listeners hang on, owned by the test.
class LocationChangeListenersCases : public testing_support::EngineTest {
public:
    // The accessors return references, so a test or a lambda that is handed the fixture can raise
    // the events and change the bought count although the fields are private.
    FakeLines& Lines() { return m_Lines; }
    engine::Event<LocationKey>& Buy() { return m_OnLocationBuy; }
    engine::Event<LocationKey>& Prestige() { return m_ResetPrestige; }
    int& Bought() { return m_BoughtAtIsland; }

private:
    FakeLines m_Lines;
    engine::Event<LocationKey> m_OnLocationBuy;
    engine::Event<LocationKey> m_ResetPrestige;
    // One bought mine by default, so the continent listener fires in the shared test without extra
    // setup.
    int m_BoughtAtIsland = 1;
};

// Runs each kind through the same life: fired before the start, started twice, fired, mixed with
// the other events, stopped. A new kind needs one more entry in the list, and its event must be in
// allEvents.
TEST_F(LocationChangeListenersCases, EachKindFiresOnItsEventOnceAndNotAfterStop) {
    using L = LocationChangeListenersCases;
    using Make = std::function<std::unique_ptr<ILocationChangeListener>(L&, std::function<void()>)>;
    // make builds the listener on the fixture's events and fire raises the event it waits for. An
    // empty log means that no text is checked for that kind.
    struct Kind {
        const char* name;
        Make make;
        std::function<void(L&)> fire;
        std::string log;
    };
    const std::vector<Kind> kinds = {
        {"shaft bought", [](L& t, auto cb) { return std::make_unique<ShaftLocationChangeListener>(t.Lines(), cb); },
         [](L& t) { t.Lines().BuyShaft(); }, "ShaftLocationChangeListener >> collect shaft points "},
        {"shaft upgraded", [](L& t, auto cb) { return std::make_unique<UpgradeShaftLocationChangeListener>(t.Lines(), cb); },
         [](L& t) { t.Lines().UpgradeShaft(1, 3); }, ""},
        {"lift upgraded", [](L& t, auto cb) { return std::make_unique<UpgradeLiftLocationChangeListener>(t.Lines(), cb); },
         [](L& t) { t.Lines().UpgradeLift(3); }, ""},
        {"warehouse upgraded", [](L& t, auto cb) { return std::make_unique<UpgradeTradeLocationChangeListener>(t.Lines(), cb); },
         [](L& t) { t.Lines().UpgradeTrade(3); }, ""},
        {"location bought", [](L& t, auto cb) { return std::make_unique<OpenMineLocationChangeListener>(t.Buy(), cb); },
         [](L& t) { t.Buy().Invoke(kMine2); }, "OpenMineLocationChangeListener >> collect points for open mine"},
        {"continent opened",
         [](L& t, auto cb) {
             // The listener asks for the bought count when a purchase happens, so it gets a
             // function rather than a number.
             return std::make_unique<OpenContinentLocationChangeListener>(t.Buy(), [&t](Island) { return t.Bought(); }, cb);
         },
         [](L& t) { t.Buy().Invoke(kMine1); }, "OpenContinentLocationChangeListener >> open continent"},
        {"prestige used", [](L& t, auto cb) { return std::make_unique<UsePrestigeLocationChangeListener>(t.Prestige(), cb); },
         [](L& t) { t.Prestige().Invoke(kHome); }, "UsePrestigeLocationChangeListener >> collect points for use prestige"},
    };
    // Every event of the family, to prove a listener answers its own only.
    const std::vector<std::function<void(L&)>> allEvents = {
        [](L& t) { t.Lines().BuyShaft(); },        [](L& t) { t.Lines().UpgradeShaft(1, 5); }, [](L& t) { t.Lines().UpgradeLift(5); },
        [](L& t) { t.Lines().UpgradeTrade(5); },   [](L& t) { t.Buy().Invoke(kMine2); },       [](L& t) { t.Prestige().Invoke(kHome); },
    };
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        SCOPED_TRACE(kinds[k].name);
        // Puts back a single shaft for each kind. BuyShaft makes the list longer, and
        // UpgradeShaft(1, ...) would throw on an empty one.
        Lines().shafts = {{true, 0}};
        int calls = 0;
        auto listener = kinds[k].make(*this, [&calls] { ++calls; });
        kinds[k].fire(*this);
        EXPECT_EQ(calls, 0) << "not started yet";
        listener->Start();
        // The second start is deliberate: if it subscribed again, the next event would give two
        // calls instead of one.
        listener->Start();
        // Cleared so that the count below covers just the one event that follows.
        m_Log.Clear();
        kinds[k].fire(*this);
        EXPECT_EQ(calls, 1);
        if (!kinds[k].log.empty()) {
            EXPECT_EQ(m_Log.Count(kinds[k].log), 1);
        }
        // Of all the family's events, only its own one calls it.
        calls = 0;
        // Seven kinds share six events, because buying a mine and opening a continent both hang on
        // Buy. That event is raised once in the list, so each kind still gets exactly one call.
        for (auto& event : allEvents) event(*this);
        EXPECT_EQ(calls, 1);
        listener->Stop();
        calls = 0;
        for (auto& event : allEvents) event(*this);
        EXPECT_EQ(calls, 0) << "stopped";
    }
}

// A purchase alone is not enough for this kind. It asks how many mines are bought on the island of
// the purchased key and stays silent while the answer is 0.
TEST_F(LocationChangeListenersCases, TheContinentKindWaitsForAnIslandWithBoughtMines) {
    int calls = 0;
    std::vector<Island> asked;
    // Declared after calls and asked, which its lambdas capture by reference, so it is destroyed
    // before them.
    OpenContinentLocationChangeListener listener(
        Buy(), [&](Island island) { asked.push_back(island); return Bought(); }, [&calls] { ++calls; });
    listener.Start();
    Bought() = 0;
    Buy().Invoke(kMine1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(m_Log.Contains("open continent"));
    Bought() = 2;
    Buy().Invoke(kMine2);
    EXPECT_EQ(calls, 1);
    // The question was asked on both purchases, also on the one that did not fire. Both keys lie
    // on Continent1, so the same island appears twice.
    EXPECT_EQ(asked, (std::vector<Island>{Island::Continent1, Island::Continent1}));
}

TEST_F(LocationChangeListenersCases, TheServiceStartsAndStopsEveryListenerAndAListenerWithoutCallbackOnlyLogs) {
    int shaft = 0, prestige = 0;
    std::vector<std::unique_ptr<ILocationChangeListener>> listeners;
    listeners.push_back(std::make_unique<UpgradeShaftLocationChangeListener>(Lines(), [&shaft] { ++shaft; }));
    listeners.push_back(std::make_unique<UsePrestigeLocationChangeListener>(Prestige(), [&prestige] { ++prestige; }));
    // A listener may have no callback. It must then still write its log line and not try to call
    // the empty function.
    listeners.push_back(std::make_unique<OpenMineLocationChangeListener>(Buy(), nullptr));
    // The service takes over the listeners, so from here on they are reached through its Start and
    // Stop.
    LocationChangeService service(std::move(listeners));
    // UpgradeShaft needs shaft 1 to exist, and setting the list directly raises no event.
    Lines().shafts = {{true, 0}};
    service.Start();
    Lines().UpgradeShaft(1, 2);
    Prestige().Invoke(kHome);
    Buy().Invoke(kMine1);
    EXPECT_EQ(shaft, 1);
    EXPECT_EQ(prestige, 1);
    EXPECT_EQ(m_Log.Count("OpenMineLocationChangeListener >> collect points for open mine"), 1);
    service.Stop();
    Lines().UpgradeShaft(1, 3);
    Prestige().Invoke(kHome);
    // The counts still stand at 1 after two more events, so Stop reached both listeners.
    EXPECT_EQ(shaft, 1);
    EXPECT_EQ(prestige, 1);
}

}  // namespace
