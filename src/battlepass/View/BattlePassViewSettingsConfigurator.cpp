/*
 * Converts the level settings of both tracks into view settings. Configure requires both tracks,
 * then ConvertLevels goes through each one and asks View how every reward is shown. A reward that
 * is null or has no view is left out, but its level stays.
 */
#include "battlepass/View/BattlePassViewSettingsConfigurator.h"

#include "platform/engine/Log.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"

namespace {
const char* ViewFlag(bool value) { return value ? "True" : "False"; }
}  // namespace

std::optional<RewardView> BattlePassViewSettingsConfigurator::View(const IReward& reward) const {
    // A function given at construction takes precedence, and the shared container is then not
    // consulted.
    if (m_ViewOf) return m_ViewOf(reward);
    auto* views = RewardViewConfiguratorsContainer::Instance();
    return views ? views->Configure(reward) : std::nullopt;
}

std::optional<BattlePassViewSettings> BattlePassViewSettingsConfigurator::Configure(const BattlePassSettings* settings,
                                                                                    const BattlePassSettings* premiumSettings) const {
    if (!settings || !premiumSettings) {
        // The flags say which one is missing: "True" marks a null pointer.
        engine::Debug::LogError(std::string("BattlePass >> BattlePassSettings is null [") + ViewFlag(!settings) + "], " + "or/and premium is null [" +
                                ViewFlag(!premiumSettings) + "]");
        return std::nullopt;
    }
    return BattlePassViewSettings(ConvertLevels(&settings->m_LevelSettings), ConvertLevels(&premiumSettings->m_LevelSettings));
}

std::vector<BattlePassLevelViewSettings> BattlePassViewSettingsConfigurator::ConvertLevels(const std::vector<BattlePassLevelSettings>* levels) const {
    std::vector<BattlePassLevelViewSettings> out;
    if (!levels) {
        engine::Debug::LogError("BattlePass >> List of BattlePassLevelViewSettings is null");
        return out;
    }
    // Each level yields exactly one entry, even with no views, so positions in the result match
    // the level indexes of the settings.
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const BattlePassLevelSettings& level = (*levels)[i];
        std::vector<RewardView> views;
        for (const auto& reward : level.m_Rewards) {
            if (!reward) {
                engine::Debug::LogError("BattlePass >> reward views is null at [" + std::to_string(i) + "] index");
                continue;
            }
            // A reward without a view is dropped without a log, so the views can be fewer than the
            // rewards.
            if (auto view = View(*reward)) views.push_back(std::move(*view));
        }
        out.emplace_back(std::move(views), level.m_RequiredPoints, level.m_Price);
    }
    return out;
}
