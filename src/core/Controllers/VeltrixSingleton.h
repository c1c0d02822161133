#pragma once
// A component of type T found anywhere (inactive objects of the active scene included) or,
// when asked, made and kept across scene changes.
#include "core/Controllers/PatternsUtils.h"

namespace VexPlugins::Patterns {

template <typename T>
class VeltrixSingleton : public engine::Component {
public:
    static bool GetInstance(T*& instance, bool create_if_not_found = false) {
        if (!s_Instance) s_Instance = Utils::Find<T>();
        if (!s_Instance && create_if_not_found) {
            engine::GameObject* object = engine::GameObject::Create(engine::ShortTypeName(typeid(T)));
            s_Instance = object->AddComponent<T>();
            object->DontDestroyOnLoad();
        }
        instance = s_Instance.Get();
        return instance != nullptr;
    }
    static T* Instance() {
        T* instance = nullptr;
        GetInstance(instance, true);
        return instance;
    }

private:
    static inline engine::Ref<T> s_Instance;
};

}  // namespace VexPlugins::Patterns
