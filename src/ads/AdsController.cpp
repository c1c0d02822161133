/*
 * Stands between the game and the ad mediation SDK. SDK reports are only queued by Post, and
 * Update runs them later, so the game's listeners are called from Update and not from inside the
 * SDK. A rewarded request stays open from Show until a reward, a closing or a display failure ends
 * it, and FinishRewarded then answers its caller once. Sound is muted while a full-screen ad
 * shows, and each way out restores it and asks for the next ad. Init must have run, and the SDK
 * must have reported back, before any ad can load or show.
 */
#include "ads/AdsController.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/services/IAnalyticEvents.h"
#include "platform/ui/AudioListener.h"

using services::AdUnit;

// Null when no controller is registered; the static functions below each check for that.
AdsController* AdsController::Instance() { return Hollin::Beans::Find<AdsController>(); }

// The event is static inside the function, so it is created on first use and can be subscribed to
// before a controller exists.
engine::Event<bool>& AdsController::OnRewardedAdAvailableChange() {
    static engine::Event<bool> event;
    return event;
}
engine::Event<>& AdsController::OnRewardedAdShown() {
    static engine::Event<> event;
    return event;
}
engine::Event<>& AdsController::OnRewardedInterstitialAdShown() {
    static engine::Event<> event;
    return event;
}
engine::Event<>& AdsController::OnInterstitialAdShown() {
    static engine::Event<> event;
    return event;
}
engine::Event<>& AdsController::OnSomeAdCatchScreen() {
    static engine::Event<> event;
    return event;
}
engine::Event<>& AdsController::OnSomeAdReturnScreen() {
    static engine::Event<> event;
    return event;
}
engine::Event<>& AdsController::OnInterstitialAdFailed() {
    static engine::Event<> event;
    return event;
}

void AdsController::ShowInterstitial(Callback callbackAction) {
    if (AdsController* ads = Instance()) ads->InnerShowInterstitial(std::move(callbackAction));
}

// The caller gets an answer even without a controller: the callback runs at once with false, so a
// screen waiting for it does not hang.
void AdsController::ShowRewardedVideo(Callback callbackFunc, const std::string& placement) {
    if (AdsController* ads = Instance()) {
        ads->InnerShowRewardedVideo(std::move(callbackFunc), placement);
        return;
    }
    engine::Debug::LogError("AdsController >>> no ad service: the rewarded video is not shown");
    if (callbackFunc) callbackFunc(false);
}

bool AdsController::IsInterAdReady() {
    const AdsController* ads = Instance();
    return ads && ads->IsInterstitialAdReady();
}

bool AdsController::IsRewardReady() {
    const AdsController* ads = Instance();
    return ads && ads->IsRewardedAdReady();
}

void AdsController::ShowRewardedInstance(Callback callbackFunc, const std::string& placement) {
    InnerShowRewardedVideo(std::move(callbackFunc), placement);
}

// The SDK pointer is tested as well as the flag, because Init also sets the flag when there is no
// SDK.
bool AdsController::IsRewardedAdReady() const { return m_Sdk && m_IsAdSdkInitialized && m_Sdk->IsReady(AdUnit::Rewarded); }
bool AdsController::IsInterstitialAdReady() const { return m_Sdk && m_IsAdSdkInitialized && m_Sdk->IsReady(AdUnit::Interstitial); }

void AdsController::ShowBanner() {
    if (m_Sdk && m_IsAdSdkInitialized) m_Sdk->ShowBanner();
}
void AdsController::HideBanner() {
    if (m_Sdk && m_IsAdSdkInitialized) m_Sdk->HideBanner();
}
void AdsController::DestroyBanner() {
    if (m_Sdk && m_IsAdSdkInitialized) m_Sdk->DestroyBanner();
}
void AdsController::LoadInterstitial() {
    if (m_Sdk && m_IsAdSdkInitialized) m_Sdk->Load(AdUnit::Interstitial);
}
void AdsController::LoadRewardedAd() {
    if (m_Sdk && m_IsAdSdkInitialized) m_Sdk->Load(AdUnit::Rewarded);
}

