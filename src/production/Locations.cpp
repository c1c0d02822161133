#include "production/Locations.h"

#include "platform/engine/Engine.h"

namespace {
const ILocationsState* g_Controller = nullptr;
}

LocationKey Locations::Current() { return g_Controller ? g_Controller->CurrentKey() : LocationKey(); }

std::optional<std::vector<LocationKey>> Locations::OpenedLocations() {
    if (!g_Controller) return std::nullopt;
    return g_Controller->OpenedLocationKeys();
}

void Locations::SetController(const ILocationsState* controller) {
    static const bool subscribed = [] {
        engine::Engine::Get().OnReset().SubscribeForever([] { g_Controller = nullptr; });
        return true;
    }();
    (void)subscribed;
    g_Controller = controller;
}

const ILocationsState* Locations::Controller() { return g_Controller; }
