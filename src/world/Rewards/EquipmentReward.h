/*
 * Holds an item name and a rarity as plain texts, fixed at construction and read back through
 * const references.
 */
#pragma once
// One equipment item of a rarity.
#include <string>

#include "world/Rewards/IReward.h"

class EquipmentReward final : public IReward {
public:
    EquipmentReward(std::string name, std::string rarity) : m_Name(std::move(name)), m_Rarity(std::move(rarity)) {}
    const std::string& Name() const { return m_Name; }
    const std::string& Rarity() const { return m_Rarity; }

private:
    std::string m_Name;
    std::string m_Rarity;
};
