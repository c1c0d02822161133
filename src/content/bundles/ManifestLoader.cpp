/*
 * Gets the list of bundles either from the bundle server or from the copy saved in the persistent
 * data folder, and hands it to a callback with a success flag. A server reply is parsed,
 * initialised, saved and then kept in memory, so later download calls reuse it without a request.
 * Calls that arrive during a request wait for its outcome, and a failed one holds off new requests
 * for a while. The saved copy goes through the same initialising step, but reading it does not
 * count as having fetched the list.
 */
#include "content/bundles/ManifestLoader.h"

#include <nlohmann/json.hpp>

#include "content/bundles/ServerBase.h"
#include "content/web/bundle/WebManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"

// Nested routines are made in a statement of their own and then awaited: GCC 12 destroys the
// temporaries of a co_await expression twice.
namespace Common::AssetBundles {

// Testing is on for a stored 1 alone; a missing key or another number, such as 2, reads as off.
bool TestingFlagsForAssetBundles::GetIsTestingBundles() {
    return engine::PlayerPrefs::HasKey(AssetBundlesConstants::PPAssetBundlesTestingFlag) &&
           engine::PlayerPrefs::GetInt(AssetBundlesConstants::PPAssetBundlesTestingFlag) == 1;
}

void TestingFlagsForAssetBundles::SetIsTestingBundles(int testing) {
    engine::Debug::Log("TestingFlagsForAssetBundles >>> set is testing flag [" + std::to_string(testing) + "]");
    engine::PlayerPrefs::SetInt(AssetBundlesConstants::PPAssetBundlesTestingFlag, testing);
    engine::PlayerPrefs::Save();
}


// Looked up on first use and then kept, so a later change of the server setting is not seen by
// this loader.
const std::string& ManifestLoader::ServerBase() {
    if (!m_ServerBase) m_ServerBase = BundleServerBase();
    return *m_ServerBase;
}

// An empty result means that no server is set, which DownloadManifest checks before anything else.
// The cohort parameter is sent even when its value is empty, as it is in the call from there.
std::string ManifestLoader::BundleManifestUrl(const std::string& cohortValue, bool testingValue) {
    const std::string& base = ServerBase();
    if (base.empty()) return {};
    return base + "/" + AssetBundlesConstants::BundleApi + "/" + AssetBundlesConstants::AppBundleName + "/" + PlatformNameLower() + "/" +
           engine::Application::Version() + "?" + AssetBundlesConstants::CohortParam + "=" + cohortValue + "&" + AssetBundlesConstants::TestParam +
           "=" + (testingValue ? "1" : "0");
}

std::filesystem::path ManifestLoader::GetFullPath(const std::string& name) { return engine::Application::PersistentDataPath() / name; }

// Ends in one of four ways: no server, a list already fetched or on its way, a recent failure, or
// a new request. The callback gets a null manifest with false on failure. The order matters: a
// fetched list is handed out before the retry wait is considered.
engine::Routine ManifestLoader::DownloadManifest(NoInternet noInternetCallback, BundleProgress onBundleProgress, DownloadManifestCallback onDownloadManifest) {
    engine::Debug::Log("Start loading manifests");
    const double started = engine::Clock::Get().Seconds();
    const std::string url = BundleManifestUrl("", TestingFlagsForAssetBundles::GetIsTestingBundles());
    if (url.empty()) {
        engine::Debug::Log("ManifestLoader >>> no bundle server is set");
        // The callback is put off to the next frame, so the caller is not called back while it is
        // still starting this routine.
        co_await engine::NextFrame{};
        if (onDownloadManifest) onDownloadManifest(nullptr, false);
        co_return;
    }
    if (m_Fetched || m_Fetching) {
        std::weak_ptr<bool> alive = m_Alive;
        if (m_Fetching) {
            // The flag is tested first because the loader may be destroyed during the wait, and
            // m_Fetching must not be read then. In that case the routine ends without running the
            // callback.
            engine::WaitUntil fetched{[this, alive] { return alive.expired() || !m_Fetching; }};
            co_await std::move(fetched);
            if (alive.expired()) co_return;
        }
        engine::Debug::Log("ManifestLoader >>> the bundle list of this start is already here");
        // m_Fetched decides, not m_Manifest alone: Read also fills m_Manifest, and a saved list
        // must not be passed off as the server's. Callers that waited on a failed request
        // therefore get null here.
        if (onDownloadManifest) onDownloadManifest(m_Fetched ? m_Manifest : nullptr, m_Fetched && m_Manifest != nullptr);
        co_return;
    }
    // Keeps repeated calls from asking a failing server each time. A failure at 100 s and a call
    // at 104.9 s give 4.9, which is compared with RetryAfterSeconds and logged as 4.
    if (m_FailedAt && started - *m_FailedAt < RetryAfterSeconds) {
        engine::Debug::LogWarning("ManifestLoader >>> the bundle list failed " + std::to_string(static_cast<int>(started - *m_FailedAt)) +
                                  " s ago; not asked again before " + std::to_string(static_cast<int>(RetryAfterSeconds)) + " s have passed");
        co_await engine::NextFrame{};
        if (onDownloadManifest) onDownloadManifest(nullptr, false);
        co_return;
    }
    bool ok = false;
    nlohmann::json reply;
    using AssetBundlesBeta::Plugins::WebManagement::WebManager;
    // Set before the first suspension of the request, so a second call made meanwhile waits above
    // instead of sending its own.
    m_Fetching = true;
    {
        // The lambdas write to locals of this routine by reference, so the step has to be awaited
        // to its end before ok and reply are read.
        engine::Routine step = WebManager::RequestRoutine<nlohmann::json>(
        url,
        [&onBundleProgress](float progress) {
            if (onBundleProgress) onBundleProgress(progress, "main resources", 1, "KB");
        },
        [&](const nlohmann::json& content, bool result, const std::string&) {
            ok = result;
            reply = content;
        },
        noInternetCallback, AllTriesSeconds);
        co_await std::move(step);
    }
    // Cleared ahead of the failure exit below; left set, it would keep waiting calls suspended.
    m_Fetching = false;
    if (!ok) {
        m_FailedAt = engine::Clock::Get().Seconds();
        if (onDownloadManifest) onDownloadManifest(nullptr, false);
        co_return;
    }
    const double elapsed = engine::Clock::Get().Seconds() - started;
    std::shared_ptr<AssetBundleManifest> manifest;
    // The key is tested before it is indexed: operator[] would throw on an array and would add a
    // missing key to an object as null.
    if (reply.is_object() && reply.contains("data") && !reply["data"].is_null()) {
        std::string error;
        manifest = AssetBundleManifest::FromJson(reply["data"], "bundle manifest from " + url, &error);
        if (!manifest) engine::Debug::LogError("No Manifest " + error);
    } else {
        engine::Debug::LogError("No Manifest " + std::to_string(elapsed));
    }
    if (manifest) {
        // Saves the list to disk as well, so the next ReadManifest finds it. A reply that cannot
        // be parsed does not reach this point and leaves the saved file as it was.
        InitManifest(manifest);
        if (manifest->IsEmpty()) engine::Debug::LogError("Empty manifest " + std::to_string(elapsed));
        else engine::Debug::Log("Manifests downloaded " + std::to_string(elapsed));
    }
    m_Manifest = manifest;
    // An empty but valid manifest is logged as an error above, yet counts as fetched and is not
    // requested again. A reply without a usable manifest starts the retry wait, just as a failed
    // request does.
    m_Fetched = manifest != nullptr;
    if (!m_Fetched) m_FailedAt = engine::Clock::Get().Seconds();
    if (onDownloadManifest) onDownloadManifest(manifest, manifest != nullptr);
}

// The progress callback is not used. Success is reported even for the empty manifest that Read
// gives when no file exists; only a saved JSON null yields false.
engine::Routine ManifestLoader::ReadManifest(BundleProgress, DownloadManifestCallback onDownloadManifest) {
    engine::Debug::Log("reading manifest");
    auto manifest = Read(ManifestName);
    co_await engine::NextFrame{};
    if (onDownloadManifest) onDownloadManifest(manifest, manifest != nullptr);
}

// Objects are initialised before writing. Read comes through here too, so loading the saved list
// also writes it back.
void ManifestLoader::InitManifest(const std::shared_ptr<AssetBundleManifest>& manifest) {
    if (!manifest) return;
    manifest->InitAllObjects();
    Write(*manifest, ManifestName);
}

void ManifestLoader::Write(const AssetBundleManifest& manifest, const std::string& name) {
    std::string error;
    // A failed save is only logged; the manifest in memory stays usable for this run.
    if (!engine::WriteFileAtomically(GetFullPath(name), manifest.ToJsonText(), &error))
        engine::Debug::LogError("ManifestLoader >>> cannot save the manifest to " + GetFullPath(name).string() + ": " + error);
}

// Null and empty differ here: a missing, oversized or malformed file gives an empty manifest, a
// file holding JSON null gives a null pointer. Only a manifest that parsed replaces m_Manifest.
std::shared_ptr<AssetBundleManifest> ManifestLoader::Read(const std::string& name) {
    const auto path = GetFullPath(name);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::make_shared<AssetBundleManifest>();
    auto text = engine::ReadWholeFile(path, MaxManifestBytes);
    // Parsing with exceptions off marks bad text as discarded, and an unreadable file is given the
    // same mark, so both take the one error path below.
    auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json(nlohmann::json::value_t::discarded);
    if (json.is_null()) return nullptr;  // the saved manifest says there is none
    std::string error;
    auto manifest = json.is_discarded() ? nullptr : AssetBundleManifest::FromJson(json, path.string(), &error);
    if (!manifest) {
        engine::Debug::LogError("HASH MANIFEST LOG: Trouble with parsing json from file, return clean manifest!");
        engine::Debug::LogError(error.empty() ? path.string() + ": not JSON or too large" : error);
        return std::make_shared<AssetBundleManifest>();
    }
    InitManifest(manifest);
    m_Manifest = manifest;
    return manifest;
}

}  // namespace Common::AssetBundles
