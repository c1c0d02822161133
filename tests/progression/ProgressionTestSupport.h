#pragma once
// Helpers of the progression tests: recording neighbours of the treasure controller, table
// rows, and the container over a few scene components.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "SaveRoundTrip.h"
#include "core/Hollin/ApplicationContext.h"
// The config provider and its bundle reader are beans of every container the tests make.
#include "data/Common/ConfigsProviding/ConfigsProvider.h"
#include "FolderDataLoadRequester.h"
#include "RegisteredComponent.h"
#include "platform/engine/GameObject.h"
#include "production/Mines/MinesController.h"
#include "platform/services/IAnalyticEvents.h"
#include "core/Hollin/Beans.h"
#include "progression/Achievements/AchievementController.h"
#include "progression/Achievements/IAchievementScreens.h"

namespace progression_tests {

using PlayerTask::Achievement;
using PlayerTask::AchievementConfig;
using PlayerTask::AchievementController;
using PlayerTask::AchievementInfo;

class FakeAnalytics final : public services::IAnalyticEvents {
public:
    struct Sent {
        std::string name;
        nlohmann::json parameters;
        services::AnalyticType type;
    };
    void LogEvent(const std::string& name, const nlohmann::json& parameters, services::AnalyticType type) override { sent.push_back({name, parameters, type}); }
    std::vector<Sent> sent;
};

class FakeWindow final : public PlayerTask::IAchievementWindow {
public:
    void Init(AchievementController&, const std::vector<std::shared_ptr<Achievement>>& list) override { shown = list; }
    bool IsActiveAndEnabled() const override { return open; }
    void CheckNewAchievement() override { calls.push_back("CheckNewAchievement"); }
    void UpdateView(const std::string& targetId) override { calls.push_back("UpdateView " + targetId); }
    void ShowPlain() override { calls.push_back("Show"); }
    void ShowClosed() override { calls.push_back("ShowClosed"); }
    void ShowFirst() override { calls.push_back("ShowFirst"); }

    bool open = false;
    std::vector<std::string> calls;
    std::vector<std::shared_ptr<Achievement>> shown;
};

class FakeTopPopup final : public PlayerTask::IAchievementTopPopup {
public:
    void Announce(const std::string& icon, const std::string& text) override { announced.push_back(icon + " | " + text); }
    std::vector<std::string> announced;
};

inline AchievementInfo Row(std::string id, std::string targetId, std::vector<int> counts = {10, 20, 30, 40, 50},
                           std::vector<float> rewards = {1, 2, 3, 4, 5}) {
    return AchievementInfo(id, "Reach {0}", id + " name", std::move(targetId), std::move(counts), std::move(rewards));
}

inline std::shared_ptr<AchievementConfig> Table(std::vector<AchievementInfo> rows) { return std::make_shared<AchievementConfig>(std::move(rows)); }

// A scene component, its class registered as the composition root registers it.
template <typename T>
T* Make(const std::string& name) {
    return testing_support::MakeRegistered<T>(name);
}

// The container over the given scene components, as the game scene's boot makes it.
inline std::shared_ptr<Hollin::ApplicationContext> Wire(const std::vector<engine::Component*>& components) {
    Hollin::Register<Common::ConfigsProviding::ConfigsProvider, FolderDataLoadRequester>();
    auto context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
    context->InitContext(components);
    return context;
}

// A shaft record of `shafts` shafts at each location, `active` the location the player is in.
inline std::unique_ptr<GlobalData<MinesData>> Shafts(const std::vector<std::pair<LocationKey, int>>& locations, LocationKey active) {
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
    stored->SetActiveLocation(active);
    return stored;
}

using testing_support::RoundTrip;

}  // namespace progression_tests
