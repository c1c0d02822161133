#pragma once
// One equipment effect type: how an effect row of that type counts on a line. One object per
// type, shared by every item and line of it. Kept apart from the super managers' active
// effects, which share the names.
#include <memory>
#include <string>

#include "equipment/Items/EquipmentDefinitions.h"
#include "production/LocationKeys.h"

namespace equipment_effects {

class IEffect {
public:
    virtual ~IEffect() = default;
    // Registered once for all lines instead of for one line.
    virtual bool IsMassEffect() const = 0;
    // Several registrations do not add up: the one of the largest magnitude counts.
    virtual bool IsSoloBestEffect() const = 0;
    // The parameter it answers for.
    virtual std::string ParameterEffect() const = 0;
    // Its own name, as the effect table writes it.
    virtual std::string TypeEffect() const = 0;
    virtual float GetValue(const EquipmentEffect& effect, const LineKey& line) const = 0;
    // Types that count only while an ability runs use the flag; the others ignore it.
    virtual void SetActiveEffect(bool active) = 0;
};

class IEffectCreator {
public:
    virtual ~IEffectCreator() = default;
    virtual std::string TypeEffect() const = 0;
    virtual std::unique_ptr<IEffect> GetEffect() const = 0;
};

}  // namespace equipment_effects
