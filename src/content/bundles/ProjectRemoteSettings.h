#pragma once
// The remote settings of the bundle project: the server folder of this platform's bundles
// and the bundle version that names the cached bundles' folder, kept in the preferences.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Common::AssetBundles {

class ProjectRemoteSettings {
public:
    // The settings as the server sends them.
    struct Json {
        std::string bundle_version;
        bool force_update = false;
        std::string password;
    };
    // The server's reply around them.
    struct VexJson {
        std::string status;
        std::string error;
        std::optional<Json> data;
    };
    static constexpr const char* testFolderName = "Testing";

    // The bundle server's folder of this platform: the server base, "/" and the platform.
    std::string platformDirectory();
    // The stored bundle version, when there is one.
    static std::optional<std::string> GetCachedBundlesDirectory();
    // Keeps the settings' bundle version; nothing for no settings.
    static void SetCachedBundlesDirectoryFrom(const Json* json);
    // As GetCachedBundlesDirectory, with an error logged when none is stored.
    static std::optional<std::string> GetBundleVersion();

    // The reply parsed; none (logged) when it is not an object of the settings' shape.
    static std::optional<VexJson> Parse(const nlohmann::json& reply);

    // Set instead of asking the region's server, for tests.
    void SetServerBase(std::string base) { m_ServerBase = std::move(base); }

private:
    const std::string& ServerBase();
    std::optional<std::string> m_ServerBase;
};

}  // namespace Common::AssetBundles
