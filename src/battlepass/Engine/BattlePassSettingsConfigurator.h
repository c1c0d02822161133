#pragma once
// Builds the level settings of the free and the premium track from a pass's config.
#include <functional>
#include <optional>
#include <vector>

#include "battlepass/Config/BattlePassConfig.h"
#include "battlepass/Engine/BattlePassSettings.h"

class BattlePassSettingsConfigurator {
public:
    using RewardsBuilder = std::function<BattlePass::Core::RewardList(const std::vector<RewardConfig>&)>;

    // Without a builder the rewards are built by the scene's reward configurators.
    explicit BattlePassSettingsConfigurator(const BattlePassConfig* config, RewardsBuilder builder = {});

    // None without a config.
    std::optional<BattlePassSettings> Configure() const { return Build(false); }
    std::optional<BattlePassSettings> ConfigurePremium() const { return Build(true); }

    // The scene's reward configurators; nothing (logged) without them.
    static BattlePass::Core::RewardList BuildWithConfigurators(const std::vector<RewardConfig>& configs);

private:
    std::optional<BattlePassSettings> Build(bool premium) const;

    const BattlePassConfig* m_Config;
    RewardsBuilder m_Builder;
};
