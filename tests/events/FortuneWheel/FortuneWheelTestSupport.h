#pragma once
// The wheel's parts on one object with fakes of what they use: the configs (constants and the
// wheel's table), the shafts and prestige of the first mine, the reward collectors, the
// rewarded videos, the windows bundle, the analytics and the view.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QuietNeighbours.h"
#include "EngineFixture.h"
#include "FakeBeans.h"
#include "FakeRewardedAds.h"
#include "RecordingSoundPlayer.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/Beans.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsConfig.h"
#include "data/ConstantsBalance/ConstantsParser.h"
#include "events/FortuneWheel/FortuneWheelAdditionalRewardsController.h"
#include "events/FortuneWheel/FortuneWheelConfigParser.h"
#include "events/FortuneWheel/FortuneWheelConfigsProvider.h"
#include "events/FortuneWheel/FortuneWheelController.h"
#include "events/FortuneWheel/FortuneWheelControllerOfTrys.h"
#include "events/FortuneWheel/FortuneWheelDataController.h"
#include "events/FortuneWheel/IFortuneWheelView.h"
#include "platform/engine/GameObject.h"
#include "platform/services/IAnalyticEvents.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"
#include "ui/Windows/IWindowsBundlesLoader.h"
#include "world/Rewards/IRewardCollectorsContainer.h"

