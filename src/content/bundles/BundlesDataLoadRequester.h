#pragma once
// The one service every feature asks for content bundles by path. Requests queue up into a
// batch that is loaded one bundle at a time (from the server when online, else from the
// device); every loaded bundle is kept for the run. It loads the localization bundle first.
// A server that takes the request and never answers does not hold the batch: after a while a
// shipped bundle is served from its shipped copy, and one without is failed.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/bundles/AssetBundleController.h"
#include "content/bundles/LoadedBundle.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/IDataLoadRequester.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace Common::AssetBundles {

class DataLoaderFromBundle final : public Utility::IDataLoader {
public:
    explicit DataLoaderFromBundle(std::shared_ptr<LoadedBundle> bundle) : m_Bundle(std::move(bundle)) {}
    std::optional<std::string> LoadText(const std::string& name) override;

private:
    std::shared_ptr<LoadedBundle> m_Bundle;
};

class BundlesDataLoadRequester final : public engine::Component,
                                       public MasterFSM::IControlEntity,
                                       public IDataLoadRequester,
                                       public Hollin::Injectable {
public:
    static constexpr const char* LocalizationPath = "common/localization";
    // Seconds of game time a server download may run before a bundle that ships with the game
    // is taken from its shipped copy (the download goes on, and its build is cached for a later
    // start); a bundle without one fails then. Shorter than the start's own deadline, so the
    // start goes on rather than stepping back.
    static constexpr float ServerAnswerSeconds = 60;

    MasterFSM::OperationStatus Initing() override;

    using IDataLoadRequester::RequestDataLoader;
    void RequestDataLoader(const std::string& mainPath, RequestCallback requestCallback, FailCallback failCallback) override;
    void RequestDataLoaderAhead(const std::string& mainPath, RequestCallback requestCallback, FailCallback failCallback) override;
    std::shared_ptr<Utility::IDataLoader> GetLoadedData(const std::string& path) override;
    bool ContainsBundle(const std::string& bundleName) const { return m_BundlesResultsMap.count(bundleName) > 0; }
    bool IsLocalizeWasLoaded() const { return m_IsLocalizeWasLoaded; }
    // The bundles this run has loaded, by path.
    const std::map<std::string, std::shared_ptr<LoadedBundle>>& LoadedBundles() const { return m_BundlesResultsMap; }
    // The bundle whose load failed last in this run; empty when none did.
    const std::string& LastFailedBundle() const { return m_LastFailedBundle; }

    // Set by the scene; the container's when left empty (the viewer is the current scene's,
    // looked up in the table at each use).
    AssetBundleController* m_BundleController = nullptr;
    ILoadBundleViewer* m_LoadBundleViewer = nullptr;
    IInternetChecker* m_InternetChecker = nullptr;

private:
    struct LoadBundleRequestData {
        std::string BundleName;
        IDataLoadRequester::RequestCallback m_RequestCallback;
        IDataLoadRequester::FailCallback m_FailCallback;
        // Fetched ahead of time: nobody waits for it until a request of a player joins it.
        bool m_Ahead = false;
    };

    void Init();
    void Request(const std::string& mainPath, RequestCallback requestCallback, FailCallback failCallback, bool ahead);
    void RequestDataLoaderForBundle(const std::string& mainPath, RequestCallback requestCallback, FailCallback failCallback, bool ahead);
    AssetBundleLoader* Loader() const;
    void SendCurrent();
    void Complete(const std::shared_ptr<LoadedBundle>& bundle, bool success);
    void ShowNoInternet(FailCallback failCallback);
    void OnNoServerAnswer(const std::string& name);
    void FindServices();
    ILoadBundleViewer* Viewer() const;

    bool m_IsLocalizeWasLoaded = false;
    std::string m_LastFailedBundle;
    std::map<std::string, std::shared_ptr<LoadedBundle>> m_BundlesResultsMap;
    int m_CurrentIndexInCollection = -1;
    std::vector<LoadBundleRequestData> m_Requests;
    bool m_Initialized = false;
    // Each send's number: what a send that was given up on still says is ignored.
    int m_Sent = 0;
    tween::TweenPtr m_AnswerDeadline;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    Hollin::InjectOptional<AssetBundleController> m_ContainerBundleController{this};
    Hollin::InjectOptional<IInternetChecker> m_ContainerInternetChecker{this};

protected:
    void OnDestroy() override {
        if (m_AnswerDeadline) m_AnswerDeadline->Kill();
    }

public:
    ~BundlesDataLoadRequester() override { *m_Alive = false; }
};

HOLLIN_CLASS(BundlesDataLoadRequester, .MonoController().InContext<Hollin::GlobalContext>().Implements<MasterFSM::IControlEntity, IDataLoadRequester>()
                                           .Stage("StartScenePhaseBundles", 100).IgnoreOtherStages());

}  // namespace Common::AssetBundles
