#pragma once
// When the game interrupts play with an interstitial ad, and the small gift around each one:
// a pop-up announces the video with a booster, the ad plays after a five-second countdown (or
// a tap), and once it is over the pop-up hands out the booster, activated at once. Two
// cool-downs keep interstitials away: "rewards" after every rewarded video and "interstitial"
// after every collected booster. The top banner hears when an interstitial starts and ends.
//
// An interstitial that ends any other way than by collecting its booster (the pop-up closed,
// the ad failed to display, no ad was there to show) ends the show all the same, so the next
// one can come once the policy allows.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/Interstitial/IInterstitialWindow.h"
#include "ads/Interstitial/InterstitialConfig.h"
#include "ads/Interstitial/InterstitialData.h"
#include "ads/NoAds/NoAdsSmartOfferModule.h"
#include "ads/TimeService/TimeService.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"
#include "production/LocationKeys.h"

class InterstitialController final : public engine::Component, public MasterFSM::IControlEntity, public IDataController, public IGameFocusListener, public Hollin::Injectable {
public:
    static constexpr const char* Rewards = "rewards";
    static constexpr const char* Interstitial = "interstitial";
    static constexpr const char* m_Source = "inter";
    // Seconds without a touch and without an open window after which the policy is asked.
    static constexpr double kInactionSeconds = 3;
    static constexpr LocationKey m_TargetLocation{Island::Island1, Location::Location1};

    // Subscribes its argument to something that should ask the policy (a window that opened
    // or closed, a swipe) and hands back the subscription.
    using Trigger = std::function<engine::Subscription(std::function<void()>)>;

    // ---- set in the scene ----
    IInterstitialWindow* m_Window = nullptr;
    // Booster ids: the one of the very first interstitial, and the rotation of all later ones.
    int m_FirstBoosterConfig = 0;
    std::vector<int> m_BoosterConfigs;
    std::vector<Trigger> m_Triggers;
    // The player's number of store purchases; none counts as 0.
    std::function<int()> m_TotalInApps;

    // (false) an interstitial is starting; (true) the interstitial part is over.
    engine::Event<bool>& IsShowInterstitial() { return m_IsShowInterstitial; }

    void TryShowInterstitial();
    bool GetCanShow();
    bool IsEnabled() const { return m_Data.m_IsEnabled; }
    void SetIsEnabled(bool value) { m_Data.m_IsEnabled = value; }
    int ShowCount() const { return m_Data.m_ShowCount; }
    const InterstitialData& Data() const { return m_Data; }
    // An interstitial was started and has not ended yet.
    bool IsInterstitialShow() const { return m_IsInterstitialShow; }
    // The booster the pop-up offers now; 0 before the first.
    int OfferedBooster() const { return m_BoosterConfig; }
    // Developer aid: the paid-out step of an interstitial.
    void TestActivateBooster() { OnShowInterstitial(true); }
    // In place of the provider's (tests).
    void SetConfig(std::shared_ptr<const InterstitialConfig> config) { m_InterstitialConfig = std::move(config); }

    void OnFocus(bool isFocused) override;

    int LoadOrder() const override { return 1000; }
    std::unique_ptr<::Data> GetSave() override { return m_Data.Clone(); }
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "InterstitialController"; }
    std::string RecordTypeName() const override { return InterstitialData().RecordTypeName(); }

    MasterFSM::OperationStatus Initing() override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ShowInterstitial();
    void OnShowInterstitial(bool shown);
    void SetRewardModeInterstitial();
    void OnRewardInterstitial();
    void GetRewardInterstitial();
    void OnRewardedAdShown();
    void OnInterstitialFailed();
    void OnWindowClosed();
    // The show is over without its booster; after an ad that played the cool-down restarts.
    void EndWithoutReward();
    void RestartCooldown(const char* id, int seconds);

    InterstitialData m_Data;
    std::shared_ptr<const InterstitialConfig> m_InterstitialConfig;
    int m_BoosterConfig = 0;
    bool m_IsInterstitialShow = false;
    bool m_AdPlayed = false;
    bool m_CollectOnClose = false;
    bool m_Started = false;
    double m_Inaction = 0;
    engine::Event<bool> m_IsShowInterstitial;
    std::vector<engine::Subscription> m_Subscriptions;
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_ConfigsProvider{this};
    // Each may be missing from a scene: no play time counts none, no first mine counts no
    // shafts and no prestige, and without the pop-up or the no-ads offer nothing is offered.
    Hollin::InjectOptional<Core::Ads::TimeService::TimeService> m_Times{this};
    Hollin::InjectOptional<IMinesState> m_Mines{this};
    Hollin::InjectOptional<IPrestigeController> m_Prestige{this};
    Hollin::InjectOptional<IInterstitialWindow> m_PopUp{this};
    Hollin::InjectOptional<NoAdsSmartOfferModule> m_NoAdsOffer{this};
};

HOLLIN_CLASS(InterstitialController, .MonoController()
                                         .Implements<MasterFSM::IControlEntity, IDataController, IGameFocusListener>()
                                         .Stage("GameSceneEndPhase", 5020));