namespace fortune_test {

using namespace MetaGame::FortuneWheel;

// A reward that only has a name.
class NamedReward final : public IReward {
public:
    explicit NamedReward(std::string name) : name(std::move(name)) {}
    std::string name;
};

inline RewardBuilder NamedRewards() {
    return [](const RewardConfig& config) -> std::shared_ptr<IReward> {
        return std::make_shared<NamedReward>(config.RewardType() + "|" + config.RewardIsland() + "|" + config.RewardSubType() + "|" + config.RewardAmount());
    };
}

inline std::string Name(const IReward* reward) {
    auto* named = dynamic_cast<const NamedReward*>(reward);
    return named ? named->name : std::string("?");
}

inline std::shared_ptr<FortuneWheelConfig> ParseWheel(const std::string& text) {
    FortuneWheelConfigParser parser(NamedRewards());
    parser.Init();
    auto parsed = parser.TryParse(text);
    return parsed.Success ? std::dynamic_pointer_cast<FortuneWheelConfig>(parsed.Value) : nullptr;
}

constexpr const char* kHeader = "##Header{Title:2|Columns:3|Start:4}!##,,,,,,\n";

// A slots table of (id, weight, grade) rows paying "hard" amounts equal to the id.
inline std::string SlotsTable(const std::vector<std::array<float, 3>>& slots) {
    std::string text = std::string(kHeader) + "Slots{ParseType:Slots},,,,,,\nId,RewardType,RewardIsland,RewardSubtype,RewardAmount,Weight,Grade\n";
    for (const auto& slot : slots) {
        const int id = static_cast<int>(slot[0]);
        text += std::to_string(id) + ",currency,None,hard," + std::to_string(id) + "," + std::to_string(slot[1]) + "," + std::to_string(static_cast<int>(slot[2])) + "\n";
    }
    return text;
}

struct Step {
    int min;
    std::string method;
    int price;
    int former;
    int spins;
};
inline std::string ModuleTable(int id, const std::vector<Step>& steps) {
    std::string text = std::string(kHeader) + "Module{ParseType:Module|ModuleId:" + std::to_string(id) + "},,,,,,\nMinAmountPurchases,Method,Price,PriceWithoutSell,AmountOfTrys,,\n";
    for (const Step& s : steps)
        text += std::to_string(s.min) + "," + s.method + "," + std::to_string(s.price) + "," + std::to_string(s.former) + "," + std::to_string(s.spins) + ",,\n";
    return text;
}
// Extra rewards of (id, spins) rows.
inline std::string ExtraTable(const std::vector<std::pair<int, int>>& rows) {
    std::string text = std::string(kHeader) + "AdditionalRewards{ParseType:AdditionalRewards},,,,,,\nId,RewardIsland,RewardType,RewardSubtype,RewardAmount,AtCountOfTrys,Grade\n";
    for (const auto& [id, spins] : rows) text += std::to_string(id) + ",None,currency,hard,extra" + std::to_string(id) + "," + std::to_string(spins) + ",0\n";
    return text;
}

class FakeConfigs final : public Common::ConfigsProviding::IConfigsProvider {
public:
    Utility::Datas::Result<std::shared_ptr<Common::ConfigsProviding::IConfig>> TryGetConfig(const std::type_info& type) override {
        if (type == typeid(ConstantsBalance::ConstantsConfig) && constants) return {true, constants};
        if (type == typeid(FortuneWheelConfig) && wheel) return {true, wheel};
        return {};
    }
    void SetConstants(const std::string& rows) {
        ConstantsBalance::ConstantsParser parser;
        constants = parser.TryParse("##Header{Title:2|Columns:3|Start:4}!##,\nConstants{BalanceVersion:1},\nName,Value\n" + rows).Value;
    }
    std::shared_ptr<Common::ConfigsProviding::IConfig> constants;
    std::shared_ptr<FortuneWheelConfig> wheel;
};

class FakeMines final : public IMinesState {
public:
    int MinesCount() const override { return shafts; }
    engine::Event<int>& OnMineAdded() override { return added; }
    MineLine* GetMine(int) override { return nullptr; }
    engine::GameObject* GetLiftAnchor(int) override { return nullptr; }
    engine::GameObject* GetLiftBottomAnchor(int) override { return nullptr; }
    IProductContainer* GetContainer(int) override { return nullptr; }
    int GetCountOpenShaftInMine(const LocationKey& location) const override { return location == LocationKey(Island::Island1, Location::Location1) ? shafts : 0; }
    void KillAnimations() override {}
    void AddShaft() {
        ++shafts;
        added.Invoke(shafts - 1);
    }
    int shafts = 1;
    engine::Event<int> added;
};

class FakePrestige final : public IPrestigeController {
public:
    float GetPrestigeBonus(const LocationKey&) const override { return 1; }
    int GetPrestigeLevel() const override { return level; }
    std::optional<int> FindPrestigeLevel(const LocationKey&) const override { return level; }
    int level = 0;
};

class FakeCollectors final : public IRewardCollectorsContainer {
public:
    bool CollectReward(const IReward* reward) override {
        granted.push_back(Name(reward));
        return reward != nullptr;
    }
    std::vector<std::string> granted;
};

class FakeAnalytics final : public services::IAnalyticEvents {
public:
    void LogEvent(const std::string& name, const nlohmann::json& parameters, services::AnalyticType) override { events.push_back({name, parameters}); }
    std::vector<nlohmann::json> Of(const std::string& name) const {
        std::vector<nlohmann::json> out;
        for (const auto& [n, p] : events)
            if (n == name) out.push_back(p);
        return out;
    }
    std::vector<std::pair<std::string, nlohmann::json>> events;
};

// Records what the logic asks of the presentation; a confirmation is answered by the test.
class FakeView final : public IFortuneWheelView {
public:
    void InitMechanic() override { ++inits; }
    void LaunchMechanic() override {
        ++launches;
        shown = true;
    }
    void StartRoll(const std::vector<int>* ids, int index) override {
        rolls.push_back(*ids);
        indexes.push_back(index);
    }
    void SetTryModules(const TryModules* m) override { modules = *m; }
    void StopMechanic(std::function<void()> complete) override {
        ++stops;
        shown = false;
        if (complete) complete();
    }
    void ShowAdditionalReward(int id, int) override { extras.push_back(id); }
    void TickTimer(const TweenTimer&) override { ++ticks; }
    void ShowConfirmationWindow(const std::string& price, std::function<void()> confirm) override {
        confirmations.push_back(price);
        this->confirm = std::move(confirm);
    }
    void CloseConfirmationWindow() override { ++closedConfirmations; }
    void OpenMechanic() override { ++opens; }
    void SetTutorialAction(std::function<void()> callback) override { tutorial = std::move(callback); }

