#pragma once
// The entry point for features: `m_ConfigsProvider->TryGetConfig<ConstantsConfig>()`.
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "core/Result.h"
#include "data/Common/ConfigsProviding/IConfig.h"

namespace Common::ConfigsProviding {

class IConfigsProvider {
public:
    virtual ~IConfigsProvider() = default;

    // Success and the config, or failure (logged); the caller tests the flag first.
    template <typename T>
    Utility::Datas::Result<std::shared_ptr<T>> TryGetConfig() {
        auto found = TryGetConfig(typeid(T));
        auto config = std::dynamic_pointer_cast<T>(found.Value);
        return {found.Success && config, std::move(config)};
    }

    virtual Utility::Datas::Result<std::shared_ptr<IConfig>> TryGetConfig(const std::type_info& type) = 0;
};

}  // namespace Common::ConfigsProviding
