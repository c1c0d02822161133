/*
 * Turns the server's settings reply into typed values and keeps one of them, the bundle version,
 * in the preferences. Parse only reads and stores nothing; the version survives a restart once its
 * result is handed to SetCachedBundlesDirectoryFrom. The stored value is shared through one
 * preference key, while the server base is kept per instance.
 */
#include "content/bundles/ProjectRemoteSettings.h"

#include "content/bundles/BundleTypes.h"
#include "content/bundles/PlatformsUtility.h"
#include "content/bundles/ServerBase.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"

namespace Common::AssetBundles {

const std::string& ProjectRemoteSettings::ServerBase() {
    // An empty base also counts as an answer, so the region is looked up once per instance, and a
    // later region change is not noticed.
    if (!m_ServerBase) m_ServerBase = BundleServerBase();
    return *m_ServerBase;
}

std::string ProjectRemoteSettings::platformDirectory() { return ServerBase() + "/" + PlatformsUtility::GetCurrentPlatformFolderName(); }

std::optional<std::string> ProjectRemoteSettings::GetCachedBundlesDirectory() {
    if (!engine::PlayerPrefs::HasKey(AssetBundlesConstants::CachedBundlesDirectoryKey)) return std::nullopt;
    return engine::PlayerPrefs::GetString(AssetBundlesConstants::CachedBundlesDirectoryKey);
}

void ProjectRemoteSettings::SetCachedBundlesDirectoryFrom(const Json* json) {
    if (!json) return;
    // An empty version is stored as well; the getter then returns an empty string, not none,
    // because the key exists.
    engine::PlayerPrefs::SetString(AssetBundlesConstants::CachedBundlesDirectoryKey, json->bundle_version);
    engine::PlayerPrefs::Save();
}

std::optional<std::string> ProjectRemoteSettings::GetBundleVersion() {
    auto directory = GetCachedBundlesDirectory();
    if (!directory) engine::Debug::LogError("Can't get cached bundles directory!");
    return directory;
}

std::optional<ProjectRemoteSettings::VexJson> ProjectRemoteSettings::Parse(const nlohmann::json& reply) {
    // A missing key or a value of another type reads as an empty string, so {"status": 1} gives
    // status "".
    auto text = [](const nlohmann::json& object, const char* key) {
        auto it = object.find(key);
        return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    if (!reply.is_object()) {
        engine::Debug::LogError("ProjectRemoteSettings >>> the reply is not an object");
        return std::nullopt;
    }
    VexJson parsed{text(reply, "status"), text(reply, "error"), std::nullopt};
    // Missing or null "data" is a valid reply without settings; any other non-object rejects the
    // whole reply.
    if (auto data = reply.find("data"); data != reply.end() && !data->is_null()) {
        if (!data->is_object()) {
            engine::Debug::LogError("ProjectRemoteSettings >>> \"data\" is not an object");
            return std::nullopt;
        }
        Json settings{text(*data, "bundle_version"), false, text(*data, "password")};
        if (auto force = data->find("force_update"); force != data->end() && force->is_boolean()) settings.force_update = force->get<bool>();
        parsed.data = settings;
    }
    return parsed;
}

}  // namespace Common::AssetBundles