MasterFSM::OperationStatus AdsController::Initing() {
    Init();
    // Done is returned without waiting for the SDK, whose report arrives later through Update.
    return MasterFSM::kDone;
}

void AdsController::Init() {
    if (isInited) return;
    // Set before the work, so a second call cannot register the callbacks twice.
    isInited = true;
    // An SDK that was already set is kept; the container is asked only when there is none.
    if (!m_Sdk) m_Sdk = Hollin::Beans::Find<services::IAdsMediation>();
    if (!m_Sdk) {
        // Without an SDK there are no ads, but the start must not wait for one.
        DebugExtension::LogError(*this, "no ad mediation SDK: no ads are shown");
        m_IsAdSdkInitialized = true;
        return;
    }
    const std::string userId = engine::PlayerPrefs::GetString(m_UserId, "");
    DebugExtension::Log(*this, "User Id : " + userId);
    services::AdsCallbacks callbacks;
    callbacks.onInitialized = [this] { Post([this] { OnSdkInitialized(); }); };
    callbacks.onLoaded = [this](AdUnit unit) { Post([this, unit] { ListenLoaded(unit); }); };
    // The error, like the ad info further down, is captured by value: the SDK's reference may be
    // gone by the time Update runs the call.
    callbacks.onLoadFailed = [this](AdUnit unit, const std::string& error) { Post([this, unit, error] { ListenLoadFailed(unit, error); }); };
    callbacks.onDisplayFailed = [this](AdUnit unit, const std::string& error) {
        Post([this, unit, error] { ListenDisplayFailed(unit, error); });
    };
    callbacks.onHidden = [this](AdUnit unit) { Post([this, unit] { ListenHidden(unit); }); };
    callbacks.onRewardReceived = [this](AdUnit) { Post([this] { ListenRewardReceived(); }); };
    callbacks.onRevenuePaid = [this](AdUnit unit, const services::AdInfo& info) {
        const char* label = unit == AdUnit::Rewarded ? "Reward" : unit == AdUnit::Interstitial ? "Interstitial" : "Banner Paid";
        Post([this, unit, info, label] { ListenRevenuePaid(unit, info, label); });
    };
    callbacks.onClicked = [this](AdUnit unit, const services::AdInfo& info) {
        // Only banner clicks are passed on; clicks on the other units are dropped.
        if (unit == AdUnit::Banner) Post([this, info] { SendRevenuePaidEvent("Banner Clicked", info); });
    };
    m_Sdk->Initialize(userId, std::move(callbacks));
}

void AdsController::Post(std::function<void()> call) {
    // The lock lets the SDK report from a thread other than the one that runs Update.
    std::lock_guard lock(m_PostedMutex);
    m_Posted.push_back(std::move(call));
}

void AdsController::Update() {
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard lock(m_PostedMutex);
        // The queue is swapped out under the lock and run after it is released, so a call may Post
        // again without blocking. What it posts lands in the emptied queue and runs in the next
        // Update.
        calls.swap(m_Posted);
    }
    for (auto& call : calls) call();
}

void AdsController::OnSdkInitialized() {
    m_AppTrackingStatus = true;
    // From here on the ready checks and the load functions reach the SDK; before, they return
    // false or do nothing.
    m_IsAdSdkInitialized = true;
    DebugExtension::Log(*this, "the SDK is initialised, loading ads");
    m_Sdk->Load(AdUnit::Interstitial);
    m_Sdk->Load(AdUnit::Rewarded);
    m_Sdk->Load(AdUnit::Banner);
}

void AdsController::Mute() {
    // A second Mute would save the muted volume: with 0.8 playing, the first call keeps 0.8,
    // another would overwrite it with 0 and the sound would never return.
    if (m_Muted) return;
    m_Muted = true;
    volume = ui::AudioListener::volume();
    ui::AudioListener::setVolume(0);
}

void AdsController::RestoreVolume() {
    // Several reports of one ad can end up here, such as its reward and its closing. Only the
    // first restores, so a volume set in between is not overwritten.
    if (!m_Muted) return;
    m_Muted = false;
    ui::AudioListener::setVolume(volume);
}

