/*
 * Pays the extra rewards that fall due as a cycle's spins add up. LaunchMechanic turns the configs
 * into modules, and OnAddedTrys compares the spin total with each module's threshold, collects the
 * rewards not yet granted and passes them on to be shown. The ids already granted live in the
 * wheel's data record, not in this controller, so RestartData makes the rewards payable again by
 * putting an empty set there. Until LaunchMechanic has run there are no modules, and OnAddedTrys
 * grants nothing.
 */
#include "events/FortuneWheel/FortuneWheelAdditionalRewardsController.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Hollin/Beans.h"
#include "events/FortuneWheel/FortuneWheelConfigsProvider.h"
#include "events/FortuneWheel/FortuneWheelController.h"
#include "events/FortuneWheel/FortuneWheelDataController.h"
#include "events/FortuneWheel/FortuneWheelSupport.h"
#include "events/FortuneWheel/IFortuneWheelView.h"
#include "platform/engine/Log.h"
#include "world/Rewards/GrantsJournal.h"
#include "world/Rewards/IRewardCollectorsContainer.h"
#include "world/Rewards/RewardConfiguratorsController.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"

namespace MetaGame::FortuneWheel {

// With a null config the module stays empty and its getters answer 0 or null. A null view or
// reward is only logged: the module still keeps its id, threshold and grade.
AdditionalRewardModule::AdditionalRewardModule(const AdditionalRewardConfig* config, std::optional<RewardView> rewardView, std::shared_ptr<IReward> reward) {
    if (!config) {
        engine::Debug::LogError("AdditionalRewardModule >>> config is null");
        return;
    }
    if (!rewardView) engine::Debug::LogError("AdditionalRewardModule >>> rewardView is null");
    if (!reward) engine::Debug::LogError("AdditionalRewardModule >>> reward is null");
    // Held by value, so the module doesn't depend on the config list staying alive.
    m_AdditionalRewardConfig = *config;
    m_RewardView = std::move(rewardView);
    m_Reward = std::move(reward);
}

void FortuneWheelAdditionalRewardsController::LaunchMechanic() {
    AdditionalRewardModules modules;
    auto* provider = m_WheelConfigs.Get();
    const std::vector<AdditionalRewardConfig>* configs = provider ? provider->GetAdditionalRewardConfigs() : nullptr;
    if (!configs) engine::Debug::LogError("FortuneWheelAdditionalRewardsController >>> configs is null");
    if (auto* data = m_Data.Get(); data && !data->GetAdditionalRewardsData()) {
        engine::Debug::LogError("FortuneWheelAdditionalRewardsController >>> additionalData is null");
        RestartData();
    }
    if (configs) {
        RewardConfiguratorsController* configurators = RewardConfiguratorsController::Instance();
        RewardViewConfiguratorsContainer* views = RewardViewConfiguratorsContainer::Instance();
        for (const AdditionalRewardConfig& config : *configs) {
            // A builder that was set wins over the scene's configurators; with neither, the reward
            // is null.
            std::shared_ptr<IReward> reward = m_Builder        ? m_Builder(config.GetRewardConfig())
                                              : configurators ? configurators->ConfigureReward(config.GetRewardConfig())
                                                              : nullptr;
            // The view is made from the reward, so it has to come before the reward is moved into
            // the module below.
            std::optional<RewardView> view = !reward        ? std::nullopt
                                             : m_ViewBuilder ? m_ViewBuilder(reward.get())
                                             : views         ? views->Configure(reward.get())
                                                             : std::nullopt;
            modules.push_back(std::make_shared<AdditionalRewardModule>(&config, std::move(view), std::move(reward)));
        }
    }
    // Replaces the earlier modules as a whole; without configs the list becomes empty.
    m_Modules = std::move(modules);
}

// The count is the cycle's total, so a purchase may jump over several thresholds at once. With
// thresholds 10 and 30, a rise from 8 to 35 grants both in one call; a later call at 40 finds both
// ids recorded and grants neither.
void FortuneWheelAdditionalRewardsController::OnAddedTrys(int index) {
    auto* data = m_Data.Get();
    if (!data) return engine::Debug::LogError("FortuneWheelAdditionalRewardsController >>> no wheel record: no extra rewards");
    const int count = data->GetAllCountOfTrys();
    std::shared_ptr<AdditionalRewardsData> granted = data->GetAdditionalRewardsData();
    if (!granted) {
        engine::Debug::LogError("FortuneWheelAdditionalRewardsController >>> additionalData is null");
        RestartData();
        // Read again because RestartData put a new set in the record while the pointer held here
        // is still null.
        granted = data->GetAdditionalRewardsData();
    }
    auto* collectors = m_Collectors.Get();
    auto* view = m_View.Get();
    bool any = false;
    for (const auto& module : m_Modules) {
        if (!module || count < module->GetTargetTrysCount()) continue;
        auto& ids = granted->CollectedRewardIds;
        if (std::find(ids.begin(), ids.end(), module->GetId()) != ids.end()) continue;
        if (collectors) collectors->CollectReward(module->GetReward().get());
        else engine::Debug::LogError("FortuneWheelAdditionalRewardsController >>> no reward collectors: extra reward " + std::to_string(module->GetId()) + " pays nothing");
        // Recorded inside the loop, so a later module with the same id is passed over in this very
        // call.
        ids.push_back(module->GetId());
        // Granted once a cycle: the cycle and the reward name the payment.
        const FortuneWheelController* wheel = FortuneWheelController::Instance();
        GrantsJournal::Record("wheel", fmt::format("cycle {0} extra {1}", wheel ? FormatRoundTrip(wheel->CycleStart()) : std::string("-"), module->GetId()));
        any = true;
        LogEvent("wheel_event_border", {{"reward", module->GetId()}, {"roll_n", count}});
        if (view) view->ShowAdditionalReward(module->GetId(), index);
        else data->NotShowedAdditionalRewards().push_back(module->GetId());
    }
    // What was granted is on disk before the player is told.
    if (any) data->RequestSave();
}

// Puts in a new set rather than clearing the old one. The list of rewards not yet shown is left
// alone, so a popup still waiting there outlives the phase.
void FortuneWheelAdditionalRewardsController::RestartData() {
    if (auto* data = m_Data.Get()) data->SetAdditionalRewardsData(std::make_shared<AdditionalRewardsData>());
}

}  // namespace MetaGame::FortuneWheel
