#pragma once
// A game scene's worth of the locations controller: the location configs, the wallets, the
// view bundles of the shipped assets, the new-location greetings, and recording stand-ins for
// the production master, managers, lines and windows that tests drive.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "WorldTestSupport.h"
#include "data/Common/ConfigsProviding/ConfigsProvider.h"
#include "FakeBeans.h"
#include "FolderDataLoadRequester.h"
#include "production/BalancePrestige/PrestigeConfigsParser.h"
#include "production/IEventMineView.h"
#include "production/IOpenLocationWindow.h"
#include "production/Interfaces/IManagerController.h"
#include "production/OpenNewLocationController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/ICollectMoneyWindow.h"
#include "world/Locations/IDownloadBundleNowWindow.h"
#include "world/Locations/IMapWindow.h"
#include "production/ILocationIncomeForTime.h"
#include "production/IMinesState.h"
#include "core/Hollin/Beans.h"
#include "production/Trade/ITradeController.h"
#include "world/Locations/LocationsController.h"
#include "world/Locations/LocationsViewCollector.h"

namespace locations_tests {

using Utility::Datas::BigIntegerWrapper;
using Steps = std::vector<std::string>;

constexpr LocationKey kFirst{Island::Island1, Location::Location1};
constexpr LocationKey kSecond{Island::Island1, Location::Location2};
constexpr LocationKey kOtherIsland{Island::Island2, Location::Location1};

// Income per second: `passive` on return to the game, `active` when a location is entered.
class FakeProductionMaster final : public ILocationIncomeForTime {
public:
    BigIntegerWrapper GetLocationIncomeForTime(const LocationKey&, const DateTime&, float seconds) const override {
        return BigIntegerWrapper(static_cast<long long>(active * static_cast<double>(seconds)));
    }
    BigIntegerWrapper GetLocationIncomeForTimePassive(const LocationKey&, const DateTime&, float seconds) const override {
        if (failures > 0) {
            --failures;
            throw std::runtime_error("income table not ready");
        }
        return BigIntegerWrapper(static_cast<long long>(passive * static_cast<double>(seconds)));
    }
    long long active = 3;
    long long passive = 2;
    mutable int failures = 0;
};

// The managers, saying when their effects come off once a test hands them its steps.
class RecordingManagers final : public IManagerController {
public:
    bool HasPlacedManager(const LineKey&) const override { return false; }
    bool HasPlacedManager(const LocationKey&, const LineKey&) const override { return false; }
    engine::Event<LineKey, const ProductionEffect*>& OnEffectActivated() override { return m_Activated; }
    engine::Event<LineKey, const ProductionEffect*, std::string>& OnEffectEnded() override { return m_Ended; }
    engine::Event<LineKey, bool>& OnManagerPlaced() override { return m_Placed; }
    void RemoveAllEffects() override {
        if (steps) steps->push_back("managers off");
    }
    void ResetPrestige(const LocationKey&) override {}
    Steps* steps = nullptr;

private:
    engine::Event<LineKey, const ProductionEffect*> m_Activated;
    engine::Event<LineKey, const ProductionEffect*, std::string> m_Ended;
    engine::Event<LineKey, bool> m_Placed;
};

// The shafts and the warehouse, saying when their moves stop once a test hands them its steps.
class RecordingMines final : public IMinesState {
public:
    int MinesCount() const override { return 0; }
    engine::Event<int>& OnMineAdded() override { return m_Added; }
    MineLine* GetMine(int) override { return nullptr; }
    engine::GameObject* GetLiftAnchor(int) override { return nullptr; }
    engine::GameObject* GetLiftBottomAnchor(int) override { return nullptr; }
    IProductContainer* GetContainer(int) override { return nullptr; }
    int GetCountOpenShaftInMine(const LocationKey&) const override { return 0; }
    void KillAnimations() override {
        if (steps) steps->push_back("mines stop");
    }
    Steps* steps = nullptr;

private:
    engine::Event<int> m_Added;
};

class RecordingTrade final : public ITradeController {
public:
    void WorkerComplete(const BigIntegerWrapper&, const LocationKey&) override {}
    void KillAnimations() override {
        if (steps) steps->push_back("trade stop");
    }
    Steps* steps = nullptr;
};

class FakeMap final : public IMapWindow {
public:
    explicit FakeMap(Steps& steps) : m_Steps(steps) {}
    bool MapIsOpen() const override { return open; }
    void Close() override {
        open = false;
        m_Steps.push_back("map close");
    }
    void RemoveFromStack() override { m_Steps.push_back("map off stack"); }
    bool open = false;

private:
    Steps& m_Steps;
};

class FakeDownloadWindow final : public IDownloadBundleNowWindow {
public:
    bool IsOpen() const override { return shown > 0; }
    void Show() override { ++shown; }
    int shown = 0;
};

class FakeCollectWindow final : public ICollectMoneyWindow {
public:
    explicit FakeCollectWindow(Steps& steps) : m_Steps(steps) {}
    void SetLocation(const LocationConfig& location, const BigIntegerWrapper& offered, float time, services::IAnalyticEvents*,
                     CollectCallback callback) override {
        key = location.Location();
        amount = offered.ToString();
        seconds = time;
        collect = std::move(callback);
    }
    void Show() override {
        ++shown;
        m_Steps.push_back("collect window " + amount);
    }
    // What the window's button does.
    void Collect() { collect(BigIntegerWrapper(std::stoll(amount))); }

