#include "content/bundles/BundlesDataLoadRequester.h"

#include "core/Hollin/Beans.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace Common::AssetBundles {

std::optional<std::string> DataLoaderFromBundle::LoadText(const std::string& name) {
    if (name.empty()) {
        engine::Debug::LogError("DataLoaderFromBundle >>> path is null");
        return std::nullopt;
    }
    return m_Bundle ? m_Bundle->LoadText(name) : std::nullopt;
}

void BundlesDataLoadRequester::FindServices() {
    if (!m_BundleController) m_BundleController = m_ContainerBundleController.Get();
    if (!m_InternetChecker) m_InternetChecker = m_ContainerInternetChecker.Get();
}

ILoadBundleViewer* BundlesDataLoadRequester::Viewer() const {
    // Asked each time: the loading screen is the current scene's, and the start scene's goes
    // with it while this requester lives on.
    return m_LoadBundleViewer ? m_LoadBundleViewer : Hollin::Beans::Find<ILoadBundleViewer>();
}

void BundlesDataLoadRequester::Init() {
    // Run again when the start steps back a stage: a batch in flight keeps its state.
    if (m_Initialized) return;
    m_Initialized = true;
    m_BundlesResultsMap.clear();
    m_Requests.clear();
    m_CurrentIndexInCollection = -1;
}

MasterFSM::OperationStatus BundlesDataLoadRequester::Initing() {
    Init();
    FindServices();
    RequestDataLoader(LocalizationPath, [this](std::shared_ptr<Utility::IDataLoader>) { m_IsLocalizeWasLoaded = true; });
    return MasterFSM::kDone;
}

void BundlesDataLoadRequester::RequestDataLoader(const std::string& mainPath, RequestCallback requestCallback, FailCallback failCallback) {
    Request(mainPath, std::move(requestCallback), std::move(failCallback), false);
}

void BundlesDataLoadRequester::RequestDataLoaderAhead(const std::string& mainPath, RequestCallback requestCallback, FailCallback failCallback) {
    Request(mainPath, std::move(requestCallback), std::move(failCallback), true);
}

void BundlesDataLoadRequester::Request(const std::string& mainPath, RequestCallback requestCallback, FailCallback failCallback, bool ahead) {
    if (mainPath.empty()) {
        engine::Debug::LogError("BundlesDataLoadRequester >>> main path is null");
        return;
    }
    // One data source in this build: the bundles.
    RequestDataLoaderForBundle(mainPath, std::move(requestCallback), std::move(failCallback), ahead);
}

AssetBundleLoader* BundlesDataLoadRequester::Loader() const { return m_BundleController ? m_BundleController->GetAssetBundleLoader() : nullptr; }

void BundlesDataLoadRequester::RequestDataLoaderForBundle(const std::string& mainPath, RequestCallback requestCallback, FailCallback failCallback,
                                                          bool ahead) {
    for (std::size_t i = 0; i < m_Requests.size(); ++i) {
        auto& entry = m_Requests[i];
        if (entry.BundleName != mainPath) continue;
        // An entry that already finished will not be sent again: answer from what it left.
        if (static_cast<int>(i) < m_CurrentIndexInCollection) {
            auto found = m_BundlesResultsMap.find(mainPath);
            if (found != m_BundlesResultsMap.end()) {
                if (requestCallback) requestCallback(std::make_shared<DataLoaderFromBundle>(found->second));
                return;
            }
            // It failed earlier in this batch: asking again is a new try, not the old answer.
            continue;
        }
        auto oldRequest = std::move(entry.m_RequestCallback);
        auto oldFail = std::move(entry.m_FailCallback);
        entry.m_RequestCallback = [oldRequest, requestCallback](std::shared_ptr<Utility::IDataLoader> loader) {
            if (oldRequest) oldRequest(loader);
            if (requestCallback) requestCallback(loader);
        };
        entry.m_FailCallback = [oldFail, failCallback] {
            if (oldFail) oldFail();
            if (failCallback) failCallback();
        };
        if (entry.m_Ahead && !ahead) {
            // A player waits for it now: a download already running tells of a lost network.
            entry.m_Ahead = false;
            if (static_cast<int>(i) == m_CurrentIndexInCollection)
                if (AssetBundleLoader* loader = Loader()) loader->SetDownloadAhead(mainPath, false);
        }
        return;
    }
    m_Requests.push_back({mainPath, requestCallback, failCallback, ahead});
    if (m_CurrentIndexInCollection == -1) {
        m_CurrentIndexInCollection = 0;
        SendCurrent();
        return;
    }
    auto found = m_BundlesResultsMap.find(mainPath);
    if (found != m_BundlesResultsMap.end()) {
        if (requestCallback) requestCallback(std::make_shared<DataLoaderFromBundle>(found->second));
    } else if (ILoadBundleViewer* viewer = Viewer()) {
        viewer->AlreadyLoad();
    }
}

