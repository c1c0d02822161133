#include "content/bundles/AssetBundleController.h"

#include "content/startup/StartSceneBundleLoadViewer.h"
#include "core/Hollin/Beans.h"
#include "core/Timer/StopwatchMaster.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

namespace Common::AssetBundles {

MasterFSM::OperationStatus AssetBundleController::PreInit() {
    m_VersionValidator = std::make_unique<VersionValidator>();
    m_AssetBundleCache = std::make_unique<AssetBundleCache>();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus AssetBundleController::Initing() {
    if (!m_VersionValidator) PreInit();
    if (!m_InternetChecker) m_InternetChecker = m_ContainerInternetChecker.Get();
    m_IsInitialized = false;
    // The stage run again (the start stepped back) keeps the loader it made: a new one would
    // drop the downloads in flight, whose requesters would then wait out their deadlines for
    // an answer that never comes, and forget what this run has learnt of the bundle server
    // (the bundle list asked for, the bytes it sent).
    if (!m_AssetBundleLoader) {
        m_QueueHolder = std::make_unique<QueueHolder>();
        m_AssetBundleLoader = std::make_unique<AssetBundleLoader>(m_QueueHolder.get(), m_InternetChecker, this);
        // A download in play that fails for want of the network tells the player while it
        // tries again. The start scene's requester has its own popup, shown once it stops
        // waiting for the bundle and nothing on the device can serve it.
        m_AssetBundleLoader->m_ShowNoInternetPopup = [this] {
            ILoadBundleViewer* viewer = Viewer();
            if (viewer && !dynamic_cast<StartSceneBundleLoadViewer*>(viewer)) viewer->NoInternetAtLoadingBundle({}, false);
        };
    }
    // Before anything of this run is loaded: the bundle requester of this stage starts its
    // first download right away, and clearing later would unload what it has just received.
    ClearCacheAfterUpdate();
    StartCoroutine(Init());
    return {true, true};
}

ILoadBundleViewer* AssetBundleController::Viewer() const {
    // The current scene's loading screen: the start scene's goes with it.
    return m_BundleViewer ? m_BundleViewer : Hollin::Beans::Find<ILoadBundleViewer>();
}

bool AssetBundleController::CheckInternetReachability() { return m_InternetChecker && m_InternetChecker->IsInternetReachable(); }

bool AssetBundleController::CheckBundleInCache(const std::string& bundlePath) const {
    return m_AssetBundleCache && m_AssetBundleCache->IsExistsInCache(bundlePath);
}

engine::Routine AssetBundleController::Init() {
    co_await engine::WaitForSecondsRealtime{AssetBundlesConstants::InternetStatementCheckDelay};
    if (!m_InternetChecker) {
        RestartInternetRequestCheck();
        co_return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    m_InternetChecker->CheckInternetByRequest(
        [this, alive] {
            if (!alive.expired()) InitModule();
        },
        [this, alive] {
            if (!alive.expired()) RestartInternetRequestCheck();
        });
}

void AssetBundleController::RestartInternetRequestCheck() {
    // Until the start has its no-internet popup the game goes on offline: the saved manifest,
    // the cache and the shipped bundles, rather than a start that waits for ever.
    engine::Debug::LogWarning("AssetBundleController >>> the bundle server does not answer; going on with what is on the device");
    if (m_InternetChecker) m_InternetChecker->SetInternetReachable(false);
    InitModule();
}

void AssetBundleController::ClearCacheAfterUpdate() {
    const std::string& version = engine::Application::Version();
    const std::string saved = m_VersionValidator->SavedVersion();
    if (version == saved) return;
    if (saved.empty()) {
        // No version on record: a first start, or preferences that were lost. Neither says the
        // cache is of another build, and every cached bundle is checked against its hash
        // when it is opened, so the cache stays.
        m_VersionValidator->SetSavedVersion(version);
        return;
    }
    engine::Debug::Log("AssetBundles >>> Clearing cache");
    const double started = engine::Clock::Get().Seconds();
    m_AssetBundleCache->ClearAllCache(*m_AssetBundleLoader);
    engine::Debug::Log("Time to clearing StreamingAssets Bundles in Cache: " + std::to_string(engine::Clock::Get().Seconds() - started));
    m_VersionValidator->SetSavedVersion(version);
}

void AssetBundleController::InitModule() {
    engine::Debug::Log("[bundles] AssetBundleNew Init");
    ClearCacheAfterUpdate();
    std::weak_ptr<bool> alive = m_Alive;
    StartCoroutine(m_AssetBundleLoader->DownloadManifest(
        [this, alive] {
            if (alive.expired()) return;
            if (ILoadBundleViewer* viewer = Viewer()) viewer->NoInternetAtLoadingBundle([this] { if (m_StartSceneManager) m_StartSceneManager->RestartPreviousStage(); }, true);
        },
        [this, alive](float progress, const std::string& fileName, float fileLength, const std::string& unit) {
            if (alive.expired()) return;
            if (ILoadBundleViewer* viewer = Viewer()) viewer->LoadingBundleProgress(progress, fileName, fileLength, unit);
        },
        [this, alive](const std::shared_ptr<AssetBundleManifest>&, bool result) {
            if (alive.expired()) return;
            engine::Debug::Log(std::string("AssetBundle >> complete load manifest [success is ") + (result ? "True" : "False") + "]");
            if (result) {
                m_IsInitialized = true;
                return;
            }
            if (m_InternetChecker) m_InternetChecker->SetInternetReachable(false);
            if (m_StartSceneManager) m_StartSceneManager->RestartPreviousStage();
            else StartCoroutine(Init());  // no start machine to step back: try again offline
        }));
}

void AssetBundleController::DownloadRestBundles() {
    if (!m_AssetBundleLoader || !m_VersionValidator) return;
    bool mustHaveInternet = false;
    if (m_VersionValidator->CheckVersionChange(mustHaveInternet)) {
        engine::Debug::Log("AssetBundles >>> Clearing cache");
        StopwatchMaster::Start("ClearStreamingAssets");
        const bool cleared = m_AssetBundleCache && m_AssetBundleCache->TryClearCachedStreamingAssetsBundles(*m_AssetBundleLoader);
        StopwatchMaster::Stop("ClearStreamingAssets", "Time to clearing StreamingAssets Bundles in Cache: {0}", [cleared](const std::string& text) {
            if (cleared) engine::Debug::Log(text);
        });
    }
    if (mustHaveInternet) {
        engine::Debug::Log("AssetBundles >>> Need internet");
        if (!CheckInternetReachability()) {
            engine::Debug::Log("AssetBundles >>> Simple load bundles at start");
            return;
        }
        engine::Debug::Log("AssetBundles >>> Load bundles at internet reached");
    } else {
        engine::Debug::Log("AssetBundles >>> mustHaveInternet false, Load bundles at internet reached");
    }
    std::weak_ptr<bool> alive = m_Alive;
    StartCoroutine(m_AssetBundleLoader->LoadingAssetBundles(
        this, mustHaveInternet,
        [this, alive](float progress, const std::string& fileName, float fileLength, const std::string& unit) {
            if (alive.expired()) return;
            if (ILoadBundleViewer* viewer = Viewer()) viewer->LoadingBundleProgress(progress, fileName, fileLength, unit);
        },
        {},
        [this, alive] {
            if (alive.expired()) return;
            if (ILoadBundleViewer* viewer = Viewer()) viewer->NoInternetAtLoadingBundle({}, true);
        },
        [this, alive](bool result) {
            if (alive.expired()) return;
            // The progress opened the loading strip; only a finished load closes it.
            if (ILoadBundleViewer* viewer = Viewer()) viewer->CompleteLoading(false);
            if (OnComplete) OnComplete(result);
        }));
    engine::Debug::Log("AssetBundles >>> Simple load bundles at start");
}

}  // namespace Common::AssetBundles
