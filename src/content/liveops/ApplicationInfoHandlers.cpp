/*
 * Answers the package identifier and the lower-case platform name by asking engine::Application on
 * each call; nothing is cached.
 */
#include "content/liveops/ApplicationInfoHandlers.h"

#include "platform/engine/Application.h"

namespace VexPlugins::LiveOps {

std::string ApplicationIdInfoHandler::GetInfo() const { return engine::Application::Identifier(); }

std::string PlatformInfoHandler::GetInfo() const {
    // The returned strings are part of what the live-ops request is built from, so changing one
    // changes what is sent.
    switch (engine::Application::Platform()) {
        case engine::RuntimePlatform::Android: return "android";
        case engine::RuntimePlatform::IPhonePlayer: return "iphoneplayer";
        case engine::RuntimePlatform::OSXPlayer: return "osxplayer";
        case engine::RuntimePlatform::WindowsPlayer: return "windowsplayer";
        case engine::RuntimePlatform::LinuxPlayer: return "linuxplayer";
        case engine::RuntimePlatform::WebGLPlayer: return "webglplayer";
        case engine::RuntimePlatform::tvOS: return "tvos";
        case engine::RuntimePlatform::LinuxEditor: return "linuxeditor";
    }
    // Reached for a platform without a case above, which is therefore reported as "android" and
    // never as an empty text.
    return "android";
}

}  // namespace VexPlugins::LiveOps
