#pragma once
// The rarity ladder of equipment: the rarity keys of the view table in row order, lowest
// first. Only the lowest is crafted directly; the others are reached by upgrading.
#include <optional>
#include <string>
#include <vector>

class EquipmentRarityManager {
public:
    explicit EquipmentRarityManager(std::vector<std::string> rarities) : m_Rarity(std::move(rarities)) {}

    const std::vector<std::string>& Rarity() const { return m_Rarity; }
    int GetIndex(const std::string& rarity) const;
    // The key above; a key off the ladder yields the lowest.
    std::optional<std::string> TryGetNextRarity(const std::string& rarity) const;
    std::optional<std::string> TryGetBackRarity(const std::string& rarity) const;
    std::optional<std::string> Lowest() const { return m_Rarity.empty() ? std::nullopt : std::optional(m_Rarity.front()); }

private:
    std::vector<std::string> m_Rarity;
};
