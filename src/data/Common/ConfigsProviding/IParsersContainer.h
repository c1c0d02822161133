#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "core/Result.h"
#include "data/Common/ConfigsProviding/IConfig.h"

namespace Common::ConfigsProviding {

// Parses with the parser registered for a config type.
class IParsersContainer {
public:
    virtual ~IParsersContainer() = default;

    template <typename T>
    Utility::Datas::Result<std::shared_ptr<T>> TryParse(const std::string& text) {
        auto parsed = TryParse(typeid(T), text);
        auto config = std::dynamic_pointer_cast<T>(parsed.Value);
        return {parsed.Success && config, std::move(config)};
    }

    // Failure when no parser is registered, the parser rejects the text or throws.
    virtual Utility::Datas::Result<std::shared_ptr<IConfig>> TryParse(const std::type_info& type, const std::string& text) = 0;
};

}  // namespace Common::ConfigsProviding
