#pragma once
// For code that may run without a provider, or before its table is read.
#include <memory>

#include "data/Common/ConfigsProviding/IConfigsProvider.h"

namespace Common::ConfigsProviding {

// The config of type T, or null when there is no provider or it has no such config (the
// provider logs that).
template <typename T>
std::shared_ptr<T> ConfigOf(IConfigsProvider* provider) {
    if (!provider) return nullptr;
    auto found = provider->TryGetConfig<T>();
    return found.Success ? found.Value : nullptr;
}

}  // namespace Common::ConfigsProviding
