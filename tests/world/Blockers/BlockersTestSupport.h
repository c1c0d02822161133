#pragma once
// A game scene's worth of rock barriers: the real mines of a location with five shafts per
// barrier, the real wallets, the barrier controller with its panels in the shaft column, a
// camera over the panel, and the rewarded-advertisement double.
#include <memory>
#include <string>
#include <vector>

#include "../../production/Mines/MinesTestSupport.h"
#include "UiDriver.h"
#include "core/TextLocalizer.h"
#include "WorldTestSupport.h"
#include "FakeRewardedAds.h"
#include "core/Notifications/INotificationSwitch.h"
#include "platform/ui/Camera.h"
#include "production/Interfaces/IResearchBarrierBonus.h"
#include "world/Blockers/BlockController.h"
#include "world/Blockers/BlockerPrefab.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Currency/SoftCurrencyController.h"

namespace blockers_tests {

using Utility::Datas::BigIntegerWrapper;
using testing_support::UiDriver;

constexpr LocationKey kHere{Island::Island1, Location::Location1};
constexpr LocationKey kThere{Island::Island1, Location::Location2};

// Barrier i costs 100 x 10^i soft and takes 2 h x (i + 1); a minute of waiting is one hard unit.
inline std::shared_ptr<BlockerConfig> TestConfig() {
    auto config = std::make_shared<BlockerConfig>();
    config->m_SecondsInOneHard = 60;
    config->m_Prices = {100, 1000, 10000, 100000, 1000000};
    config->m_Time = {7200, 14400, 21600, 28800, 36000};
    return config;
}

// A stored shaft record with `count` shafts at each location given.
inline std::unique_ptr<GlobalData<MinesData>> StoredMines(const std::vector<std::pair<LocationKey, int>>& locations) {
    auto stored = std::make_unique<GlobalData<MinesData>>();
    for (const auto& [key, count] : locations) {
        MinesData record(key);
        for (int i = 0; i < count; ++i) {
            auto line = std::make_shared<ProductionLineData>();
            line->id = i;
            record.lines_data.push_back(line);
        }
        stored->AddLocation(std::move(record));
    }
    return stored;
}

// The research lab's factors on barriers, as the lab would answer them: none researched yet.
struct ResearchBarrierBonus final : IResearchBarrierBonus {
    float price = 1, time = 1;
    float GetBarrierPriceBonus() const override { return price; }
    float GetBarrierTimeBonus() const override { return time; }
};

// The player's notification switch, on until a case turns it off.
struct NotificationSwitch final : INotificationSwitch {
    bool on = true;
    bool NeedSendNotification() const override { return on; }
};

class BlockersTest : public production_tests::ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        TextLocalizer::Set([](const std::string& key) -> std::string {
            if (key == "Time_d") return "{0}d";
            if (key == "Time_h") return "{0}h";
            if (key == "Time_m") return "{0}m";
            return "{0}s";
        });
        // The mines take these from their container.
        m_Fakes.Add<IManagerController>(managers);
        m_Fakes.Add<IPassiveBoostController>(passive);
        m_Fakes.Add<IPrestigeController>(prestige);
        m_Fakes.Add<IEffectSuperManagersController>(superManagers);
        m_Fakes.Add<CoreGameplay::BalanceSettings::ILocationsBalanceHolder>(balance);
        m_Fakes.Add<ILocationsViewCollector>(views);
        // The barriers take these from their container.
        m_Fakes.Add<IResearchBarrierBonus>(research);
        m_Fakes.Add<INotificationSwitch>(notifications);
        m_Provided.push_back(Hollin::Beans::Provide<ICardsController>(&cards));
        m_Provided.push_back(Hollin::Beans::Provide<services::IAnalyticEvents>(&analytics));
        m_Provided.push_back(Hollin::Beans::Provide<services::IRewardedAds>(&ads));
        ads.SetLoadSeconds(0);
        ads.SetShowSeconds(30);
        m_LocationConfigs[kHere] = mines_tests::MakeLocation(kHere);
        m_LocationConfigs[kThere] = mines_tests::MakeLocation(kThere);
        GameObject* cameraObject = engine::GameObject::Create("Camera");
        camera = cameraObject->AddComponent<ui::Camera>();
        Build();
    }

    void TearDown() override {
        TextLocalizer::Set(nullptr);
        ProductionTest::TearDown();
    }

    // The scene's objects, as a fresh start of the game builds them.
    void Build() {
        using engine::GameObject;
        m_Currencies = GameObject::Create("Currencies");
        soft = m_Currencies->AddComponent<SoftCurrencyController>();
        hard = m_Currencies->AddComponent<HardCurrencyController>();
        m_Wallets.clear();
        m_Wallets.push_back(Hollin::Beans::Provide<ISoftCurrencyController>(soft));
        m_Wallets.push_back(Hollin::Beans::Provide<IHardCurrencyController>(hard));
        hardPrices = production_tests::Make<CoreGameplay::ShaftHardPrice::ShaftHardPriceController>("ShaftHardPriceController");
        std::string shafts;
        for (int i = 0; i < 30; ++i) shafts += std::string(i ? "," : "") + R"({"minCost": 5, "maxCost": 100})";
        hardPrices->SetConfig(CoreGameplay::ShaftHardPrice::ShaftHardPriceConfig::FromJsonText(
            R"({"constantCoefficient": 1, "minOneCostShaft": 5, "isOneMinShaftCost": false, "shaftsInfo": [)" + shafts + "]}", nullptr));
        m_Wallets.push_back(Hollin::Beans::Provide(hardPrices));
        mines = mines_tests::BuildMines();
        mines.controller->m_LocationConfigs = [this](const LocationKey& key) {
            auto it = m_LocationConfigs.find(key);
            return it == m_LocationConfigs.end() ? nullptr : it->second;
        };
        panel = BlockerPrefab::BuildPanel(mines.controller->GetGameObject());
        barrier = BlockerPrefab::Build(panel);
        barrier->config = TestConfig();
        // The game scene's container: the mines' fields point at the wallets, the prices and the barriers.
        m_Context = world_tests::Wire({soft, hard, hardPrices, mines.controller, barrier});
    }

    // Start-up as the game scene runs it, from stored records or from none; `softMoney` and
    // `hardMoney` are put in the wallets of a new game.
    void Start(std::unique_ptr<Data> minesRecord = nullptr, std::unique_ptr<Data> barrierRecord = nullptr,
               std::unique_ptr<Data> softRecord = nullptr, std::unique_ptr<Data> hardRecord = nullptr) {
        const bool newGame = !softRecord;
        soft->PreInit();
        hard->PreInit();
        soft->Load(std::move(softRecord));
        hard->Load(std::move(hardRecord));
        mines.controller->Load(std::move(minesRecord));
        barrier->Load(std::move(barrierRecord));
        mines.controller->PreInit();
        barrier->PreInit();
        soft->Initing();
        hard->Initing();
        mines.controller->Initing();
        barrier->Initing();
        if (newGame) {
            soft->AddValue(BigIntegerWrapper(softMoney));
            hard->AddValue(BigIntegerWrapper(hardMoney));
        }
        LookAtPanel();
        Frames(1, 0.0);
    }
    void StartWithShafts(int count) { Start(StoredMines({{kHere, count}})); }

    // Takes the scene's objects away, as closing the game does.
    void Discard() {
        engine::Object::Destroy(mines.controller->GetGameObject());
        engine::Object::Destroy(barrier->GetGameObject());
        engine::Object::Destroy(m_Currencies);
        engine::Object::Destroy(hardPrices->GetGameObject());
        m_Wallets.clear();
        Frames(1, 0.0);
    }
    void Rebuild() {
        Discard();
        Build();
    }

    // The game is closed (its records written and read back), the player stays away for
    // `seconds`, and the game starts again.
    void Restart(double seconds) {
        auto minesRecord = world_tests::RoundTrip(m_DataDir, *mines.controller->GetSave());
        auto barrierRecord = world_tests::RoundTrip(m_DataDir, *barrier->GetSave());
        auto softRecord = world_tests::RoundTrip(m_DataDir, *soft->GetSave());
        auto hardRecord = world_tests::RoundTrip(m_DataDir, *hard->GetSave());
        Discard();
        // The time away passes while no game runs: the new game's first frame is a short one.
        m_Clock->Advance(seconds);
        Frames(1, 0.0);
        Build();
        Start(std::move(minesRecord), std::move(barrierRecord), std::move(softRecord), std::move(hardRecord));
    }

    void LookAtPanel() {
        const engine::Vector3 at = panel->GetGameObject()->GetPosition();
        camera->GetGameObject()->SetPosition({at.x, at.y, -10});
    }

    // A tap of the player on a button of the panels, through the event system.
    bool Tap(ui::Button* button) {
        LookAtPanel();
        return button && UiDriver::Click(button->GetGameObject());
    }
    bool TapBuy() { return Tap(panel->BuyState()->button.Get()); }
    bool TapSkip() { return Tap(panel->WaitState()->ads_button.Get()); }
    bool TapHard() { return Tap(panel->WaitState()->hc_button.Get()); }
    bool TapComplete() { return Tap(panel->CompleteState()->button.Get()); }

    const BlockerData& Record() const { return *barrier->LocalData(); }
    std::string Soft() const { return soft->GetCurrencyValue()->ToString(); }
    std::string Hard() const { return hard->CurrencyValue()->ToString(); }
    bool Shows(const engine::Component* component) const { return component && component->GetGameObject()->ActiveInHierarchy(); }
    std::string TextOf(const engine::Component* component) const { return component ? UiDriver::TextOf(component->GetGameObject()) : ""; }
    int RockBarrierEvents(const std::string& reduce) const {
        int count = 0;
        for (const auto& sent : analytics.sent)
            if (sent.name == "RockBarrier" && sent.parameters.value("ReduceTime", "") == reduce) ++count;
        return count;
    }

    using GameObject = engine::GameObject;
    long long softMoney = 1000;
    long long hardMoney = 1000;
    shaft_tests::FakeManagers managers;
    shaft_tests::FakePassiveBoosts passive;
    shaft_tests::FakeCards cards;
    shaft_tests::FakePrestige prestige;
    shaft_tests::FakeAnalytics analytics;
    shaft_tests::FakeSuperManagers superManagers;
    shaft_tests::FakeBalance balance;
    mines_tests::FakeViewCollector views;
    ResearchBarrierBonus research;
    NotificationSwitch notifications;
    testing_support::FakeBeans m_Fakes;
    testing_support::FakeRewardedAds ads;
    ui::Camera* camera = nullptr;
    GameObject* m_Currencies = nullptr;
    SoftCurrencyController* soft = nullptr;
    HardCurrencyController* hard = nullptr;
    CoreGameplay::ShaftHardPrice::ShaftHardPriceController* hardPrices = nullptr;
    mines_tests::MinesScene mines;
    BlockMine* panel = nullptr;
    BlockController* barrier = nullptr;
    std::map<LocationKey, std::shared_ptr<LocationConfig>> m_LocationConfigs;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    std::vector<engine::Subscription> m_Provided;
    std::vector<engine::Subscription> m_Wallets;
};

}  // namespace blockers_tests
