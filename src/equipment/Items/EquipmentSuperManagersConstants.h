/*
 * Holds the text keys by which equipment code finds its tables, bundles and columns, so that a
 * parser and the table it reads agree on one spelling. Some values are whole keys, while those
 * ending in an underscore are prefixes that get a suffix at the point of use.
 */
#pragma once
// The names of the equipment feature: tables, columns, bundles, analytics events and keys.
#include <string>

struct EquipmentSuperManagersConstants {
    static inline const std::string ConfigsSubPath = "common/balance";
    static inline const std::string EquipmentTable = "EquipmentSuperManagers";
    static inline const std::string ResourceTable = "ResourceSuperManagers";
    static inline const std::string EffectsTable = "EquipmentEffects";
    static inline const std::string ViewTable = "EquipmentSuperManagersViewConfig";

    static inline const std::string WindowBundle = "equipment/window";
    static inline const std::string SpriteBundle = "equipment/sprite";
    static inline const std::string ReagentsIconBundle = "equipment/reagents_icon";
    static inline const std::string EquipmentIconBundle = "equipment/equipment_icon";

    // Looked up in the title cell of the item table; its value is the number of recipe slots to
    // read from each row.
    static inline const std::string ResourceCount = "ResourceCount";
    // Slot numbers start at 1, so resource_name_1 pairs with resource_count_1.
    static inline const std::string ResourceName = "resource_name_";
    static inline const std::string ResourceCountColumn = "resource_count_";
    // An item row with this name is skipped by the parser.
    static inline const std::string None = "none";

    static inline const std::string EventReagentsAdd = "Reagents_add";
    static inline const std::string EventItemCraft = "Item_craft";
    static inline const std::string EventItemUpgrade = "Item_upgrade";
    static inline const std::string EventItemDelete = "Item_delete";
    static inline const std::string EventItemAssignment = "Item_assignment";
    static inline const std::string TypeRestoreResource = "restore_resource";
    static inline const std::string TypeTest = "test";
    static inline const std::string KeySupermanagerName = "supermanager_name_";

    // Effect values are written in percent.
    static constexpr float PercentageMultiplier = 100.0f;
};
