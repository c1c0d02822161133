#pragma once
// Brings the bundle engine to life in the start scene: probes the bundle server, throws the
// download cache away after an update, fetches the manifest (or reads the saved one) and then
// reports itself initialised. It owns the bundle loader for the rest of the run.
#include <memory>

#include "content/bundles/AssetBundleLoader.h"
#include "content/bundles/IInternetChecker.h"
#include "content/bundles/ILoadBundleViewer.h"
#include "content/bundles/VersionValidator.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/SceneStart/IStartSceneManagers.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Common::AssetBundles {

class AssetBundleController final : public engine::Component, public MasterFSM::IControlEntity, public Hollin::Injectable {
public:
    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

    bool IsInitialized() const { return m_IsInitialized; }
    bool CheckInternetReachability();
    bool CheckBundleInCache(const std::string& bundlePath) const;
    AssetBundleLoader* GetAssetBundleLoader() { return m_AssetBundleLoader.get(); }
    // The full preload in the background: every start bundle of the manifest the cache lacks.
    void DownloadRestBundles();

    // Told the outcome of the full preload.
    std::function<void(bool)> OnComplete;

    // Set by the scene; the container's checker when left empty, the current scene's viewer
    // from the table.
    IInternetChecker* m_InternetChecker = nullptr;
    ILoadBundleViewer* m_BundleViewer = nullptr;
    Scenes::IStartSceneManagers* m_StartSceneManager = nullptr;

private:
    engine::Routine Init();
    ILoadBundleViewer* Viewer() const;
    void InitModule();
    void ClearCacheAfterUpdate();
    void RestartInternetRequestCheck();

    std::unique_ptr<IVersionValidator> m_VersionValidator;
    std::unique_ptr<AssetBundleCache> m_AssetBundleCache;
    // The loader's load queue; made with it, before it.
    std::unique_ptr<IQueueLoader> m_QueueHolder;
    std::unique_ptr<AssetBundleLoader> m_AssetBundleLoader;
    bool m_IsInitialized = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    Hollin::InjectOptional<IInternetChecker> m_ContainerInternetChecker{this};

public:
    ~AssetBundleController() override { *m_Alive = false; }
};

HOLLIN_CLASS(AssetBundleController, .MonoController().InContext<Hollin::GlobalContext>().Implements<MasterFSM::IControlEntity>()
                                        .Stage("StartScenePhaseBundles", 0).IgnoreOtherStages());

}  // namespace Common::AssetBundles
