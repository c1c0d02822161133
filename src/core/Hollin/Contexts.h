#pragma once
// The two contexts a bean can belong to. Global beans survive the change to the game scene;
// scene beans are dropped when the game scene takes over.
#include <typeindex>

namespace Hollin {

using ContextType = std::type_index;

struct GlobalContext {};
struct SceneContext {};

template <typename Context>
ContextType ContextOf() {
    return typeid(Context);
}

}  // namespace Hollin
