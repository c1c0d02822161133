#pragma once
// Single-instance holder of an older controller: the controller stores itself in Preload,
// which its PreInit calls first, so every controller is reachable through Instance from the
// pre-initialisation pass on. Instance is empty before that, when the controller is not in
// the current scene, and once its object is destroyed. Storing the instance also enters it
// in the container's type index under every interface of its class registration, so code
// that asks for one of those interfaces (Hollin::Beans::Find) finds it from then on.
#include "core/Controllers/ControllerOld.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Object.h"

template <typename T>
class SoloController : public ControllerOld {
public:
    static T* Instance() { return s_Instance.Get(); }

protected:
    static void SetInstance(T* instance) {
        s_Instance = engine::Ref<T>(instance);
        s_Entry = Hollin::Beans::EnterObject(instance);
    }

private:
    static inline engine::Ref<T> s_Instance;
    static inline engine::Subscription s_Entry;
};
