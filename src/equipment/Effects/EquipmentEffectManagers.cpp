/*
 * Keeps the equipment effects in force in two maps of the shared ParametersEquipment and turns
 * them into a multiplier. An effect row is filed under its line when its type is a line one, or
 * under its parameter and type when the type is a mass one, and GetBonus reads both maps back. A
 * separate part switches the flag on the type object, which that type's GetValue may consult. The
 * row supplies the number; the type object decides how it counts.
 */
#include "equipment/Effects/EquipmentEffectManagers.h"

#include <algorithm>
#include <cmath>

#include "equipment/ParametersEquipment.h"
#include "platform/engine/Log.h"
#include "production/Managers/IManagerData.h"

namespace {
void Error(const std::string& text) { engine::Debug::LogError("EquipmentStatusEffectManager >> " + text); }
}  // namespace

void EquipmentStatusEffectManager::AddEffect(const std::shared_ptr<const EquipmentEffect>& effect, const LineKey& line) {
    if (!effect) return Error("effect is null");
    equipment_effects::IEffect* logic = m_Parameters->Logic(effect->Effect);
    if (!logic) return Error("m_MapLogicEffects does not contain " + effect->Effect);
    // A mass list takes duplicates on purpose of the count: two managers with the same effect
    // leave two entries, and each removal takes one away. On a line, a second effect of the same
    // type replaces the first.
    if (logic->IsMassEffect()) m_Parameters->MapCurrentAllLineActiveEffects[logic->ParameterEffect()][logic->TypeEffect()].push_back(effect);
    else m_Parameters->MapCurrentActiveEffects[line][effect->Effect] = effect;
}

void EquipmentStatusEffectManager::RemoveEffect(const std::shared_ptr<const EquipmentEffect>& effect, const LineKey& line) {
    if (!effect) return Error("effect is null");
    equipment_effects::IEffect* logic = m_Parameters->Logic(effect->Effect);
    if (!logic) return Error("m_MapLogicEffects does not contain " + effect->Effect);
    if (!logic->IsMassEffect()) {
        m_Parameters->MapCurrentActiveEffects.erase(line);
        return;
    }
    auto& all = m_Parameters->MapCurrentAllLineActiveEffects;
    auto entry = all.find(logic->ParameterEffect());
    if (entry == all.end()) return;
    auto list = entry->second.find(logic->TypeEffect());
    if (list == entry->second.end()) return;
    // The search compares pointers, not contents, so the caller must pass the same effect object
    // that was added; an equal copy would not be found and the entry would stay.
    auto found = std::find(list->second.begin(), list->second.end(), effect);
    if (found != list->second.end()) list->second.erase(found);
    // Emptied levels are pruned from the inside out, so a parameter stays in the map only while
    // something is registered for it.
    if (list->second.empty()) entry->second.erase(list);
    if (entry->second.empty()) all.erase(entry);
}

void EquipmentStatusEffectManager::RemoveAllEffect() {
    m_Parameters->MapCurrentActiveEffects.clear();
    m_Parameters->MapCurrentAllLineActiveEffects.clear();
}

// Goes from the manager's item index to the held item, then to its definition and the definition's
// effect type, and sets the flag there. A manager without an item, or an item no longer held or
// defined, ends the walk quietly.
void EquipmentStatusEffectItemManager::SetEffectItemActivated(const IManagerData* record, bool active) {
    if (!record) return engine::Debug::LogError("EquipmentStatusEffectItemManager >> data is null");
    if (!record->IsItemEquipped() || !m_Parameters->Data) return;
    const EquipmentData* held = m_Parameters->Data->Data().GetEquipment(record->IndexEquipment());
    if (!held) return;
    EquipmentPtr definition = m_Parameters->Find(held->m_NameEquipment, held->m_Rarity);
    if (!definition || !definition->Effect()) return;
    if (equipment_effects::IEffect* logic = m_Parameters->Logic(definition->Effect()->Effect)) logic->SetActiveEffect(active);
}

float EquipmentEffectBonusManager::GetBonus(const std::string& name, const LineKey& line) const {
    float v = 0;
    auto onLine = m_Parameters->MapCurrentActiveEffects.find(line);
    if (onLine != m_Parameters->MapCurrentActiveEffects.end()) {
        auto slot = onLine->second.find(name);
        // Line effects are looked up by type name, mass effects further down by parameter name;
        // the two agree for a line type whose type and parameter are the same word.
        if (slot != onLine->second.end() && slot->second)
            if (const equipment_effects::IEffect* logic = m_Parameters->Logic(slot->second->Effect)) v = logic->GetValue(*slot->second, line);
    }
    auto all = m_Parameters->MapCurrentAllLineActiveEffects.find(name);
    if (all != m_Parameters->MapCurrentAllLineActiveEffects.end())
        for (const auto& [type, list] : all->second) {
            const equipment_effects::IEffect* logic = m_Parameters->Logic(type);
            if (!logic) continue;
            if (logic->IsSoloBestEffect()) {
                // The magnitude decides but the sign is kept: from 0.2 and -0.3 the list yields
                // -0.3. On a tie the earlier registration stays.
                float best = 0;
                for (const auto& effect : list) {
                    const float x = logic->GetValue(*effect, line);
                    if (std::fabs(x) > std::fabs(best)) best = x;
                }
                v += best;
            } else {
                for (const auto& effect : list) v += logic->GetValue(*effect, line);
            }
        }
    // The contributions are summed before the 1 is added, not multiplied together: 0.2 from the
    // line and 0.1 from a mass effect give 1.3.
    return 1.0f + v;
}
