#pragma once
// The bonuses of the equipment the super managers wear: registers and withdraws the effect of
// a manager's item, follows the managers' abilities for the types that count only while one
// runs, and answers the multiplier of a parameter on a line (1 when nothing applies, and
// before the feature has started).
#include <memory>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "equipment/Effects/EquipmentEffectManagers.h"
#include "platform/engine/Event.h"
#include "production/Managers/IManagerEquipmentEffects.h"
#include "production/Interfaces/IEquipmentEffectController.h"

struct ParametersEquipment;
class ManagerController;

class EquipmentEffectController final : public IEquipmentEffectController, public IManagerEquipmentEffects {
public:
    // False (logged, nothing kept) without items or without the manager controller.
    bool Init(ParametersEquipment* parameters, ManagerController* managers);
    bool IsReady() const { return m_Parameters != nullptr; }

    void AddEffect(const IManagerData& manager) override;
    void RemoveEffect(const IManagerData& manager) override;
    void UpdateEffect(const IManagerData& manager);
    void RemoveAllEffect() override;
    float GetBonus(const std::string& typeName, const LineKey& line) const override;

private:
    // The effect of the item the manager wears; null (and a dropped index on a super manager)
    // when the item is no longer held.
    std::shared_ptr<const EquipmentEffect> WornEffect(const IManagerData& manager) const;

    ParametersEquipment* m_Parameters = nullptr;
    std::unique_ptr<EquipmentStatusEffectManager> m_Status;
    std::unique_ptr<EquipmentStatusEffectItemManager> m_Items;
    std::unique_ptr<EquipmentEffectBonusManager> m_Bonus;
    engine::Subscription m_Activated, m_Ended;
};

HOLLIN_CLASS(EquipmentEffectController, .Controller().Implements<IEquipmentEffectController, IManagerEquipmentEffects>());
