#pragma once

class IBattlePassManager {
public:
    virtual ~IBattlePassManager() = default;
    virtual void StartBattlePass() = 0;
    // The end of a run: grants every reached level not collected yet.
    virtual void CollectRewards() = 0;
    virtual void AddPoints(int points) = 0;
    virtual void OffBattlePass() = 0;
    virtual void UpdateState() = 0;
    // The free track's level; -1 while stopped.
    virtual int GetLevel() const = 0;
};
