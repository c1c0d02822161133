#pragma once
// A persistent component of type T, found among the active objects or made on first use and
// kept across scene changes. The one found or made is entered in the container's type index,
// and Instance reads that index first, so a fake given with Hollin::Beans::Provide is what
// every caller gets.
#include <mutex>
#include <string>

#include "core/Hollin/Beans.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeName.h"

namespace Kestrova {

template <typename T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        // Recursive: a T made here may ask for Instance from its own Awake.
        std::lock_guard lock(s_Lock);
        if (T* entered = Hollin::Beans::Find<T>()) return entered;
        T* instance = engine::Engine::Get().FindObjectOfType<T>(false);
        if (!instance) {
            engine::GameObject* object = engine::GameObject::Create("[SINGLETON] " + engine::FullTypeName(typeid(T)));
            instance = object->AddComponent<T>();
            object->DontDestroyOnLoad();
        }
        s_Entry = Hollin::Beans::EnterObject(instance);
        return instance;
    }
    // Whether a live instance is entered; neither searches nor makes one.
    static bool IsAwake() { return Hollin::Beans::Offers<T>(); }

private:
    static inline engine::Subscription s_Entry;
    static inline std::recursive_mutex s_Lock;
};

}  // namespace Kestrova
