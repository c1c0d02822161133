#pragma once
// The three parts of the equipment effects: the registry of the effects in force, the ability
// flags of the types, and the multiplier read from the registry.
#include <memory>
#include <string>

#include "equipment/Items/EquipmentDefinitions.h"
#include "production/LocationKeys.h"

struct ParametersEquipment;
class IManagerData;

class EquipmentStatusEffectManager {
public:
    explicit EquipmentStatusEffectManager(ParametersEquipment& parameters) : m_Parameters(&parameters) {}
    void AddEffect(const std::shared_ptr<const EquipmentEffect>& effect, const LineKey& line);
    // A line effect withdraws the line's whole entry; a mass effect one registration of it.
    void RemoveEffect(const std::shared_ptr<const EquipmentEffect>& effect, const LineKey& line);
    void RemoveAllEffect();

private:
    ParametersEquipment* m_Parameters;
};

class EquipmentStatusEffectItemManager {
public:
    explicit EquipmentStatusEffectItemManager(ParametersEquipment& parameters) : m_Parameters(&parameters) {}
    void OnEffectItemActivated(const LineKey&, const IManagerData* record) { SetEffectItemActivated(record, true); }
    void OnEffectItemEnded(const LineKey&, const IManagerData* record) { SetEffectItemActivated(record, false); }

private:
    void SetEffectItemActivated(const IManagerData* record, bool active);
    ParametersEquipment* m_Parameters;
};

class EquipmentEffectBonusManager {
public:
    explicit EquipmentEffectBonusManager(const ParametersEquipment& parameters) : m_Parameters(&parameters) {}
    float GetBonus(const std::string& name, const LineKey& line) const;

private:
    const ParametersEquipment* m_Parameters;
};
