#pragma once
// Copies of one worker card, named by its figure and production group, as offers grant them.
#include "production/LocationKeys.h"
#include "world/Rewards/IReward.h"

class CardReward final : public IReward {
public:
    CardReward(int characterId, ProductionGroup group, int count) : m_CharacterID(characterId), m_Group(group), m_Count(count) {}
    int CharacterID() const { return m_CharacterID; }
    ProductionGroup Group() const { return m_Group; }
    int Count() const { return m_Count; }

private:
    int m_CharacterID;
    ProductionGroup m_Group;
    int m_Count;
};
