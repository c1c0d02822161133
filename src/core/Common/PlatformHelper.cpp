/*
 * Maps a runtime platform to its bundle folder name through a fixed switch.
 */
#include "core/Common/PlatformHelper.h"

namespace Common::Utils {

std::optional<std::string> PlatformHelper::GetPlatformForAssetBundles(engine::RuntimePlatform platform) {
    using engine::RuntimePlatform;
    switch (platform) {
        case RuntimePlatform::OSXPlayer: return "OSX";
        case RuntimePlatform::WindowsPlayer: return "Windows";
        case RuntimePlatform::IPhonePlayer: return "iOS";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::WebGLPlayer: return "WebGL";
        case RuntimePlatform::tvOS: return "tvOS";
        // A platform without a case gives an empty optional, so callers must check the result
        // before using it as a name.
        default: return std::nullopt;
    }
}

}  // namespace Common::Utils
