#pragma once
// Stands in for the equipment effect controller until equipment lands: nothing is worn.
#include "core/Hollin/ClassInfo.h"
#include "production/Services/IEquipmentEffectController.h"

class IEquipmentEffectControllerStandin final : public IEquipmentEffectController {
public:
    float GetBonus(const std::string&, const LineKey&) const override { return 1; }
};

HOLLIN_CLASS(IEquipmentEffectControllerStandin, .Controller().Implements<IEquipmentEffectController>());