void AdsController::InnerShowInterstitial(Callback callback) {
    try {
        if (!IsInterstitialAdReady()) LoadInterstitial();
        // Asked again after the load request, since only an ad that is ready now is shown; one
        // that finishes loading later waits for the next request.
        if (IsInterstitialAdReady()) {
            if (callback) inter_callback = std::move(callback);
            Mute();
            m_Sdk->Show(AdUnit::Interstitial, "Interstitial");
            OnSomeAdCatchScreen().Invoke();
        }
        LoadInterstitial();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(TAG) + " ListenAdsCallback " + e.what() + " source: AdsController");
    }
}

void AdsController::InnerShowRewardedVideo(Callback callback, const std::string& placement) {
    try {
        // There is room for one rewarded callback, so a second request is refused with false and
        // does not displace the caller still waiting.
        if (m_RewardedShowing) {
            DebugExtension::Log(*this, "a rewarded video is already showing: " + placement + " is not shown");
            if (callback) callback(false);
            return;
        }
        if (!IsRewardedAdReady()) LoadRewardedAd();
        // The caller is told false at once and not kept waiting; the load just requested serves a
        // later attempt.
        if (!IsRewardedAdReady()) {
            DebugExtension::Log(*this, "no rewarded video loaded: " + placement + " is not shown");
            if (callback) callback(false);
            return;
        }
        rewarded_callback = std::move(callback);
        // Raised before Show, because ListenRewardReceived ignores every reward while this flag is
        // down.
        m_RewardedShowing = true;
        m_Sdk->Show(AdUnit::Rewarded, placement);
        Mute();
        OnSomeAdCatchScreen().Invoke();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(TAG) + " ListenAdsCallback " + e.what() + " source: AdsController");
    }
}

// Closes the request before answering it: with the flag down and the callback moved out, the
// callback may ask for another video at once without its new request being wiped. A second call
// finds no callback and answers nobody.
void AdsController::FinishRewarded(bool rewarded) {
    m_RewardedShowing = false;
    Callback callback = std::exchange(rewarded_callback, nullptr);
    if (callback) callback(rewarded);
}

void AdsController::ListenLoaded(AdUnit unit) {
    switch (unit) {
        case AdUnit::Interstitial: DebugExtension::Log(*this, "Interstitial ad is ready to be shown"); break;
        case AdUnit::Rewarded:
            engine::Debug::Log("ADS >>> Rewarded видео скачано!");
            // Only rewarded videos announce that they are available; the other units just log or
            // set a flag.
            OnRewardedAdAvailableChange().Invoke(true);
            break;
        case AdUnit::Banner: m_IsLoadedBanner = true; break;
    }
}

engine::Routine AdsController::RetryLoad(AdUnit unit) {
    co_await engine::WaitForSecondsRealtime{kRetryLoadSeconds};
    // Cleared before the load, so that if this one fails too, ListenLoadFailed can start the next
    // wait.
    m_RetryWaiting[static_cast<std::size_t>(unit)] = false;
    if (unit == AdUnit::Interstitial) LoadInterstitial();
    else LoadRewardedAd();
}

void AdsController::ListenLoadFailed(AdUnit unit, const std::string& error) {
    // A failed banner is logged and not retried here, so the waiting flags matter only for the two
    // full-screen units.
    if (unit == AdUnit::Banner) {
        engine::Debug::LogError("Banner ad load failed");
        return;
    }
    if (unit == AdUnit::Interstitial)
        DebugExtension::Log(*this, fmt::format("Interstitial ad failed to load. We recommend re-trying in 3 seconds; errorCode {0}", error));
    else engine::Debug::Log("ADS >>> Rewarded видео не смогло скачаться: " + error);
    // One retry waits at a time, so failures in a row never stack up into a loop.
    bool& waiting = m_RetryWaiting[static_cast<std::size_t>(unit)];
    if (waiting) return;
    waiting = true;
    StartCoroutine(RetryLoad(unit));
}

