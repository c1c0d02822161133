#pragma once
// The columns of the "DailyBonus" table and the table's name.
namespace DailyBonusBalance {

class DailyBonusNamesLibrary {
public:
    const char* RewardType = "RewardType";
    const char* RewardIsland = "RewardIsland";
    const char* RewardSubType = "RewardSubType";
    const char* RewardAmount = "RewardAmount";
    // The picture column of the table's authors; the game takes the picture from the reward's view.
    const char* RewardSprite = "RewardSprite";
    const char* CellSize = "CellSize";
    const char* DayOfReward = "DayOfReward";
    const char* ConfigName = "DailyBonus";
};

}  // namespace DailyBonusBalance
