/*
 * Pairs a pass index with a point count, both fixed at construction and stored as given, so a
 * range check belongs to the caller.
 */
#pragma once
// Points of one battle pass.
#include <string>

#include "world/Rewards/IReward.h"

class BattlePassPoint final : public IReward {
public:
    BattlePassPoint(std::string indexBattlePass, int point) : m_IndexBattlePass(std::move(indexBattlePass)), m_Point(point) {}
    const std::string& IndexBattlePass() const { return m_IndexBattlePass; }
    int Point() const { return m_Point; }

private:
    std::string m_IndexBattlePass;
    int m_Point;
};
