#pragma once
// Single-instance holder of an older controller: the controller stores itself in Preload,
// which its PreInit calls first, so every controller is reachable through Instance from the
// pre-initialisation pass on. Storing it enters it in the container's type index under its
// own type and every interface of its class registration, and Instance reads that index: it
// keeps no pointer of its own, so whatever the index answers (a fake given with
// Hollin::Beans::Provide included) is what every caller gets. Instance is empty before the
// controller preloads, when it is not in the current scene, and once its object is destroyed.
#include "core/Controllers/ControllerOld.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Object.h"

template <typename T>
class SoloController : public ControllerOld {
public:
    static T* Instance() { return Hollin::Beans::Find<T>(); }

protected:
    static void SetInstance(T* instance) { s_Entry = Hollin::Beans::EnterObject(instance); }

private:
    static inline engine::Subscription s_Entry;
};
