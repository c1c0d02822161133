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

    // Starts building a config that will be asked for later while other work goes on: its
    // text is taken now, and the first TryGetConfig of the type takes what was built (waiting
    // for the rest if need be). A provider that cannot read ahead builds it when asked.
    template <typename T>
    void ReadAhead() {
        ReadAhead(typeid(T));
    }
    virtual void ReadAhead(const std::type_info&) {}
};

}  // namespace Common::ConfigsProviding