    int inits = 0, launches = 0, stops = 0, ticks = 0, opens = 0, closedConfirmations = 0;
    bool shown = false;
    std::vector<std::vector<int>> rolls;
    std::vector<int> indexes;
    std::vector<int> extras;
    std::vector<std::string> confirmations;
    std::function<void()> confirm;
    std::function<void()> tutorial;
    TryModules modules;
};

// Never has the windows bundle: the wheel announces no open phase.
using testing_support::NoWindowsBundle;

// The wheel's parts in a scene, wired by a container that holds the fakes as its beans.
class WheelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Fakes.Add<Common::ConfigsProviding::IConfigsProvider>(configs);
        m_Fakes.Add<IMinesState>(mines);
        m_Fakes.Add<IPrestigeController>(prestige);
        m_Fakes.Add<IRewardCollectorsContainer>(collectors);
        m_Fakes.Add<services::IRewardedAds>(ads);
        m_Fakes.Add<IWindowsBundlesLoader>(bundles);
        if (m_FakeView) m_Fakes.Add<IFortuneWheelView>(view);
        m_Entries.push_back(Hollin::Beans::Provide<services::IAnalyticEvents>(&analytics));
        m_Entries.push_back(Hollin::Beans::Provide<services::ISoundPlayer>(&sounds));
        ads.SetLoadSeconds(0);
        ads.SetShowSeconds(1);
        BuildParts();
    }
    void TearDown() override {
        m_Context.reset();
        if (m_Object) engine::Object::DestroyImmediate(m_Object);
        m_Entries.clear();
        m_Fakes.Clear();
        EngineTest::TearDown();
    }
    // The wheel's parts as a scene holds them; a second call is the next start of the game.
    void BuildParts() {
        m_Context.reset();
        if (m_Object) engine::Object::DestroyImmediate(m_Object);
        m_Object = engine::GameObject::Create("FortuneWheel");
        data = m_Object->AddComponent<FortuneWheelDataController>();
        data->Load(nullptr);
        data->PreInit();
        provider = m_Object->AddComponent<FortuneWheelConfigsProvider>();
        tries = m_Object->AddComponent<FortuneWheelControllerOfTrys>();
        additional = m_Object->AddComponent<FortuneWheelAdditionalRewardsController>();
        additional->SetRewardBuilder(NamedRewards());
        m_LastController = nullptr;
        controller = nullptr;
        Wire();
    }
    // The container over the scene's wheel parts (the real view too, when a test brings one),
    // as the game scene's boot makes it: each part's fields filled.
    void Wire() {
        // A test that brings the real view is wired once its screens are built (at Start).
        if (!m_FakeView && !m_SceneView) return;
        Hollin::Register<FortuneWheelDataController, FortuneWheelConfigsProvider, FortuneWheelControllerOfTrys, FortuneWheelAdditionalRewardsController,
                         FortuneWheelController>();
        std::vector<engine::Component*> parts{data, provider, tries, additional};
        if (m_LastController) parts.push_back(m_LastController);
        if (m_SceneView) parts.push_back(m_SceneView);
        m_Context.reset();
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext(parts);
    }
    // A wheel controller in the scene, wired before its start-up as the scene's boot does (a
    // container holds one; one added before keeps the fields it was given).
    FortuneWheelController* AddController() {
        auto* added = m_Object->AddComponent<FortuneWheelController>();
        m_LastController = added;
        Wire();
        return added;
    }
    // The controller's start-up with the constants rows and the wheel's table.
    FortuneWheelController& Start(const std::string& constants, const std::string& table) {
        configs.SetConstants(constants);
        configs.wheel = table.empty() ? nullptr : ParseWheel(table);
        controller = AddController();
        controller->PreInit();
        controller->Initing();
        return *controller;
    }
    static std::string Constants(float open, float closed, int shafts) {
        return "EnableFortuneWheel,TRUE\nFortuneWheelEnableTimePeriod," + std::to_string(open) + "\nFortuneWheelDisableTimePeriod," + std::to_string(closed) +
               "\nFortuneWheelLineOpen," + std::to_string(shafts) + "\n";
    }
    // Runs the frame loop for `seconds` of play time in large steps.
    void Play(double seconds, double step = 60) {
        for (double t = 0; t < seconds; t += step) Frames(1, std::min(step, seconds - t));
    }

    FakeConfigs configs;
    FakeMines mines;
    FakePrestige prestige;
    FakeCollectors collectors;
    FakeAnalytics analytics;
    testing_support::FakeRewardedAds ads;
    testing_support::RecordingSoundPlayer sounds;
    FakeView view;
    NoWindowsBundle bundles;
    // The fakes above as the container's beans; declared before the container, which borrows them.
    testing_support::FakeBeans m_Fakes;
    FortuneWheelDataController* data = nullptr;
    FortuneWheelConfigsProvider* provider = nullptr;
    FortuneWheelControllerOfTrys* tries = nullptr;
    FortuneWheelAdditionalRewardsController* additional = nullptr;
    FortuneWheelController* controller = nullptr;
    engine::GameObject* m_Object = nullptr;
    FortuneWheelController* m_LastController = nullptr;
    std::vector<engine::Subscription> m_Entries;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    // False: the test brings the real view, a scene component the container takes in (m_SceneView).
    bool m_FakeView = true;
    engine::Component* m_SceneView = nullptr;
};

}  // namespace fortune_test