void AdsController::ListenDisplayFailed(AdUnit unit, const std::string& error) {
    // A banner neither mutes the sound nor takes the screen, so there is nothing to undo.
    if (unit == AdUnit::Banner) return;
    if (unit == AdUnit::Interstitial) {
        DebugExtension::Log(*this, fmt::format("Interstitial ad failed to display. We recommend loading the next ad; errorCode {0}", error));
        LoadInterstitial();
    } else {
        DebugExtension::Log(*this, fmt::format("Rewarded ad failed to display. We recommend loading the next ad; adUnitId {0}; errorCode {1}",
                                               "rewarded", error));
        LoadRewardedAd();
    }
    RestoreVolume();
    // The caller hears false before the return event, so listeners of that event find the request
    // already closed.
    if (unit == AdUnit::Rewarded) FinishRewarded(false);
    OnSomeAdReturnScreen().Invoke();
    if (unit == AdUnit::Interstitial) OnInterstitialAdFailed().Invoke();
}

// Follows a rewarded video whether or not it paid out. After a reward the callback is already gone
// and FinishRewarded(false) reaches nobody; without one, this call gives the caller its false.
void AdsController::ListenHidden(AdUnit unit) {
    RestoreVolume();
    if (unit == AdUnit::Interstitial) {
        DebugExtension::Log(*this, "Interstitial ad is hidden. Pre-load the next ad");
        LoadInterstitial();
        OnSomeAdReturnScreen().Invoke();
        OnInterstitialAdShown().Invoke();
        OnRewardedInterstitialAdShown().Invoke();
        return;
    }
    if (unit != AdUnit::Rewarded) return;
    DebugExtension::Log(*this, "Rewarded ad is hidden. Pre-load the next ad; adUnitId = rewarded");
    LoadRewardedAd();
    // Closed before its reward: the request ends without one.
    if (rewarded_callback) DebugExtension::Log(*this, "the rewarded video was closed before its end: no reward");
    FinishRewarded(false);
    OnSomeAdReturnScreen().Invoke();
}

void AdsController::ListenRewardReceived() {
    // The first report lowers the flag through FinishRewarded, so a repeated one cannot pay the
    // same video twice.
    if (!m_RewardedShowing) {
        DebugExtension::Log(*this, "a second reward report of the same video is ignored");
        return;
    }
    DebugExtension::Log(*this, "Rewarded ad was displayed and user should receive the reward; adUnitId = rewarded");
    // Sound and reward do not wait for the ad to close; ListenHidden later finds the volume
    // already restored.
    RestoreVolume();
    FinishRewarded(true);
    if (auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>())
        analytics->LogEvent("af_ad_view_rewarded", nlohmann::json::object(), services::AnalyticType::Attribution);
    // Raised after the callback, so listeners see the state with the reward already handed out.
    OnRewardedAdShown().Invoke();
}

void AdsController::ListenRevenuePaid(AdUnit unit, const services::AdInfo& info, const std::string& label) {
    // The interstitial's callback is answered here, by the revenue report, and not when the ad is
    // hidden.
    if (unit == AdUnit::Interstitial && inter_callback) {
        inter_callback(true);
        DebugExtension::Log(*this, "AdsController >>> interstitial_callback");
    }
    SendRevenuePaidEvent(label, info);
}

// The label appears only in the log; analytics receives the SDK's own ad format. Without an SDK
// the country is empty, and without an analytics service the report ends with the log.
void AdsController::SendRevenuePaidEvent(const std::string& label, const services::AdInfo& info) {
    const std::string country = m_Sdk ? m_Sdk->CountryCode() : std::string();
    DebugExtension::Log(*this, fmt::format("Analytics >>> adInfoAdFormat {0}, adFormat {1}, is equal {2}", info.adFormat, label, info.adFormat == label));
    DebugExtension::Log(*this, fmt::format("{0}: placement = {1}, unit = {2}, country = {3}, networkName = {4}, revenue = {5}, USD", label,
                                           info.placement, info.adUnitIdentifier, country, info.networkName, info.revenue));
    if (auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>())
        analytics->SendReportRevenue(info.adFormat, info.placement, info.adUnitIdentifier, country, info.networkName, info.revenue, "USD");
}
