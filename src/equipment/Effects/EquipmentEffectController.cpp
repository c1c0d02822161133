/*
 * Connects the equipment that managers wear with the effects it gives. Init builds the status,
 * item and bonus helpers and subscribes to the managers' item events. Adding and removing both
 * find the worn effect through WornEffect and pass it on with the manager's line. Until Init has
 * succeeded, adding and removing do nothing.
 */
#include "equipment/Effects/EquipmentEffectController.h"

#include "equipment/ParametersEquipment.h"
#include "platform/engine/Log.h"
#include "production/Managers/ManagerController.h"
#include "supermanagers/SuperManagerData.h"

bool EquipmentEffectController::Init(ParametersEquipment* parameters, ManagerController* managers) {
    // Both arguments are checked before any member is set, so a refused Init leaves the controller
    // as it was.
    if (!parameters || parameters->MapConfigEquipments.empty()) {
        engine::Debug::LogError("EquipmentEffectController >> mapEquipments is null or count zero");
        return false;
    }
    if (!managers) {
        engine::Debug::LogError("EquipmentEffectController >> managerController is null");
        return false;
    }
    m_Parameters = parameters;
    m_Status = std::make_unique<EquipmentStatusEffectManager>(*parameters);
    m_Items = std::make_unique<EquipmentStatusEffectItemManager>(*parameters);
    m_Bonus = std::make_unique<EquipmentEffectBonusManager>(*parameters);
    // Subscribed only after m_Items exists, since the handlers use it unchecked. They capture
    // `this`, so they must not be called once the controller is gone.
    m_Activated = managers->OnEffectItemActivated.Subscribe(
        [this](LineKey line, std::shared_ptr<IManagerData> manager) { m_Items->OnEffectItemActivated(line, manager.get()); });
    m_Ended = managers->OnEffectItemEnded.Subscribe(
        [this](LineKey line, std::shared_ptr<IManagerData> manager) { m_Items->OnEffectItemEnded(line, manager.get()); });
    return true;
}

// Uses m_Parameters unchecked, so AddEffect and RemoveEffect test it first. Although const, it can
// change the manager passed in.
std::shared_ptr<const EquipmentEffect> EquipmentEffectController::WornEffect(const IManagerData& manager) const {
    const EquipmentData* held = m_Parameters->Data ? m_Parameters->Data->Data().GetEquipment(manager.IndexEquipment()) : nullptr;
    if (!held) {
        // The item is gone: the manager wears nothing any more.
        if (auto* super = dynamic_cast<const SuperManagerData*>(&manager)) const_cast<SuperManagerData*>(super)->SetIndexEquipment(-1);
        return nullptr;
    }
    // The definition is looked up by name and rarity together; if there is none, the manager has
    // no effect but keeps its equipment index.
    EquipmentPtr definition = m_Parameters->Find(held->m_NameEquipment, held->m_Rarity);
    return definition ? definition->Effect() : nullptr;
}

void EquipmentEffectController::AddEffect(const IManagerData& manager) {
    if (!m_Parameters) return;
    if (auto effect = WornEffect(manager)) m_Status->AddEffect(effect, manager.Line());
}

void EquipmentEffectController::RemoveEffect(const IManagerData& manager) {
    if (!m_Parameters) return;
    if (auto effect = WornEffect(manager)) m_Status->RemoveEffect(effect, manager.Line());
}

void EquipmentEffectController::UpdateEffect(const IManagerData& manager) {
    // Each of the two calls looks the worn effect up anew, and does nothing if none is found.
    RemoveEffect(manager);
    AddEffect(manager);
}

void EquipmentEffectController::RemoveAllEffect() {
    if (m_Status) m_Status->RemoveAllEffect();
}

float EquipmentEffectController::GetBonus(const std::string& typeName, const LineKey& line) const {
    // Gives 1.0 as long as Init has not built the bonus helper, so callers need no check of their
    // own.
    return m_Bonus ? m_Bonus->GetBonus(typeName, line) : 1.0f;
}
