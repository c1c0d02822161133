#pragma once
// What the cards controller needs of the cards window, which the game screens build: the
// player's confirmation of a new active card, and a redraw of one group.
#include "platform/engine/Event.h"
#include "production/LocationKeys.h"

class CardDescription;

class ICardsWindow {
public:
    virtual ~ICardsWindow() = default;
    // (the card the player confirmed as its group's active card)
    virtual engine::Event<CardDescription*>& OnCardSelectedEvent() = 0;
    // Redraws the window on the group and returns it, so a caller can show it in one go.
    virtual ICardsWindow& SelectGroup(ProductionGroup group) = 0;
};
