#pragma once
// Like VeltrixSingleton, but the component of type TIn is handed out as its interface TOut.
#include <type_traits>

#include "core/Controllers/PatternsUtils.h"
#include "core/Hollin/Beans.h"

namespace VexPlugins::Patterns {

template <typename TIn, typename TOut>
class ConverterSingleton : public engine::Component {
public:
    static bool GetInstance(TOut*& instance, bool create_if_not_found = false) {
        static_assert(std::is_convertible_v<TIn*, TOut*>, "the component must implement the interface it is handed out as");
        // The index forgets a destroyed component, so a stale interface is never handed out.
        TIn* found = Hollin::Beans::Find<TIn>();
        if (!found) found = Utils::Find<TIn>();
        if (!found && create_if_not_found) {
            engine::GameObject* object = engine::GameObject::Create(engine::ShortTypeName(typeid(TIn)));
            found = object->template AddComponent<TIn>();
            object->DontDestroyOnLoad();
        }
        if (found && !Hollin::Beans::Offers<TIn>()) s_Entry = Hollin::Beans::EnterObject(found);
        instance = found;
        return instance != nullptr;
    }
    static TOut* Instance() {
        TOut* instance = nullptr;
        GetInstance(instance, true);
        return instance;
    }

private:
    static inline engine::Subscription s_Entry;
};

}  // namespace VexPlugins::Patterns
