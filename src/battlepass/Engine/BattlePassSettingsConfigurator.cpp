/*
 * Turns a pass's config into the level settings of one track, with a replaceable function
 * converting the reward configs. The two tracks differ only in which reward list of a level is
 * read; required points and price are the same in both.
 */
#include "battlepass/Engine/BattlePassSettingsConfigurator.h"

#include "platform/engine/Log.h"
#include "world/Rewards/RewardConfiguratorsController.h"

BattlePassSettingsConfigurator::BattlePassSettingsConfigurator(const BattlePassConfig* config, RewardsBuilder builder)
    : m_Config(config), m_Builder(builder ? std::move(builder) : RewardsBuilder(&BattlePassSettingsConfigurator::BuildWithConfigurators)) {}

BattlePass::Core::RewardList BattlePassSettingsConfigurator::BuildWithConfigurators(const std::vector<RewardConfig>& configs) {
    // A level without rewards is a valid case, so it returns before the lookup and logs no error.
    if (configs.empty()) return {};
    auto* configurators = RewardConfiguratorsController::Instance();
    if (!configurators) {
        engine::Debug::LogError("BattlePass >> no reward configurators, a level's rewards are left out");
        return {};
    }
    return configurators->ConfigureRewards(&configs);
}

std::optional<BattlePassSettings> BattlePassSettingsConfigurator::Build(bool premium) const {
    if (!m_Config) return std::nullopt;
    BattlePassSettings settings;
    for (const auto& level : m_Config->m_Levels)
        settings.m_LevelSettings.push_back({m_Builder(premium ? level.m_RewardsPremium : level.m_Rewards), level.m_RequiredPoints, level.m_Price});
    return settings;
}
