#pragma once
// Takes assets out of one content bundle (or another asset source) by name. Declared here,
// where the configs and localization need it; the content layer implements it.
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Log.h"

namespace Utility {

class IDataLoader {
public:
    virtual ~IDataLoader() = default;

    // The asset's text; nothing when the source holds no such asset.
    virtual std::optional<std::string> LoadText(const std::string& name) = 0;

    // The asset as T, read by T::FromAsset(name, text); null when the source holds no such
    // asset or it does not read as T.
    template <typename T>
    std::shared_ptr<T> LoadSync(const std::string& name) {
        if (name.empty()) {
            engine::Debug::LogError("DataLoaderFromBundle >>> path is null");
            return nullptr;
        }
        auto text = LoadText(name);
        if (!text) return nullptr;
        return T::FromAsset(name, *text);
    }
};

}  // namespace Utility
