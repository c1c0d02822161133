#pragma once
// Services of other subsystems that the window system calls out to: sounds, the HUD
// panels, analytics of opened windows, content bundles. They are beans of the container,
// looked up when first needed, so the window system runs before (or without) the subsystem
// that offers one: a service that is not there reads as null and the call is skipped.
// Tests and tools can provide one directly; that takes precedence until its subscription
// ends or the engine resets.
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/HollinException.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"

class UiServices {
public:
    template <typename T>
    static T* Get() {
        if (T* provided = Slot<T>()) return provided;
        Hollin::IApplicationContext* context = Hollin::ApplicationContext::GetContext();
        if (!context) return nullptr;
        try {
            return context->GetBean<T>();
        } catch (const Hollin::HollinException&) {
            return nullptr;  // not offered (yet): the caller skips the call
        }
    }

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
