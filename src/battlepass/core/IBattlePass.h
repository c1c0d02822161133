#pragma once

namespace BattlePass::Core {

// One track of a pass: points, the levels they reach, and the grant of reached levels.
class IBattlePass {
public:
    virtual ~IBattlePass() = default;
    virtual void AddPoints(int points) = 0;
    virtual int GetPoints() const = 0;
    virtual int GetLevel() const = 0;
    // True when the points reached at least one more level.
    virtual bool AddPointsWithAutoLevelUp(int points) = 0;
    // Grants every reached level not granted by an earlier call.
    virtual void CollectRewards() = 0;
    // Grants the one level `level` (0-based) when it is reached; callers keep their own
    // record of what they collected.
    virtual bool TryCollectRewards(int level) = 0;
    virtual void LevelUp() = 0;
};

}  // namespace BattlePass::Core
