#pragma once
// Finds the player's country once per run, before any bundle is asked for: two geo-IP
// endpoints are asked side by side through the request queue (the first endpoint's answer
// wins), and when neither answers in time the system language decides. The region is settled
// at the latest after the overall time-out, whatever the network does.
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "content/liveops/IRegionController.h"
#include "content/liveops/RegionResult.h"
#include "content/web/IRodovWebRequestController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Common::Analytics {

class RegionController final : public engine::Component, public Hollin::Injectable, public MasterFSM::IControlEntity, public IRegionController {
public:
    static constexpr int m_Timeout = 5;
    static constexpr int m_RetriesCount = 1;
    static constexpr int m_AdditionalWaitTimeInSeconds = 2;
    // Both attempts of a request with a little to spare.
    static constexpr double OverallTimeoutSeconds = (m_Timeout + m_AdditionalWaitTimeInSeconds) * (m_RetriesCount + 1);

    RegionController();

    std::optional<std::string> GetRegion() const override;
    std::optional<std::string> GetIPBasedRegion() const override;
    bool IsSettled() const override { return m_IsActivated; }
    bool IsActivated() const { return m_IsActivated; }

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

    // Raised whenever the region is set or replaced (the live-ops model takes it from here).
    engine::Event<const std::string&> OnRegionSet;

    // The endpoints asked; by default the geo-IP bases of the server settings.
    void SetApiUrls(std::vector<std::string> urls) { m_ApiUrls = std::move(urls); }
    const std::vector<std::string>& ApiUrls() const { return m_ApiUrls; }

protected:
    void OnDestroy() override;

private:
    void StartDetection();
    void RequestRegion(std::size_t index);
    void OnResult(RegionResult result);
    void Settle();
    engine::Routine OverallTimer();
    // Called with the lock held.
    void Fallback();
    void PublishRegion();

    mutable std::recursive_mutex m_RegionLock;
    std::vector<std::string> m_ApiUrls;
    Hollin::Inject<RodovWebRequestSystem::IRodovWebRequestController> m_RodovWebRequestController{this};
    std::shared_ptr<RodovWebRequestSystem::RodovCancellationToken> m_CancellationToken;
    std::optional<std::string> m_CurrentRegion;
    std::atomic<bool> m_RegionFound{false};
    std::atomic<bool> m_IsDestroyed{false};
    std::atomic<bool> m_IsActivated{false};

    std::vector<RegionResult> m_Results;
    std::size_t m_Expected = 0;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

HOLLIN_CLASS(RegionController, .MonoController()
                                   .InContext<Hollin::GlobalContext>()
                                   .Implements<MasterFSM::IControlEntity, IRegionController>().Stage("RegionLoadPhase", 0).IgnoreOtherStages());

}  // namespace Common::Analytics
