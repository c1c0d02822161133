#pragma once
// What the figures and the walls read of the running event mine; the event-mine controller
// implements it and is entered in the container under it.
#include <string>

#include "production/Characters/EventWorkerClothes.h"

class IEventMineView {
public:
    virtual ~IEventMineView() = default;
    // The index of the running event; lookups on the event island use it as a list index.
    virtual int IDEvent() const = 0;
    // The clothes of the current event, or null when there is none.
    virtual const EventWorkerClothes* GetCurrentEventClothes() const = 0;
    // The coin of the current event, or empty when there is none.
    virtual std::string EventCurrencyIcon() const { return {}; }
};
