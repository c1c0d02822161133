#pragma once
// What the equipment controller, crafting, the effects and the windows share: the linked
// tables, the registries of effects in force, the save record and the actions of the feature.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "equipment/Effects/IEffect.h"
#include "equipment/Items/EquipmentDefinitions.h"
#include "equipment/Items/EquipmentRarityManager.h"
#include "equipment/Items/EquipmentSuperManagersDataController.h"
#include "production/LocationKeys.h"

class SuperManagersController;
class ManagerController;
class EquipmentAnalytic;

struct LineKeyLess {
    bool operator()(const LineKey& a, const LineKey& b) const {
        return a.group != b.group ? static_cast<int>(a.group) < static_cast<int>(b.group) : a.id < b.id;
    }
};

struct ParametersEquipment {
    using EffectPtr = std::shared_ptr<const EquipmentEffect>;

    EquipmentMap MapConfigEquipments;
    // Item names in table order.
    std::vector<std::string> EquipmentNames;
    std::map<std::string, std::shared_ptr<const ResourceSuperManagers>> MapConfigResources;
    // Line to effect type to the effect in force there.
    std::map<LineKey, std::map<std::string, EffectPtr>, LineKeyLess> MapCurrentActiveEffects;
    // Parameter to effect type to the effects in force on every line, in order of registration.
    std::map<std::string, std::map<std::string, std::vector<EffectPtr>>> MapCurrentAllLineActiveEffects;
    std::map<std::string, std::unique_ptr<equipment_effects::IEffect>> MapLogicEffects;
    std::map<std::string, std::shared_ptr<const EquipmentEffect>> MapConfigEffects;
    EquipmentSuperManagersDataController* Data = nullptr;
    std::shared_ptr<const EquipmentSuperManagersViewConfig> ViewConfig;
    std::shared_ptr<const EquipmentRarityManager> RarityManager;
    SuperManagersController* SuperManagers = nullptr;
    ManagerController* Managers = nullptr;
    EquipmentAnalytic* Analytic = nullptr;

    std::function<void(int indexManager)> RemoveManagerItem;
    // Reagents given or taken (source text, reagent key, amount).
    std::function<void(const std::string& type, const std::string& reagent, int count)> AddReagent;
    // The ways out of the equipment windows, set by the screens that own those windows: the
    // super-manager shop, the briefcases, the continent mines, the shop at its equipment offers.
    std::function<void()> OpenManager, OpenBriefcase, OpenMine, OpenShopWindowToOffer;
    // The developer's test mode; whether an equipment offer is on sale. Absent counts as false.
    std::function<bool()> CheckTestMode, CheckActiveOffer;

    // The definition of an item at a rarity; null when the table has none.
    EquipmentPtr Find(const std::string& name, const std::string& rarity) const {
        auto byName = MapConfigEquipments.find(name);
        if (byName == MapConfigEquipments.end()) return nullptr;
        auto byRarity = byName->second.find(rarity);
        return byRarity == byName->second.end() ? nullptr : byRarity->second;
    }
    equipment_effects::IEffect* Logic(const std::string& type) const {
        auto it = MapLogicEffects.find(type);
        return it == MapLogicEffects.end() ? nullptr : it->second.get();
    }
};
