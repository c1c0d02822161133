#pragma once
// A manager as the controller, the lines and the windows see it: the regular managers'
// records and those of the super managers answer it.
#include "production/Characters/CharacterEnums.h"
#include "production/LocationKeys.h"
#include "production/Managers/IManagerTimer.h"
#include "production/Managers/ManagerEnums.h"

class IManagerData {
public:
    virtual ~IManagerData() = default;
    virtual IManagerTimer& Timer() const = 0;
    // The manager stands on a line.
    virtual bool IsUse() const = 0;
    virtual ::ManagerType ManagerType() const = 0;
    // The line it stands on, or stood on last.
    virtual LineKey Line() const = 0;
    virtual int Id() const = 0;
    virtual ManagerRarity Rarity() const = 0;
    // A super manager's level; a regular manager has none.
    virtual int Level() const { return 0; }
    virtual ::Sex Sex() const = 0;
    // The managers window plays the arrival animation on its card once.
    virtual bool IsAnimationNeeded() const = 0;
    virtual bool IsItemEquipped() const = 0;
    virtual int IndexEquipment() const = 0;
    virtual void SetIsNotUse() = 0;
    virtual void SetIsUse(const LineKey& line, const LocationKey& location) = 0;
    // Off its line; an active ability goes into its cool-down of `cooldownSeconds`.
    virtual void SetNotInUse(float cooldownSeconds) = 0;
    virtual void SetIsAnimationNeeded(bool needed) = 0;
};
