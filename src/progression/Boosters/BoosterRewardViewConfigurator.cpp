/*
 * Turns a booster reward into what a reward screen draws, looking the config up through the live
 * BoosterController on each call. The description depends on the kind: instant cash is worded in
 * hours of income, any other booster as a multiplier with its running time.
 */
#include "progression/Boosters/BoosterRewardViewConfigurator.h"

#include "core/CompositeFormat.h"
#include "core/TextLib.h"
#include "core/TextLocalizer.h"
#include "platform/engine/Log.h"
#include "progression/Boosters/BoosterController.h"
#include "world/Rewards/RewardsConstants.h"

std::string BoosterRewardViewConfigurator::DescriptionOf(const BoosterConfig& config) {
    if (config.IsInstantCash()) return CompositeFormat::Format(TextLocalizer::Localize(m_InstantKey), {TextLib::ToHoursTime(config.time, true)});
    return CompositeFormat::Format(TextLocalizer::Localize(m_BoosterKey), {ToString(config.value), TextLib::ToDaysTime(config.time, true)});
}

RewardView BoosterRewardViewConfigurator::View(const BoosterReward& reward) {
    BoosterController* boosters = BoosterController::Instance();
    BoosterConfigPtr config = boosters ? boosters->GetConfigByID(reward.ID()) : nullptr;
    const std::string id = std::to_string(reward.ID());
    // A missing controller and an unknown id both end here: the view keeps amount, type and id,
    // but picture and description stay empty.
    if (!config) {
        engine::Debug::LogError("Rewards >> does not found booster config " + id);
        return RewardView("", reward.Amount(), "", RewardsConstants::BoosterRewardType, id);
    }
    return RewardView(config->icon, reward.Amount(), DescriptionOf(*config), RewardsConstants::BoosterRewardType, id,
                      TextLib::ToDaysTime(config->time, true));
}