void BundlesDataLoadRequester::ShowNoInternet(FailCallback failCallback) {
    if (ILoadBundleViewer* viewer = Viewer()) {
        viewer->NoInternetAtLoadingBundle(
            [failCallback] {
                if (failCallback) failCallback();
            },
            true);
        return;
    }
    // No loading screen to show the popup: the caller hears of the failure at once.
    if (failCallback) failCallback();
}

void BundlesDataLoadRequester::SendCurrent() {
    FindServices();
    const LoadBundleRequestData& entry = m_Requests[static_cast<std::size_t>(m_CurrentIndexInCollection)];
    const std::string name = entry.BundleName;
    std::weak_ptr<bool> alive = m_Alive;
    AssetBundleLoader* loader = Loader();
    if (!loader) {
        engine::Debug::LogError("BundlesDataLoadRequester >>> no bundle loader to load [" + name + "]");
        Complete(nullptr, false);
        return;
    }
    loader->SetDownloadAhead(name, entry.m_Ahead);
    const int sent = ++m_Sent;
    auto completion = [this, alive, sent](const std::shared_ptr<LoadedBundle>& bundle, bool success) {
        if (!alive.expired() && sent == m_Sent) Complete(bundle, success);
    };
    // Both roads may end up waiting on the server: the local one downloads what the device
    // lacks.
    if (m_AnswerDeadline) m_AnswerDeadline->Kill();
    m_AnswerDeadline = tween::Tween::DelayedCall(ServerAnswerSeconds, [this, alive, sent, name] {
        if (!alive.expired() && sent == m_Sent) OnNoServerAnswer(name);
    });
    // The loader's own "no internet" comes with its failed completion, which shows the popup:
    // showing it here as well would run the failure twice.
    auto noInternet = [] {};
    if (m_BundleController->CheckInternetReachability()) {
        engine::Debug::Log("BundlesDataLoadRequester >>> try load bundle [" + name + "] from server");
        const int index = m_CurrentIndexInCollection;
        StartCoroutine(loader->DownloadBundle(name, completion, noInternet, false,
                                              [this, alive, index, sent](float progress, const std::string& fileName, float fileLength, const std::string& unit) {
                                                  if (alive.expired() || sent != m_Sent) return;
                                                  if (ILoadBundleViewer* viewer = Viewer())
                                                      viewer->LoadingBundleProgress(progress, fileName, fileLength, unit, index + 1,
                                                                                    static_cast<int>(m_Requests.size()));
                                              },
                                              false));
        return;
    }
    engine::Debug::Log("BundlesDataLoadRequester >>> try load bundle [" + name + "] local");
    if (auto bundle = loader->FastLoadLocalBundle(name, noInternet, completion)) Complete(bundle, true);
}

void BundlesDataLoadRequester::OnNoServerAnswer(const std::string& name) {
    AssetBundleLoader* loader = Loader();
    auto shipped = loader ? loader->OpenShippedCopy(name) : nullptr;
    engine::Debug::LogError("BundlesDataLoadRequester >>> no answer from the server for [" + name + "] in " +
                            std::to_string(static_cast<int>(ServerAnswerSeconds)) + " s; " +
                            (shipped ? "the shipped copy serves" : "nothing on the device can serve it"));
    // A server that swallows one request swallows the next: the rest of the batch comes from
    // the device until the internet checker asks again.
    if (m_InternetChecker) m_InternetChecker->SetInternetReachable(false);
    Complete(shipped, shipped != nullptr);
}

