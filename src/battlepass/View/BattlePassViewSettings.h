#pragma once
// What the pass windows draw of one pass: per level of each track its reward views, the
// points it opens at and its price per missing point; and per level its status.
#include <optional>
#include <vector>

#include "world/Rewards/Views/RewardView.h"

class BattlePassLevelViewSettings {
public:
    BattlePassLevelViewSettings(std::vector<RewardView> rewardsView, int requiredPoints, int price)
        : m_RewardsView(std::move(rewardsView)), m_RequiredPoints(requiredPoints), m_Price(price) {}
    const std::vector<RewardView>& RewardViews() const { return m_RewardsView; }
    // The pass's points at which the level opens.
    int RequiredPoints() const { return m_RequiredPoints; }
    // Hard currency per missing point when the level is bought.
    int Price() const { return m_Price; }

private:
    std::vector<RewardView> m_RewardsView;
    int m_RequiredPoints = 0;
    int m_Price = 0;
};

class BattlePassViewSettings {
public:
    BattlePassViewSettings(std::vector<BattlePassLevelViewSettings> levels, std::vector<BattlePassLevelViewSettings> premium)
        : m_LevelSettings(std::move(levels)), m_PremiumLevelSettings(std::move(premium)) {}
    const std::vector<BattlePassLevelViewSettings>& LevelSettings() const { return m_LevelSettings; }
    const std::vector<BattlePassLevelViewSettings>& PremiumLevelSettings() const { return m_PremiumLevelSettings; }

private:
    std::vector<BattlePassLevelViewSettings> m_LevelSettings;
    std::vector<BattlePassLevelViewSettings> m_PremiumLevelSettings;
};

class BattlePassViewLevelStatus {
public:
    BattlePassViewLevelStatus() = default;
    BattlePassViewLevelStatus(bool isCollected, bool isOpened, bool isClose, int price)
        : m_IsCollected(isCollected), m_IsOpened(isOpened), m_IsClose(isClose), m_Price(price) {}
    bool IsCollected() const { return m_IsCollected; }
    bool IsOpened() const { return m_IsOpened; }
    // The track is locked: the premium track while the premium is not owned.
    bool IsClose() const { return m_IsClose; }
    // Hard currency to buy up to this level; zero or less for a level reached.
    int Price() const { return m_Price; }

private:
    bool m_IsCollected = false;
    bool m_IsOpened = false;
    bool m_IsClose = false;
    int m_Price = 0;
};

class BattlePassViewLevelsStatuses {
public:
    BattlePassViewLevelsStatuses() = default;
    BattlePassViewLevelsStatuses(std::vector<BattlePassViewLevelStatus> statuses, int currentPoints)
        : m_Statuses(std::move(statuses)), m_CurrentPoints(currentPoints) {}
    const std::vector<BattlePassViewLevelStatus>& Statuses() const { return m_Statuses; }
    int CurrentPoints() const { return m_CurrentPoints; }

private:
    std::vector<BattlePassViewLevelStatus> m_Statuses;
    int m_CurrentPoints = 0;
};
