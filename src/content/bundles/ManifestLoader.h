#pragma once
// Fetches the bundle manifest from the bundle server, keeps it, saves it in the data folder
// and reads the saved copy back when the device is offline.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "content/bundles/AssetBundleManifest.h"
#include "content/bundles/BundleTypes.h"
#include "content/bundles/ProjectRemoteSettings.h"
#include "platform/engine/Routine.h"

namespace Common::AssetBundles {

class IManifestLoader {
public:
    virtual ~IManifestLoader() = default;
    virtual engine::Routine DownloadManifest(NoInternet noInternetCallback, BundleProgress onBundleProgress = {}, DownloadManifestCallback onDownloadManifest = {}) = 0;
    virtual engine::Routine ReadManifest(BundleProgress onBundleProgress = {}, DownloadManifestCallback onDownloadManifest = {}) = 0;
    virtual std::shared_ptr<AssetBundleManifest> GetManifest() = 0;
};

class ManifestLoader final : public IManifestLoader {
public:
    static constexpr const char* ManifestName = "vexassetbundlemanifest.json";
    static constexpr std::size_t MaxManifestBytes = std::size_t{4} << 20;
    // Game seconds all tries of the bundle list (and of the project settings) take at most:
    // a server that takes the request and never answers cannot hold the start longer.
    static constexpr double AllTriesSeconds = 30;
    // Game seconds after a failed bundle list before it is asked for again, as long as the
    // failure makes the device count as offline: the start asks for it once (with its tries),
    // and the other asks of that start (a stage run again, a bundle without a manifest) are
    // answered with the failure; a player's "Try again" after that asks again.
    static constexpr double RetryAfterSeconds = 30;

    // A server reply that carries no manifest is reported as a failure: a start without a
    // manifest must not count as a good one.
    engine::Routine DownloadManifest(NoInternet noInternetCallback, BundleProgress onBundleProgress = {}, DownloadManifestCallback onDownloadManifest = {}) override;
    engine::Routine ReadManifest(BundleProgress onBundleProgress = {}, DownloadManifestCallback onDownloadManifest = {}) override;
    std::shared_ptr<AssetBundleManifest> GetManifest() override { return m_Manifest; }

    // The bundle-list address: server base, api, package, platform and version, with the
    // cohort and testing query; empty when no bundle server is set.
    std::string BundleManifestUrl(const std::string& cohortValue, bool testingValue);
    // The saved manifest; none for a missing file, an empty one (logged) for an unreadable one.
    std::shared_ptr<AssetBundleManifest> Read(const std::string& name);
    void Write(const AssetBundleManifest& manifest, const std::string& name);
    static std::filesystem::path GetFullPath(const std::string& name);

private:
    void InitManifest(const std::shared_ptr<AssetBundleManifest>& manifest);
    const std::string& ServerBase();

    std::shared_ptr<AssetBundleManifest> m_Manifest;
    std::optional<std::string> m_ServerBase;
    // Made with the loader; the manifest does not depend on it.
    ProjectRemoteSettings m_ProjectRemoteSettings;
    // One bundle list per start: a second ask while it is on its way waits for that answer,
    // and one after it came takes it.
    bool m_Fetching = false;
    bool m_Fetched = false;
    std::optional<double> m_FailedAt;  // game seconds of the last failed ask
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);

public:
    ManifestLoader() = default;
    ~ManifestLoader() override { *m_Alive = false; }
    ManifestLoader(const ManifestLoader&) = delete;
    ManifestLoader& operator=(const ManifestLoader&) = delete;
};

}  // namespace Common::AssetBundles
