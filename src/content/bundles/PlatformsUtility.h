#pragma once
// The platform the bundle server is asked for and the folder names of the platforms. The game
// always asks for the Android builds of its bundles, whatever it runs on.
#include <string>

#include "platform/engine/Application.h"

namespace Common::AssetBundles {

class PlatformsUtility {
public:
    static engine::RuntimePlatform GetCurrentPlatfrom() { return engine::RuntimePlatform::Android; }
    static std::string GetCurrentPlatformFolderName() { return GetPlatfromFolderName(GetCurrentPlatfrom()); }
    // "Windows", "Android", "OSX" or "iOS"; empty for every other platform.
    static std::string GetPlatfromFolderName(engine::RuntimePlatform platform);
};

}  // namespace Common::AssetBundles
