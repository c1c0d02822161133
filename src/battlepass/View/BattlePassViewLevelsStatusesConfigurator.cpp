/*
 * Builds the level statuses of one track by matching the level settings with the saved statuses by
 * index. The two public methods differ only in what they hand to Build: the saved list of their
 * track and whether it is unlocked. Both tracks are measured against the same points.
 */
#include "battlepass/View/BattlePassViewLevelsStatusesConfigurator.h"

#include "platform/engine/Log.h"

BattlePassViewLevelsStatuses BattlePassViewLevelsStatusesConfigurator::Configure(const BattlePassSettings* settings) const {
    return Build(settings, &m_Data.LevelStatuses(), true);
}

BattlePassViewLevelsStatuses BattlePassViewLevelsStatusesConfigurator::ConfigurePremium(const BattlePassSettings* settings) const {
    return Build(settings, &m_Data.PremiumLevelStatuses(), m_Data.InappData().m_WasBought);
}

BattlePassViewLevelsStatuses BattlePassViewLevelsStatusesConfigurator::Build(const BattlePassSettings* settings, const std::vector<LevelStatus>* saved,
                                                                             bool unlocked) const {
    const int points = m_Data.Points();
    if (!settings || settings->m_LevelSettings.empty()) {
        engine::Debug::LogError("BattlePass >> BattlePassSettings is null or empty");
        // Even without levels the current points are returned, so the caller still gets a valid
        // count.
        return {{}, points};
    }
    if (!saved) {
        engine::Debug::LogError("BattlePass >> IReadOnlyList is null");
        return {{}, points};
    }
    std::vector<BattlePassViewLevelStatus> statuses;
    for (std::size_t i = 0; i < settings->m_LevelSettings.size(); ++i) {
        const BattlePassLevelSettings& level = settings->m_LevelSettings[i];
        // The saved list may be shorter than the settings; levels beyond its end count as not
        // collected.
        const bool collected = i < saved->size() && (*saved)[i].m_Collected;
        const bool opened = points >= level.m_RequiredPoints && unlocked;
        // At price 5 and 30 required points, 10 points give 5 * 20 = 100, while 40 points give
        // -50.
        statuses.emplace_back(collected, opened, !unlocked, level.m_Price * (level.m_RequiredPoints - points));
    }
    return {std::move(statuses), points};
}
