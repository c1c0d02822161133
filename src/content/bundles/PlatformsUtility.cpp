/*
 * Maps platforms to fixed folder names. ProjectRemoteSettings puts the current one straight after
 * the server base, so changing a name changes the folder addressed.
 */
#include "content/bundles/PlatformsUtility.h"

namespace Common::AssetBundles {

std::string PlatformsUtility::GetPlatfromFolderName(engine::RuntimePlatform platform) {
    switch (platform) {
        case engine::RuntimePlatform::WindowsPlayer: return "Windows";
        case engine::RuntimePlatform::Android: return "Android";
        case engine::RuntimePlatform::OSXPlayer: return "OSX";
        case engine::RuntimePlatform::IPhonePlayer: return "iOS";
        default: return "";
    }
}

}  // namespace Common::AssetBundles
