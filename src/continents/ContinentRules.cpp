/*
 * Answers questions about mine progress, super managers and offers from the controllers' current
 * state. Where a rule has two overloads, the one with parameters holds the rule and the one
 * without fetches the current instances for it. A missing task or manager controller gives an
 * empty or false answer.
 */
#include "continents/ContinentRules.h"

#include "continents/ContinentCurrencyOfferController.h"
#include "continents/ContinentTasksController.h"
#include "continents/ContinentTasksDataController.h"
#include "production/Managers/ManagerController.h"
#include "supermanagers/SuperManagersController.h"
#include "world/Rewards/RewardModel.h"

namespace ContinentRules {

std::optional<int> FrontierMineId() {
    auto* tasks = ContinentTasksController::Instance();
    const auto key = tasks ? tasks->GetLastNotCompletedLocation() : std::nullopt;
    // Also covers a missing tasks controller, whose key is empty, so the pointer below is not
    // null.
    if (!key) return std::nullopt;
    return tasks->GetMineIdByLocationKey(*key);
}

std::vector<LocationKey> LocationsAhead(const AllMinesTasksConfig& config, const LocationKey& current) {
    std::vector<LocationKey> keys{current};
    const auto& all = config.MineTasksConfigs();
    // The bound is written i + 1 < size because size() - 1 would wrap around on an empty table.
    // With mines A, B, C, playing B gives B and C; playing C, or a key the table lacks, gives just
    // that key.
    for (std::size_t i = 0; i + 1 < all.size(); ++i)
        if (all[i].GetLocationKey() == current) keys.push_back(all[i + 1].GetLocationKey());
    return keys;
}

std::vector<LocationKey> LocationsAhead() {
    auto* tasks = ContinentTasksController::Instance();
    auto* data = ContinentTasksDataController::Instance();
    const AllMinesTasksConfig* config = tasks ? tasks->Config() : nullptr;
    if (!config || !data) return {};
    return LocationsAhead(*config, data->GetCurrentLocation(*config));
}

bool OwnsSuperManager(SuperManagersController* managers, int id) {
    auto manager = managers ? managers->GetSuperManager(id) : nullptr;
    return manager && manager->IsBuy();
}

bool OwnsSuperManager(int id) { return OwnsSuperManager(SuperManagersController::Instance(), id); }

bool SuperManagersActive(const SuperManagersController* supers, const ManagerController* managers) {
    return supers && supers->IsEnableModule() && managers && managers->GetActiveSuperManagersStatus();
}

bool SuperManagersActive() { return SuperManagersActive(SuperManagersController::Instance(), ManagerController::Instance()); }

std::vector<RewardView> ShownRewards(const std::vector<RewardView>& rewards) {
    std::vector<RewardView> shown;
    for (const RewardView& reward : rewards) {
        // A single reward gives one line, and a third or later one is left out.
        if (shown.size() == 2) break;
        shown.emplace_back(reward.RewardIcon(), reward.Value(), "x" + reward.Value().ToShortValue() + " " + reward.Description(), reward.RewardType(),
                           reward.RewardSubType(), reward.Time());
    }
    return shown;
}

std::optional<std::vector<RewardView>> GemOfferRewardViews(int index) {
    const auto configs = ContinentCurrencyOfferController::GetConfig();
    const auto it = configs.find(index);
    // No value means an unknown index, which callers can tell apart from an offer with an empty
    // list.
    if (it == configs.end()) return std::nullopt;
    return RewardModel::Views(it->second);
}

}  // namespace ContinentRules
