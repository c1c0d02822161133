#pragma once
// The game's one gateway to the ad mediation SDK. It starts the SDK in the start scene, keeps
// a rewarded video and an interstitial loaded, shows them when asked, mutes the game while a
// full-screen ad is up, reports ad revenue and tells the game through its static events when
// an ad takes the screen and gives it back. It decides nothing about when ads appear.
//
// Every request hears of its end exactly once: a rewarded video's callback gets true when the
// reward was earned and false when no video was loaded, the video failed or was closed early.
// A reward the SDK reports twice is given once. The SDK's callbacks are taken on the main
// thread's frame, whichever thread they arrive on.
#include <array>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/services/IAdsMediation.h"

class AdsController final : public engine::Component, public MasterFSM::IControlEntity {
public:
    using Callback = std::function<void(bool)>;
    static constexpr const char* TAG = "_SOMEERROR";
    static constexpr const char* m_UserId = "SupportMailController_userId";
    // Seconds before a unit that failed to load is asked again.
    static constexpr float kRetryLoadSeconds = 3;

    static AdsController* Instance();

    // ---- the static events, raised on the main thread ----
    static engine::Event<bool>& OnRewardedAdAvailableChange();
    static engine::Event<>& OnRewardedAdShown();
    static engine::Event<>& OnRewardedInterstitialAdShown();
    static engine::Event<>& OnInterstitialAdShown();
    static engine::Event<>& OnSomeAdCatchScreen();
    static engine::Event<>& OnSomeAdReturnScreen();
    // An interstitial that was asked to show could not be displayed.
    static engine::Event<>& OnInterstitialAdFailed();

    // ---- static entry points on the instance; without one a rewarded request hears false ----
    static void ShowInterstitial(Callback callbackAction = nullptr);
    static void ShowInterstitialInstance(Callback callbackAction = nullptr) { ShowInterstitial(std::move(callbackAction)); }
    static void ShowRewardedVideo(Callback callbackFunc = nullptr, const std::string& placement = "");
    static bool IsInterAdReady();
    static bool IsRewardReady();

    void ShowRewardedInstance(Callback callbackFunc = nullptr, const std::string& placement = "");
    bool IsRewardedAdReady() const;
    bool IsInterstitialAdReady() const;
    bool IsLoadedBanner() const { return m_IsLoadedBanner; }
    bool IsAdSdkInitialized() const { return m_IsAdSdkInitialized; }
    bool AppTrackingStatus() const { return m_AppTrackingStatus; }
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    // The banner's height in pixels on a screen this many pixels wide; 0 without an SDK.
    float AdaptiveBannerHeight(int screenWidth) const { return m_Sdk ? m_Sdk->AdaptiveBannerHeight(screenWidth) : 0.0f; }
    void LoadInterstitial();
    void LoadRewardedAd();

    // The SDK to use in place of the one the container offers (tests).
    void SetSdk(services::IAdsMediation* sdk) { m_Sdk = sdk; }
    // Starts the SDK once; later calls do nothing.
    void Init();

    MasterFSM::OperationStatus Initing() override;

protected:
    void Update() override;

private:
    void InnerShowInterstitial(Callback callback);
    void InnerShowRewardedVideo(Callback callback, const std::string& placement);
    void OnSdkInitialized();
    // Runs an SDK callback on the main thread's next Update.
    void Post(std::function<void()> call);
    void ListenLoaded(services::AdUnit unit);
    void ListenLoadFailed(services::AdUnit unit, const std::string& error);
    void ListenDisplayFailed(services::AdUnit unit, const std::string& error);
    void ListenHidden(services::AdUnit unit);
    void ListenRewardReceived();
    void ListenRevenuePaid(services::AdUnit unit, const services::AdInfo& info, const std::string& label);
    void SendRevenuePaidEvent(const std::string& label, const services::AdInfo& info);
    // The rewarded request's end: its callback hears `rewarded` once, then it is gone.
    void FinishRewarded(bool rewarded);
    void Mute();
    void RestoreVolume();
    engine::Routine RetryLoad(services::AdUnit unit);

    services::IAdsMediation* m_Sdk = nullptr;
    bool m_AppTrackingStatus = false;
    bool isInited = false;
    bool m_IsAdSdkInitialized = false;
    bool m_IsLoadedBanner = false;
    float volume = 1;
    bool m_Muted = false;
    Callback inter_callback;
    Callback rewarded_callback;
    bool m_RewardedShowing = false;
    std::array<bool, 3> m_RetryWaiting{};
    std::mutex m_PostedMutex;
    std::vector<std::function<void()>> m_Posted;
};

HOLLIN_CLASS(AdsController, .MonoController()
                                .InContext<Hollin::GlobalContext>()
                                .Implements<MasterFSM::IControlEntity>()
                                .Stage("StartScenePhase1", 300)
                                .IgnoreOtherStages());
