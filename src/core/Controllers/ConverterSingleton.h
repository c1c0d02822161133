#pragma once
// Like VeltrixSingleton, but the component of type TIn is handed out as its interface TOut.
#include <type_traits>

#include "core/Controllers/PatternsUtils.h"

namespace VexPlugins::Patterns {

template <typename TIn, typename TOut>
class ConverterSingleton : public engine::Component {
public:
    static bool GetInstance(TOut*& instance, bool create_if_not_found = false) {
        static_assert(std::is_convertible_v<TIn*, TOut*>, "the component must implement the interface it is handed out as");
        // A destroyed component counts as none, so a stale interface is never handed out.
        if (!s_Instance) s_Instance = Utils::Find<TIn>();
        if (!s_Instance && create_if_not_found) {
            engine::GameObject* object = engine::GameObject::Create(engine::ShortTypeName(typeid(TIn)));
            s_Instance = object->template AddComponent<TIn>();
            object->DontDestroyOnLoad();
        }
        TIn* found = s_Instance.Get();
        instance = found;
        return instance != nullptr;
    }
    static TOut* Instance() {
        TOut* instance = nullptr;
        GetInstance(instance, true);
        return instance;
    }

private:
    static inline engine::Ref<TIn> s_Instance;
};

}  // namespace VexPlugins::Patterns
