#pragma once
// The definitions the equipment tables give: reagents, effects, items at one rarity with
// their recipes, and the display settings of a rarity. Read-only once the tables are linked.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Common/ConfigsProviding/IConfig.h"
#include "platform/engine/Math.h"

// One reagent ("ResourceSuperManagers" row).
struct ResourceSuperManagers {
    std::string Index;
    std::string NameLocalizeKey;         // already localized
    std::string ResourceDescriptionKey;  // already localized
    std::string IconName;
    // Empty when the row names no icon or the icon bundle does not hold it.
    std::string Icon;
    std::string Rarity;
};

// One effect row ("EquipmentEffects").
struct EquipmentEffect {
    std::string IndexEffect;
    int Level = 0;
    // The effect type's name.
    std::string Effect;
    std::string DescriptionKey;  // already localized
    // The table value divided by 100.
    float Value = 0;
};

struct RecipeElementEquipment {
    std::shared_ptr<const ResourceSuperManagers> Resource;
    int Count = 0;
};

struct RecipeEquipment {
    std::vector<RecipeElementEquipment> RecipeElementEquipments;
};

// One item at one rarity ("EquipmentSuperManagers" row).
class EquipmentSuperManagers {
public:
    std::string Name;
    std::string NameLocalizeKey;  // already localized
    std::string IconName;
    std::string DrawingIconName;
    std::string Rarity;
    // Asset names found in the icon bundle; empty when it lacks them.
    std::string Icon;
    std::string DrawingIcon;

    // Kept for linking.
    std::string m_EffectIndex;
    std::vector<std::string> m_RecipeNames;
    std::vector<int> m_RecipeCounts;

    const std::shared_ptr<const EquipmentEffect>& Effect() const { return m_Effect; }
    const RecipeEquipment& Recipe() const { return m_Recipe; }

    // Builds the recipe from the reagent map; false when a slot names a reagent it lacks.
    bool SetRecipe(const std::map<std::string, std::shared_ptr<const ResourceSuperManagers>>& resources);
    // False when the effect map lacks the row's effect key.
    bool SetEffects(const std::map<std::string, std::shared_ptr<const EquipmentEffect>>& effects);

private:
    std::shared_ptr<const EquipmentEffect> m_Effect;
    RecipeEquipment m_Recipe;
};

// The display settings of one rarity.
struct EquipmentView {
    std::string Rarity;
    engine::Color OutlineColor, BackingColor, BottomPlateColor, OkColor, ErrorColor, SuperManagerCardBackColor, SuperManagerBackColor,
        SuperManagerCardBackLevelColor, SuperManagerCardGlowBackColor, SuperManagerCardGlowTopColor;
    std::string BackgroundSprite, BackgroundMiniSprite, SuperManagerCardPanelItemSprite, IconNoneSprite, BackgroundNoneSprite;
};

using EquipmentPtr = std::shared_ptr<EquipmentSuperManagers>;
using EquipmentMap = std::map<std::string, std::map<std::string, EquipmentPtr>>;

class EquipmentSuperManagersConfig final : public Common::ConfigsProviding::IConfig {
public:
    // Item name to rarity to definition.
    EquipmentMap MapConfigs;
    // The item names in the order of their first row.
    std::vector<std::string> Names;
};

class ResourceSuperManagersConfig final : public Common::ConfigsProviding::IConfig {
public:
    std::map<std::string, std::shared_ptr<const ResourceSuperManagers>> MapConfigs;
};

class EquipmentEffectsConfig final : public Common::ConfigsProviding::IConfig {
public:
    std::map<std::string, std::shared_ptr<const EquipmentEffect>> MapConfigs;
};

class EquipmentSuperManagersViewConfig final : public Common::ConfigsProviding::IConfig {
public:
    std::map<std::string, EquipmentView> MapConfigs;
    // The rarity keys in row order: the rarity ladder, lowest first.
    std::vector<std::string> Order;
    const EquipmentView* Find(const std::string& rarity) const {
        auto it = MapConfigs.find(rarity);
        return it == MapConfigs.end() ? nullptr : &it->second;
    }
};