void BundlesDataLoadRequester::Complete(const std::shared_ptr<LoadedBundle>& bundle, bool success) {
    if (m_AnswerDeadline) m_AnswerDeadline->Kill();
    m_AnswerDeadline.reset();
    ++m_Sent;  // the finished send says nothing more
    if (m_CurrentIndexInCollection < 0 || m_CurrentIndexInCollection >= static_cast<int>(m_Requests.size())) return;
    const std::size_t index = static_cast<std::size_t>(m_CurrentIndexInCollection);
    const std::string name = m_Requests[index].BundleName;
    if (AssetBundleLoader* loader = Loader()) loader->SetDownloadAhead(name, false);
    ILoadBundleViewer* viewer = Viewer();
    if (viewer) {
        // The finished request fills its share of the bar, whichever road it came by.
        viewer->LoadingBundleProgress(1, name, 0, "", m_CurrentIndexInCollection + 1, static_cast<int>(m_Requests.size()));
        viewer->CompleteLoading(m_CurrentIndexInCollection + 1 < static_cast<int>(m_Requests.size()));
    }
    if (success && bundle) {
        auto found = m_BundlesResultsMap.find(name);
        if (found != m_BundlesResultsMap.end()) {
            engine::Debug::Log("BundlesDataLoadRequester >>> bundle with name [" + name + "] is already contains in map");
            if (name == LocalizationPath) found->second = bundle;
        } else {
            m_BundlesResultsMap[name] = bundle;
        }
        // A copy: the callback may ask for more and grow the batch.
        auto callback = m_Requests[index].m_RequestCallback;
        if (callback) callback(std::make_shared<DataLoaderFromBundle>(bundle));
    } else if (m_Requests[index].m_Ahead) {
        // Nobody waits for it: it is asked for again when it is needed, and only then may the
        // player be asked to reconnect.
        engine::Debug::LogWarning("BundlesDataLoadRequester >>> bundle [" + name + "] fetched ahead of time could not be had");
        if (m_InternetChecker) m_InternetChecker->SetInternetReachable(false);
        auto fail = m_Requests[index].m_FailCallback;
        if (fail) fail();
    } else {
        engine::Debug::LogError("BundlesDataLoadRequester >>> doesn't load bundle [" + name + "]");
        m_LastFailedBundle = name;
        AssetBundleLoader* loader = m_BundleController ? m_BundleController->GetAssetBundleLoader() : nullptr;
        const std::string contentError = loader ? loader->ContentError(name) : std::string();
        if (!contentError.empty()) {
            // The server sent broken content and nothing on the device can stand in for it: a
            // better connection would bring the same bytes, so the no-internet popup would
            // only send the player round in a circle. The caller hears of the failure at once.
            engine::Debug::LogError("BundlesDataLoadRequester >>> the content of [" + name + "] from the server is broken (" + contentError +
                                    ") and the game ships no copy of it; not a connection problem, no no-internet popup");
            if (auto fail = m_Requests[index].m_FailCallback) fail();
        } else {
            if (m_InternetChecker) m_InternetChecker->SetInternetReachable(false);
            ShowNoInternet(m_Requests[index].m_FailCallback);
        }
    }
    if (name == LocalizationPath) m_IsLocalizeWasLoaded = true;
    if (m_CurrentIndexInCollection + 1 < static_cast<int>(m_Requests.size())) {
        ++m_CurrentIndexInCollection;
        SendCurrent();
    } else {
        m_CurrentIndexInCollection = -1;
        m_Requests.clear();
    }
}

}  // namespace Common::AssetBundles

namespace Common::AssetBundles {

std::shared_ptr<Utility::IDataLoader> BundlesDataLoadRequester::GetLoadedData(const std::string& path) {
    auto found = m_BundlesResultsMap.find(path);
    if (found == m_BundlesResultsMap.end()) {
        engine::Debug::LogError("BundlesDataLoadRequester >>> bundles map doesn't contain bundlewith path " + path + ", you need load it before");
        return nullptr;
    }
    return std::make_shared<DataLoaderFromBundle>(found->second);
}

}  // namespace Common::AssetBundles
