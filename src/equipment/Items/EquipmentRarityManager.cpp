/*
 * Steps up and down the rarity ladder by position, with -1 standing for a key that isn't on it.
 */
#include "equipment/Items/EquipmentRarityManager.h"

int EquipmentRarityManager::GetIndex(const std::string& rarity) const {
    for (std::size_t i = 0; i < m_Rarity.size(); ++i)
        if (m_Rarity[i] == rarity) return static_cast<int>(i);
    return -1;
}

std::optional<std::string> EquipmentRarityManager::TryGetNextRarity(const std::string& rarity) const {
    // On a ladder of three, the top is 2 and 3 is out of range; an unknown key gives -1 + 1 = 0,
    // the lowest.
    const auto next = static_cast<std::size_t>(GetIndex(rarity) + 1);
    if (next < m_Rarity.size()) return m_Rarity[next];
    return std::nullopt;
}

std::optional<std::string> EquipmentRarityManager::TryGetBackRarity(const std::string& rarity) const {
    // Stays signed for the test, since the lowest key gives -1 and an unknown one -2.
    const int back = GetIndex(rarity) - 1;
    if (back >= 0) return m_Rarity[static_cast<std::size_t>(back)];
    return std::nullopt;
}
