#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>

#include "core/Result.h"

namespace Common::ConfigsProviding {

// Loads the text of a config by its type.
class IConfigsLoder {
public:
    virtual ~IConfigsLoder() = default;

    template <typename T>
    Utility::Datas::Result<std::string> TryLoadConfig() {
        return TryLoadConfig(typeid(T));
    }

    virtual Utility::Datas::Result<std::string> TryLoadConfig(const std::type_info& type) = 0;
    // The copy shipped with the game of a config that comes from a bundle, for when the
    // bundle's copy is broken; failure when there is none (or the config is built-in anyway).
    virtual Utility::Datas::Result<std::string> TryLoadBuiltInCopy(const std::type_info& type) = 0;
};

}  // namespace Common::ConfigsProviding
