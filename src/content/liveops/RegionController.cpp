/*
 * Settles the player's region from geo-IP replies or, failing those, from the system language.
 * Initing starts one request per endpoint and then a timer; requests report to OnResult, and the
 * last report runs Settle. Settle and the timer both work under the region lock and set
 * m_IsActivated after the region, so a settled controller has a region to give.
 */
#include "content/liveops/RegionController.h"

#include <algorithm>
#include <exception>

#include "content/liveops/SystemLanguageToRegionConverter.h"
#include "content/liveops/UserCountryDto.h"
#include "content/settings/ServerSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/services/SystemLanguage.h"

namespace Common::Analytics {

using namespace RodovWebRequestSystem;

// The endpoints are copied here, so later changes to the server settings don't reach this object;
// SetApiUrls can still replace the list before Initing.
RegionController::RegionController() : m_ApiUrls(Content::Settings::ServerSettings::GeoIpUrls()) {}

std::optional<std::string> RegionController::GetRegion() const {
    std::lock_guard lock(m_RegionLock);
    return m_CurrentRegion;
}

// Gives nothing when the region came from the language, even though GetRegion then has a value.
std::optional<std::string> RegionController::GetIPBasedRegion() const {
    std::lock_guard lock(m_RegionLock);
    if (!m_RegionFound) return std::nullopt;
    return m_CurrentRegion;
}

MasterFSM::OperationStatus RegionController::PreInit() {
    GetGameObject()->DontDestroyOnLoad();
    m_CancellationToken = std::make_shared<RodovCancellationToken>();
    return MasterFSM::kDone;
}

// Done here means that detection has started, not that a region is known; IsSettled tells that.
MasterFSM::OperationStatus RegionController::Initing() {
    StartDetection();
    return MasterFSM::kDone;
}

void RegionController::StartDetection() {
    if (!m_CancellationToken) m_CancellationToken = std::make_shared<RodovCancellationToken>();
    // With nobody to ask, the region is settled from the language before this call returns, and no
    // timer is started.
    if (m_ApiUrls.empty() || !m_RodovWebRequestController) {
        if (!m_ApiUrls.empty()) engine::Debug::LogError("[RegionController] no request controller; the region comes from the language");
        std::lock_guard lock(m_RegionLock);
        Fallback();
        m_IsActivated = true;
        return;
    }
    // The full count must be set before the first request: a request that fails at once reports
    // from inside the loop, and a smaller count would settle too early.
    m_Expected = m_ApiUrls.size();
    m_Results.clear();
    for (std::size_t i = 0; i < m_ApiUrls.size(); ++i) RequestRegion(i);
    StartCoroutine(OverallTimer());
}

void RegionController::RequestRegion(std::size_t index) {
    const int urlIndex = static_cast<int>(index);
    if (m_IsDestroyed) {
        // Failures are reported as results too, because Settle waits until the number of results
        // reaches m_Expected.
        OnResult({false, {}, urlIndex});
        return;
    }
    try {
        RequestParams params(m_ApiUrls[index], nullptr, m_Timeout, m_RetriesCount);
        auto future = m_RodovWebRequestController->Get<UserCountryDto>(params, m_CancellationToken, nullptr);
        // The callback holds the future weakly; a shared pointer would make the future own itself
        // through its own callback.
        std::weak_ptr<Future<RodovResponse<UserCountryDto>>> weak = future;
        std::weak_ptr<bool> alive = m_Alive;
        future->OnCompleted([this, alive, weak, urlIndex] {
            // Must come before any use of a member: the weak pointer expires when the controller
            // is gone, and `this` is then invalid.
            if (alive.expired()) return;
            auto done = weak.lock();
            if (m_IsDestroyed || !done || done->IsCanceled()) {
                OnResult({false, {}, urlIndex});
                return;
            }
            const RodovResponse<UserCountryDto>& response = done->GetResult();
            const auto& dto = response.Dto();
            if (response.Success() && dto && dto->Data() && dto->Data()->CountryCode())
                OnResult({true, *dto->Data()->CountryCode(), urlIndex});
            else
                OnResult({false, {}, urlIndex});
        });
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[RegionController] ") + e.what());
        OnResult({false, {}, urlIndex});
    }
}

// Results are kept in order of arrival, and a quick success still waits for the other endpoints.
void RegionController::OnResult(RegionResult result) {
    m_Results.push_back(std::move(result));
    if (m_Results.size() == m_Expected) Settle();
}

void RegionController::Settle() {
    std::lock_guard lock(m_RegionLock);
    if (m_IsDestroyed) return;
    const RegionResult* best = nullptr;
    // The lowest index wins, not the earliest reply: if endpoint 1 reports "DE" and endpoint 0
    // then reports "FR", the region is "FR".
    for (const RegionResult& r : m_Results)
        if (r.Success && (!best || r.UrlIndex < best->UrlIndex)) best = &r;
    if (best) {
        m_CurrentRegion = best->CountryCode;
        // Set before publishing, so a listener that calls GetIPBasedRegion already gets the new
        // region. The lock is recursive, which lets it do so on this thread.
        m_RegionFound = true;
        PublishRegion();
        engine::Debug::Log("[RegionController] Region detected: " + best->CountryCode + " from URL: " + m_ApiUrls[best->UrlIndex]);
        m_CancellationToken->Cancel();
    } else {
        Fallback();
        engine::Debug::Log("[RegionController] Region set to local: " + m_CurrentRegion.value_or(""));
    }
    m_IsActivated = true;
}

engine::Routine RegionController::OverallTimer() {
    // The wait is (5 + 2) * (1 + 1) = 14 seconds.
    co_await engine::WaitForSecondsRealtime{OverallTimeoutSeconds};
    std::lock_guard lock(m_RegionLock);
    // The requests may have settled the region, or the component may have been destroyed, during
    // the wait.
    if (m_RegionFound || m_IsActivated || m_IsDestroyed) co_return;
    m_CancellationToken->Cancel();
    Fallback();
    m_IsActivated = true;
}

void RegionController::Fallback() {
    // Keeps a region that is already set, so when the timer has fallen back first, a later Settle
    // without a success neither changes it nor raises the event again.
    if (m_CurrentRegion && !m_CurrentRegion->empty()) return;
    try {
        const services::SystemLanguage language = services::CurrentSystemLanguage();
        m_CurrentRegion = SystemLanguageToRegionConverter::ConvertToRegionCode(language);
        PublishRegion();
        engine::Debug::Log(std::string("[RegionController] Using system language fallback: ") + services::ToString(language) + " -> " +
                           *m_CurrentRegion);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[RegionController] ") + e.what());
        m_CurrentRegion = "XX";
    }
}

void RegionController::PublishRegion() {
    const std::string region = m_CurrentRegion.value_or("");
    OnRegionSet.Invoke(region);
}

void RegionController::OnDestroy() {
    std::lock_guard lock(m_RegionLock);
    // Set before the cancel, so that callbacks it sets off count as failures and Settle returns
    // without publishing.
    m_IsDestroyed = true;
    if (m_CancellationToken) m_CancellationToken->Cancel();
    *m_Alive = false;
}

}  // namespace Common::Analytics
