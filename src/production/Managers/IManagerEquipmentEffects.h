#pragma once
// The effects of the equipment a manager wears; the equipment controller implements it.
class IManagerData;

class IManagerEquipmentEffects {
public:
    virtual ~IManagerEquipmentEffects() = default;
    virtual void AddEffect(const IManagerData& manager) = 0;
    virtual void RemoveEffect(const IManagerData& manager) = 0;
    virtual void RemoveAllEffect() = 0;
};
