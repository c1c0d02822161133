#pragma once
// The product-analytics events of equipment and the two counters of the player's properties.
#include <string>

struct ParametersEquipment;

class EquipmentAnalytic {
public:
    explicit EquipmentAnalytic(const ParametersEquipment& parameters) : m_Parameters(&parameters) {}

    void SendReagentsAdd(const std::string& type, const std::string& rarity, int amount) const;
    // "Item_craft", "Item_upgrade", "Item_delete" with the item's name.
    void SendItem(const std::string& event, const std::string& item) const;
    void SendAssignment(const std::string& item, const std::string& superManager) const;

    int GetItemCraftUpgrade() const;
    // The held reagents whose definition has exactly that rarity; reagents the table no longer
    // defines are passed over.
    int GetCountReagentsToType(const std::string& rarity) const;

private:
    const ParametersEquipment* m_Parameters;
};
