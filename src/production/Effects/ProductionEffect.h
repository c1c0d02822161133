#pragma once
// A change that a placed manager (or a card) puts on one parameter of a line: added to the
// other changes of its kind (Small) or multiplied with them (Big).
#include <cstdint>

#include "production/ProdParamType.h"

enum class EffectSource : std::int32_t { Manager = 0, Card = 1 };
enum class EffectInfluence : std::int32_t { Small = 0, Big = 1 };
enum class EffectLogic : std::int32_t { Increase = 0, Decrease = 1 };

class ProductionEffect {
public:
    // The logic follows from the type; a type outside the enumeration throws.
    ProductionEffect(EffectSource source, ProdParamType type, EffectInfluence influence, double value);
    virtual ~ProductionEffect() = default;

    // A Big effect of 1 or a Small effect of 0 changes nothing.
    bool IsEmptyEffect() const;
    // A Small effect of 0.
    static ProductionEffect EmptyEffect(EffectSource source, ProdParamType type);

    EffectSource source;
    ProdParamType type;
    EffectInfluence influence;
    EffectLogic logic;
    double value;
};
