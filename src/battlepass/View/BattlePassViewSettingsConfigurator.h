#pragma once
// Turns the engine's level settings of both tracks into what the windows draw.
#include <functional>
#include <optional>

#include "battlepass/Engine/BattlePassSettings.h"
#include "battlepass/View/BattlePassViewSettings.h"

class IReward;

class BattlePassViewSettingsConfigurator {
public:
    // How a reward is shown; empty: the scene's reward view configurators.
    using ViewOf = std::function<std::optional<RewardView>(const IReward&)>;
    BattlePassViewSettingsConfigurator() = default;
    explicit BattlePassViewSettingsConfigurator(ViewOf viewOf) : m_ViewOf(std::move(viewOf)) {}

    // None (logged) when either track is missing.
    std::optional<BattlePassViewSettings> Configure(const BattlePassSettings* settings, const BattlePassSettings* premiumSettings) const;

private:
    std::vector<BattlePassLevelViewSettings> ConvertLevels(const std::vector<BattlePassLevelSettings>* levels) const;
    std::optional<RewardView> View(const IReward& reward) const;

    ViewOf m_ViewOf;
};