    LocationKey key;
    std::string amount;
    float seconds = 0;
    int shown = 0;
    CollectCallback collect;

private:
    Steps& m_Steps;
};

// No event is running: the event island shows its own coin.
class NoEventMine final : public IEventMineView {
public:
    int IDEvent() const override { return 0; }
    const EventWorkerClothes* GetCurrentEventClothes() const override { return nullptr; }
};

// The greeting of a newly opened location, which these tests do not look at.
class QuietGreeting final : public IOpenLocationWindow {
public:
    IOpenLocationWindow& Set(const LocationKey&) override { return *this; }
    void Show() override {}
};

// What the locations controller takes from its container beside the configs, the views and the
// wallet: the event mine's look, the managers, the shafts and the warehouse as fakes, the
// new-location greetings as the game's own class, a component of the container (`Opening()`).
class LocationsNeighbours {
public:
    void Give(testing_support::FakeBeans& fakes) {
        fakes.Add<IEventMineView>(eventMine);
        fakes.Add<IManagerController>(managers);
        fakes.Add<IMinesState>(mines);
        fakes.Add<ITradeController>(trade);
    }
    CoreGameplay::Mine::OpenNewLocationController* Opening() {
        if (!m_Opening) {
            m_Opening = world_tests::Make<CoreGameplay::Mine::OpenNewLocationController>("OpenNewLocationController");
            m_Opening->SetNewLocationWindow(&m_Greeting);
        }
        return m_Opening;
    }

    NoEventMine eventMine;
    RecordingManagers managers;
    RecordingMines mines;
    RecordingTrade trade;

private:
    QuietGreeting m_Greeting;
    CoreGameplay::Mine::OpenNewLocationController* m_Opening = nullptr;
};

class RecordingReceiver final : public engine::Component, public ILocationChangeReciver {
public:
    void LocationChanged(const LocationKey& key) override { steps->push_back(name + " changed " + key.ToString()); }
    void AfterLocationChanged(const LocationKey& key) override { steps->push_back(name + " after " + key.ToString()); }
    std::string name;
    Steps* steps = nullptr;
};

class LocationsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The controller takes these from its container.
        m_Fakes.Add<ILocationIncomeForTime>(income);
        m_Fakes.Add<IMapWindow>(map);
        m_Fakes.Add<IDownloadBundleNowWindow>(download);
        configs = world_tests::Make<LocationsConfigController>("LocationsConfigController");
        views = world_tests::Make<LocationsViewCollector>("LocationsViewCollector");
        soft = world_tests::Make<SoftCurrencyController>("Currencies");
        locations = world_tests::Make<LocationsController>("LocationsController");
        first = world_tests::Make<RecordingReceiver>("Mines");
        second = world_tests::Make<RecordingReceiver>("Lift");
        first->name = "mines";
        second->name = "lift";
        first->steps = second->steps = &steps;
        neighbours.Give(m_Fakes);
        m_Context = world_tests::Wire({configs, views, soft, locations, neighbours.Opening(), first, second});
    }

    // Start-up as the game scene runs it for a new game (or the given record).
    void Start(std::unique_ptr<::Data> record = nullptr) {
        soft->PreInit();
        locations->PreInit();
        soft->Load(nullptr);
        locations->Load(std::move(record));
        soft->Initing();
        locations->Initing();
        HoldViews(kFirst);
    }

    // The view bundles of `key` downloaded, as the start scene does for known locations.
    void HoldViews(const LocationKey& key) {
        locations->ConfigureViewAssetsBridge()->Load(key, nullptr, nullptr);
        Frames(1, 0.0);
    }
    void HoldViewsAndEnter(const LocationKey& key) {
        HoldViews(key);
        locations->SetLocation(key);
    }
    void Wait(double seconds) { m_Clock->Advance(seconds); }
    // The application goes to the background for `seconds` and comes back.
    void Away(double seconds) {
        locations->OnFocus(false);
        Wait(seconds);
        locations->OnFocus(true);
    }
    std::string Balance(Island island = Island::Island1) const { return soft->GetCurrencyValue(island)->ToString(); }
    const LocationData& Record(const LocationKey& key) const { return *locations->Data()->GetLocationData(key); }

    // The collection window, which the controller asks of the table at each offer.
    void WithWindows() { m_Subs.push_back(Hollin::Beans::Provide<ICollectMoneyWindow>(&collectWindow)); }

    Hollin::ClassTable::Scoped m_Classes{Hollin::Describe<RecordingReceiver>().MonoController().NameByOlvane().Implements<ILocationChangeReciver>()};
    Steps steps;
    FakeProductionMaster income;
    FakeCollectWindow collectWindow{steps};
    FakeMap map{steps};
    FakeDownloadWindow download;
    LocationsConfigController* configs = nullptr;
    LocationsViewCollector* views = nullptr;
    SoftCurrencyController* soft = nullptr;
    LocationsController* locations = nullptr;
    RecordingReceiver* first = nullptr;
    RecordingReceiver* second = nullptr;
    LocationsNeighbours neighbours;
    testing_support::FakeBeans m_Fakes;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    std::vector<engine::Subscription> m_Subs;
};

}  // namespace locations_tests
