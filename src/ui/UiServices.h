#pragma once
// Services of other subsystems that the window system calls out to: sounds, the HUD
// panels, analytics of opened windows, content bundles. Their owners provide them here
// until the dependency-injection container wires them; a service nobody provides reads as
// null and the call is skipped. Everything provided is dropped when the engine resets.
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"

class UiServices {
public:
    template <typename T>
    static T* Get() {
        return Slot<T>();
    }

    // Provides `service` until the returned subscription ends (or the engine resets).
    template <typename T>
    [[nodiscard]] static engine::Subscription Provide(T* service) {
        InstallReset<T>();
        Slot<T>() = service;
        return engine::Subscription([service] {
            if (Slot<T>() == service) Slot<T>() = nullptr;
        });
    }

private:
    template <typename T>
    static T*& Slot() {
        static T* s_Service = nullptr;
        return s_Service;
    }
    template <typename T>
    static void InstallReset() {
        static bool s_Installed = false;
        if (s_Installed) return;
        s_Installed = true;
        engine::Engine::Get().OnReset().SubscribeForever([] { Slot<T>() = nullptr; });
    }
};
