/*
 * Brings the analytics services up in two steps without holding up the start scene. Initing
 * launches a coroutine that waits for the region or a deadline, and Starter then starts product
 * analytics and registers this object with the live-ops presenter. The second step runs when
 * UpdateParameters receives its first config: attribution, the social network, then the second
 * analytics service. The boolean members record what has already happened and keep repeated calls
 * from starting a service again.
 */
#include "services/Analytics/AnalyticController.h"

#include <chrono>

#include "content/liveops/LiveOpsPresenter.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/services/AnalyticsSdks.h"

namespace Analytics {

using VexPlugins::LiveOps::LiveOpsPresenter;

// The region manager gets a function rather than a pointer, so the optional region detection is
// looked up when it is asked for and not during construction.
AnalyticController::AnalyticController()
    : m_Keys(AnalyticsKeys::FromEnvironment()),
      m_RegionManager([this] { return m_RegionDetection.Get(); }) {}

MasterFSM::OperationStatus AnalyticController::PreInit() {
    GetGameObject()->DontDestroyOnLoad();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus AnalyticController::Initing() {
    Init();
    return MasterFSM::kDone;
}

void AnalyticController::Init() {
    if (m_InitCalled) return;
    m_InitCalled = true;
    StartCoroutine(WaitForRegion());
}

engine::Routine AnalyticController::WaitForRegion() {
    // The deadline is fixed once, before the wait, at 10 seconds from now on the engine's clock.
    const auto deadline = engine::Clock::Get().Now() + std::chrono::duration_cast<engine::WallTime::duration>(std::chrono::duration<double>(RegionTimeoutSeconds));
    // Named, not a temporary of the co_await expression: GCC 12 may destroy such a temporary twice.
    engine::WaitUntil regionOrDeadline{[this, deadline] { return m_RegionManager.TryTakeIPBasedRegion() || engine::Clock::Get().Now() >= deadline; }};
    co_await std::move(regionOrDeadline);
    // Reached both when the region is taken and when time runs out, so product analytics starts
    // either way.
    Starter();
}

void AnalyticController::Starter() {
    auto& product = services::AnalyticsSdks::Get().product;
    product.SetConsoleLogging(true);
    engine::Debug::Log("AnalyticController >> starting product analytics");
    // Only the geo-IP answer picks the US project; the device's own region setting does not.
    const bool us = m_RegionManager.IPBasedRegion() == std::optional<std::string>(RegionManager::KeyUSRegion);
    const std::string& key = us ? m_Keys.productUS : m_Keys.productSecond;
    // The service is told only whether a key is present, not the key itself.
    product.Init(us ? "us" : "second", !key.empty());
    m_ProductStarted = true;
    // The handle lets the presenter forget this controller once it is gone.
    m_LiveOpsHandle = std::shared_ptr<VexPlugins::LiveOps::ILiveOpsImpl>(this, [](VexPlugins::LiveOps::ILiveOpsImpl*) {});
    // The handle's empty deleter leaves ownership of the component where it was, so resetting the
    // handle never deletes it. Registering comes before the update request, so this object is
    // already known to the presenter when the update is asked for.
    LiveOpsPresenter::RegisterImpl(m_LiveOpsHandle, true);
    LiveOpsPresenter::UpdateRemoteInfo();
}

bool AnalyticController::IsAttributionSandboxTestEnabled() const { return engine::PlayerPrefs::GetInt(SandboxPreference, 0) == 1; }

void AnalyticController::UpdateParameters(const VexPlugins::LiveOps::ILiveOpsParams& parameters) {
    const auto* config = dynamic_cast<const AnalyticConfig*>(&parameters);
    if (!config) return;
    // Stored before the check below, because AttributionInit reads m_Config. Later values still
    // change what Config() returns, but the attribution environment stays as it was first started.
    m_Config = *config;
    if (m_IsAttributionInit) return;
    engine::Debug::Log("AnalyticController >> analytics settings arrived; starting attribution, social network and second analytics");
    AttributionInit();
    services::AnalyticsSdks::Get().social.Init();
    engine::Debug::Log("AnalyticController >> social network started");
    StartSecondAnalytics();
}

// Restores the default settings but starts nothing; attribution still waits for UpdateParameters.
void AnalyticController::SetDefaultParameters() { m_Config = AnalyticConfig{}; }

std::unique_ptr<VexPlugins::LiveOps::ILiveOpsParams> AnalyticController::ReadParameters(const nlohmann::json& value, std::string& error) const {
    return AnalyticConfig::Read(value, error);
}

void AnalyticController::AttributionInit() {
    // Either switch is enough: with the local preference at 1, a config of false still gives
    // "sandbox" and "verbose".
    const bool sandbox = IsAttributionSandboxTestEnabled() || m_Config.m_IsSandbox;
    const std::string environment = sandbox ? "sandbox" : "production";
    const std::string logLevel = sandbox ? "verbose" : "default";
    engine::Debug::Log("AnalyticController >> attribution log level " + logLevel + ", environment " + environment);
    services::AnalyticsSdks::Get().attribution.Start(environment, logLevel, !m_Keys.attribution.empty(), true);
    m_IsAttributionInit = true;
    engine::Debug::Log("AnalyticController >> attribution started");
}

void AnalyticController::StartSecondAnalytics() {
    auto& second = services::AnalyticsSdks::Get().second;
    const std::string status = second.CheckDependencies();
    engine::Debug::Log("AnalyticController >> second analytics dependency check done");
    // On failure the ready flag stays false, and senders that test it skip this service. The check
    // is not repeated by later live-ops values, since UpdateParameters returns early once
    // attribution has started.
    if (status != services::SecondAnalyticsSdk::Available) {
        engine::Debug::LogError("AnalyticController >> second analytics: could not resolve all dependencies: " + status);
        return;
    }
    second.SetLogLevel("warning");
    m_SecondAnalyticsReady = true;
    engine::Debug::Log("AnalyticController >> second analytics status " + status);
}

void AnalyticController::OnTokenReceived(const std::string& token) {
    engine::Debug::Log("testim - OnTokenReceived 1 argument Start");
    // The first token sets the flag whatever its content; later ones leave only the log lines.
    if (!m_TokenReceived) {
        services::AnalyticsSdks::Get().attribution.SetPushToken(token);
        m_TokenReceived = true;
    }
    engine::Debug::Log("testim - OnTokenReceived 1 argument End");
}

void AnalyticController::OnMessageReceived(const std::string& from) {
    engine::Debug::Log("testim - MessageReceived " + from);
    engine::Debug::Log("Received a new message from: " + from);
}

// The presenter holds the handle weakly, so dropping it is enough to be forgotten.
void AnalyticController::OnDestroy() { m_LiveOpsHandle.reset(); }

}  // namespace Analytics
