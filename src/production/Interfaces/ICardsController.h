#pragma once
// The worker cards active on the production groups.
#include "production/Characters/CharacterData.h"
#include "production/LocationKeys.h"

class ICardsController {
public:
    virtual ~ICardsController() = default;
    // The bonus of the card active on the group (mining speed and cargo multiplier).
    virtual float GetActiveCardLineBonus(ProductionGroup group) const = 0;
    // The template of the group's active card.
    virtual CharacterKey GetActiveKey(ProductionGroup group) const = 0;
    // A random look of the sex of the group's active card.
    virtual CharacterData GenerateCharacterData(ProductionGroup group) = 0;
};
