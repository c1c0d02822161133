#pragma once
// Every object the container's type index holds under one type, for the few callers that
// speak to all of them (the developer panel's offers, say); `Beans::Find<T>()` gives one.
#include <typeindex>
#include <vector>

namespace Hollin {

// The live objects offered as `type`, each once, in the order they were entered.
std::vector<void*> FindAllBeansRaw(std::type_index type);

template <typename T>
std::vector<T*> FindAllBeans() {
    std::vector<T*> out;
    for (void* raw : FindAllBeansRaw(typeid(T))) out.push_back(static_cast<T*>(raw));
    return out;
}

}  // namespace Hollin
