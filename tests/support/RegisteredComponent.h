#pragma once
// Adding a component the way a composition root does: a class that describes itself with
// HOLLIN_CLASS is entered in the container's table first, so the container and the start-up
// machine know it (nothing is in the table because its header is included).
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/GameObject.h"

namespace testing_support {

template <typename T>
T* AddRegistered(engine::GameObject* object) {
    if constexpr (Hollin::DescribedClass<T>) Hollin::Register<T>();
    return object->AddComponent<T>();
}

template <typename T>
T* MakeRegistered(const std::string& name) {
    return AddRegistered<T>(engine::GameObject::Create(name));
}

}  // namespace testing_support
