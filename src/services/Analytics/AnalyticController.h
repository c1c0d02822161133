#pragma once
// Starts the outside analytics services during the start scene: the product-analytics service
// once the region detection is over (with the US project's key for a US geo-IP country), then,
// on the first live-ops value "analyticInfo", attribution, the social network and the second
// analytics service. Nothing is ever started twice.
#include <memory>
#include <string>

#include "content/liveops/ILiveOpsImpl.h"
#include "content/liveops/IRegionController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "services/Analytics/AnalyticConfig.h"
#include "services/Analytics/AnalyticsKeys.h"
#include "services/Analytics/RegionManager.h"

namespace Analytics {

class AnalyticController final : public engine::Component,
                                 public Hollin::Injectable,
                                 public MasterFSM::IControlEntity,
                                 public VexPlugins::LiveOps::ILiveOpsImpl {
public:
    static constexpr const char* m_ImplKey = "analyticInfo";
    static constexpr const char* SandboxPreference = "AttributionSandboxEnable";
    // The longest wait for the region before the second project is chosen.
    static constexpr double RegionTimeoutSeconds = 10;

    AnalyticController();

    MasterFSM::OperationStatus PreInit() override;
    // Starts in the background and reports success at once.
    MasterFSM::OperationStatus Initing() override;

    std::string ImplKey() const override { return m_ImplKey; }
    void UpdateParameters(const VexPlugins::LiveOps::ILiveOpsParams& parameters) override;
    void SetDefaultParameters() override;
    std::unique_ptr<VexPlugins::LiveOps::ILiveOpsParams> ReadParameters(const nlohmann::json& value, std::string& error) const override;

    // The push-messaging token; only the first of the process reaches attribution.
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& from);

    const AnalyticConfig& Config() const { return m_Config; }
    bool IsAttributionSandboxTestEnabled() const;
    bool IsSecondAnalyticsReady() const { return m_SecondAnalyticsReady; }
    bool IsAttributionInit() const { return m_IsAttributionInit; }
    bool IsProductAnalyticsStarted() const { return m_ProductStarted; }
    RegionManager& Regions() { return m_RegionManager; }

    // Tests and tools set the keys; the game reads them from its settings.
    void SetKeys(AnalyticsKeys keys) { m_Keys = std::move(keys); }

protected:
    void OnDestroy() override;

private:
    void Init();
    engine::Routine WaitForRegion();
    void Starter();
    void AttributionInit();
    void StartSecondAnalytics();

    AnalyticsKeys m_Keys;
    AnalyticConfig m_Config;
    // The region detection of the start scene; without it the region never settles and the
    // wait ends at its deadline.
    Hollin::InjectOptional<Common::Analytics::IRegionController> m_RegionDetection{this};
    RegionManager m_RegionManager;
    std::shared_ptr<VexPlugins::LiveOps::ILiveOpsImpl> m_LiveOpsHandle;
    bool m_InitCalled = false;
    bool m_ProductStarted = false;
    bool m_TokenReceived = false;
    bool m_IsAttributionInit = false;
    bool m_SecondAnalyticsReady = false;
};

HOLLIN_CLASS(AnalyticController, .MonoController()
                                     .InContext<Hollin::GlobalContext>()
                                     .Implements<MasterFSM::IControlEntity>()
                                     .Stage("StartScenePhase1", 100)
                                     .IgnoreOtherStages());

}  // namespace Analytics
