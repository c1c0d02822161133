/*
 * Fetches the equipment tables from the config provider on first use, keeps them, and links the
 * items to their reagents and effects. The getters share one request helper, which fills the
 * member it is given. The item table is handed out only if the reagent and effect tables load too
 * and every item links.
 */
#include "equipment/Items/EquipmentSuperManagersConfigGenerator.h"

#include "platform/engine/Log.h"

namespace {
void GeneratorError(const std::string& text) { engine::Debug::LogError("EquipmentSuperManagersConfigGenerator >> " + text); }
}  // namespace

// Takes the member by reference and fills it on success, so later calls return at once. A failure
// leaves it null, and the next call asks the provider again.
template <typename T>
std::shared_ptr<T> EquipmentSuperManagersConfigGenerator::Request(std::shared_ptr<T>& held, const char* failure) {
    if (held) return held;
    auto result = m_Provider ? m_Provider->TryGetConfig<T>() : Utility::Datas::Result<std::shared_ptr<T>>{false, nullptr};
    if (!result.Success) {
        GeneratorError(failure);
        return nullptr;
    }
    held = result.Value;
    return held;
}

std::shared_ptr<const ResourceSuperManagersConfig> EquipmentSuperManagersConfigGenerator::GetResources() {
    if (!Request(m_Resources, "dont config Provider.Success")) GeneratorError("Error! Load ResourceSuperManagersConfig");
    // Request has filled the member by now, or left it null after a failure, so null is what
    // callers must test for.
    return m_Resources;
}

std::shared_ptr<const EquipmentEffectsConfig> EquipmentSuperManagersConfigGenerator::GetEffects() {
    if (!Request(m_Effects, "dont config EquipmentEffectsConfig")) GeneratorError("Error! Load m_EquipmentEffectsConfig");
    return m_Effects;
}

std::shared_ptr<const EquipmentSuperManagersViewConfig> EquipmentSuperManagersConfigGenerator::GetViewConfig() {
    return Request(m_View, "dont config Provider.Success");
}

std::shared_ptr<EquipmentSuperManagersConfig> EquipmentSuperManagersConfigGenerator::GetEquipment() {
    // The items must be held before linking, because SetRecipe and SetEffects write into them.
    // Linking runs again on each call, even when the tables were already held.
    if (!Request(m_Equipment, "dont config Provider.Success")) {
        GeneratorError("Error! Load EquipmentSuperManagersConfig");
        return nullptr;
    }
    auto resources = GetResources();
    auto effects = GetEffects();
    if (!resources || !effects) return nullptr;
    // A bad link is only noted and the loops go on, so one run logs every faulty item and not just
    // the first.
    bool linked = true;
    for (auto& [name, rarities] : m_Equipment->MapConfigs)
        for (auto& [rarity, item] : rarities) {
            if (!item->SetRecipe(resources->MapConfigs)) {
                GeneratorError("the recipe of " + name + " " + rarity + " names a reagent ResourceSuperManagers lacks");
                linked = false;
            }
            if (!item->SetEffects(effects->MapConfigs)) {
                GeneratorError("the item " + name + " " + rarity + " names the effect " + item->m_EffectIndex + " EquipmentEffects lacks");
                linked = false;
            }
        }
    // One failed link withholds the whole table, so callers never receive an item lacking its
    // effect or part of its recipe.
    return linked ? m_Equipment : nullptr;
}
