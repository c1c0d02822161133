#pragma once
// The one live implementation of a service that a later subsystem provides. Its controller
// registers itself when it preloads, as the single-instance controllers do, and production
// asks for it at each use; null while none is registered. Cleared when the engine resets.
#include "platform/engine/Engine.h"

template <typename Service>
class Registered {
public:
    static Service* Get() { return Slot(); }
    // Null unregisters.
    static void Set(Service* service) { Slot() = service; }

private:
    static Service*& Slot() {
        static Service* service = [] {
            engine::Engine::Get().OnReset().SubscribeForever([] { Slot() = nullptr; });
            return static_cast<Service*>(nullptr);
        }();
        return service;
    }
};
