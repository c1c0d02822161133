#pragma once
// What production reads of the collection of worker cards beyond the active card of a group:
// the passive income bonus of the active cards, and the moments a card is chosen or levelled.
#include "platform/engine/Event.h"
#include "production/Characters/CharacterData.h"

class ICardsCollection {
public:
    virtual ~ICardsCollection() = default;
    // The income multiplier of the active cards that carry a bonus; 1 without such cards.
    virtual float GetPassiveBonus() const = 0;
    // (the card now active on its group)
    virtual engine::Event<CharacterKey>& OnCardSelected() = 0;
    // (the card that gained a level)
    virtual engine::Event<CharacterKey>& OnCardLevelUp() = 0;
};
