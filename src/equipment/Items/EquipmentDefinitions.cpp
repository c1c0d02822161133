/*
 * Links an item to the shared reagent and effect definitions by the names kept from its row. Those
 * names stay in place, so linking can be repeated and replaces the earlier result.
 */
#include "equipment/Items/EquipmentDefinitions.h"

#include "equipment/Items/EquipmentSuperManagersConstants.h"

bool EquipmentSuperManagers::SetRecipe(const std::map<std::string, std::shared_ptr<const ResourceSuperManagers>>& resources) {
    RecipeEquipment recipe;
    bool complete = true;
    for (std::size_t i = 0; i < m_RecipeNames.size(); ++i) {
        const std::string& name = m_RecipeNames[i];
        if (name == EquipmentSuperManagersConstants::None || name.empty()) continue;
        auto it = resources.find(name);
        if (it == resources.end()) {
            complete = false;
            continue;
        }
        // Names and counts pair by slot position, so skipped slots shift nothing; a slot without a
        // count gets 0.
        recipe.RecipeElementEquipments.push_back({it->second, i < m_RecipeCounts.size() ? m_RecipeCounts[i] : 0});
    }
    // Stored even when incomplete, so the return value must be checked.
    m_Recipe = std::move(recipe);
    return complete;
}

bool EquipmentSuperManagers::SetEffects(const std::map<std::string, std::shared_ptr<const EquipmentEffect>>& effects) {
    auto it = effects.find(m_EffectIndex);
    m_Effect = it == effects.end() ? nullptr : it->second;
    return m_Effect != nullptr;
}
