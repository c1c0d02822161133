#pragma once
// A component of type T found anywhere (inactive objects of the active scene included) or,
// when asked, made and kept across scene changes. The one found or made is entered in the
// container's type index, which is read first, so a fake given with Hollin::Beans::Provide is
// what every caller gets.
#include "core/Controllers/PatternsUtils.h"
#include "core/Hollin/Beans.h"

namespace VexPlugins::Patterns {

template <typename T>
class VeltrixSingleton : public engine::Component {
public:
    static bool GetInstance(T*& instance, bool create_if_not_found = false) {
        instance = Hollin::Beans::Find<T>();
        if (!instance) instance = Utils::Find<T>();
        if (!instance && create_if_not_found) {
            engine::GameObject* object = engine::GameObject::Create(engine::ShortTypeName(typeid(T)));
            instance = object->AddComponent<T>();
            object->DontDestroyOnLoad();
        }
        if (instance && !Hollin::Beans::Offers<T>()) s_Entry = Hollin::Beans::EnterObject(instance);
        return instance != nullptr;
    }
    static T* Instance() {
        T* instance = nullptr;
        GetInstance(instance, true);
        return instance;
    }

private:
    static inline engine::Subscription s_Entry;
};

}  // namespace VexPlugins::Patterns
