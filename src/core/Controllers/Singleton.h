#pragma once
// A persistent component of type T, found among the active objects or made on first use and
// kept across scene changes.
#include <mutex>
#include <string>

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
        if (!s_Instance) s_Instance = engine::Engine::Get().FindObjectOfType<T>(false);
        if (!s_Instance) {
            engine::GameObject* object = engine::GameObject::Create("[SINGLETON] " + engine::FullTypeName(typeid(T)));
            s_Instance = object->AddComponent<T>();
            object->DontDestroyOnLoad();
        }
        return s_Instance.Get();
    }
    // Whether a live instance is stored; neither searches nor makes one.
    static bool IsAwake() { return static_cast<bool>(s_Instance); }

private:
    static inline engine::Ref<T> s_Instance;
    static inline std::recursive_mutex s_Lock;
};

}  // namespace Kestrova
