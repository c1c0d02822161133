#pragma once
// Services of other subsystems that the production lines read: bonus sources, managers,
// the wallet, analytics, windows. They are beans of the container, looked up when asked, so
// production runs before (or without) the subsystem that offers one: a service that is not
// there reads as null and the caller uses the neutral value. A controller that registers
// itself (Registered<T>) and a service a test provides take precedence over the container.
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/HollinException.h"
#include "platform/engine/Event.h"
#include "production/Registered.h"

class ProductionServices {
public:
    template <typename T>
    static T* Get() {
        if (T* registered = Registered<T>::Get()) return registered;
        Hollin::IApplicationContext* context = Context();
        if (!context) return nullptr;
        try {
            return context->GetBean<T>();
        } catch (const Hollin::HollinException&) {
            return nullptr;  // not offered (yet): the caller goes on with the neutral value
        }
    }

    // Until the subscription ends (or the engine resets).
    template <typename T>
    [[nodiscard]] static engine::Subscription Provide(T* service) {
        Registered<T>::Set(service);
        return engine::Subscription([service] {
            if (Registered<T>::Get() == service) Registered<T>::Set(nullptr);
        });
    }

private:
    // Out of line, so that every program asking for a service also carries the stand-ins.
    static Hollin::IApplicationContext* Context();
};
