#pragma once
// Platform names used for content bundle folders.
#include <optional>
#include <string>

#include "platform/engine/Application.h"

namespace Common::Utils {

class PlatformHelper {
public:
    static std::optional<std::string> GetPlatformName() { return GetPlatformForAssetBundles(engine::Application::Platform()); }
    static std::optional<std::string> GetPlatformForAssetBundles(engine::RuntimePlatform platform);
};

}  // namespace Common::Utils
