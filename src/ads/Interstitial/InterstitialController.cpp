/*
 * Decides when an interstitial may be offered and carries it from the pop-up to the booster.
 * Triggers and idle time lead to TryShowInterstitial, which asks GetCanShow and opens the window;
 * the window's action runs ShowInterstitial, and events from AdsController then switch the window
 * to its collect button or end the show. m_IsInterstitialShow spans that path and blocks a second
 * offer, while the time service holds the two cool-downs. Initing has to run first, as Update does
 * nothing before it.
 */
#include "ads/Interstitial/InterstitialController.h"

#include <fmt/format.h>

#include "ads/AdsController.h"
#include "ads/NoAds/NoAdsDataController.h"
#include "ads/NoAds/NoAdsSmartOfferModule.h"
#include "ads/TimeService/TimeService.h"
#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "core/Timer/DateTime.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "platform/engine/Time.h"
#include "platform/services/IAnalyticEvents.h"
#include "platform/ui/EventSystem.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"
#include "progression/Boosters/BoosterController.h"
#include "ui/Windows/WindowController.h"

using Core::Ads::TimeService::TimeService;
using Core::Ads::TimeService::TimeType;
using MasterFSM::Operation;
using MasterFSM::OperationStatus;

namespace {
// One pressed pointer is enough, so a finger held still also keeps the idle count at zero.
bool AnyFingerDown() {
    for (const auto& [id, pointer] : ui::EventSystem::Current().Pointers())
        if (pointer.pressed) return true;
    return false;
}
}  // namespace

void InterstitialController::Load(std::unique_ptr<::Data> data) {
    // The cast of a null record gives null too, so a missing save takes the defaults silently and
    // only a record of another type is logged.
    auto* record = dynamic_cast<InterstitialData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    m_Data = record ? *record : InterstitialData();
}

OperationStatus InterstitialController::Initing() {
    // A config from SetConfig and a window set in the scene win over what the container offers.
    if (!m_InterstitialConfig)
        if (auto* provider = m_ConfigsProvider.Get()) {
            auto result = provider->TryGetConfig<InterstitialConfig>();
            if (result.Success) m_InterstitialConfig = result.Value;
        }
    if (!m_Window) m_Window = m_PopUp.Get();
    // Emptied first so that a second run doesn't stack its subscriptions on those of the first.
    m_Subscriptions.clear();
    if (m_Window) {
        m_Window->SetAction([this] { ShowInterstitial(); });
        m_Subscriptions.push_back(m_Window->OnWindowClosed().Subscribe([this] { OnWindowClosed(); }));
    } else {
        DebugExtension::LogError(*this, "no interstitial pop-up: interstitials are not offered");
    }
    for (const Trigger& trigger : m_Triggers)
        if (trigger) m_Subscriptions.push_back(trigger([this] { TryShowInterstitial(); }));
    m_Subscriptions.push_back(AdsController::OnRewardedAdShown().Subscribe([this] { OnRewardedAdShown(); }));
    m_Subscriptions.push_back(AdsController::OnRewardedInterstitialAdShown().Subscribe([this] { SetRewardModeInterstitial(); }));
    m_Subscriptions.push_back(AdsController::OnInterstitialAdFailed().Subscribe([this] { OnInterstitialFailed(); }));
    m_Started = true;
    m_Inaction = 0;
    return MasterFSM::kDone;
}

void InterstitialController::OnDestroy() { m_Subscriptions.clear(); }

void InterstitialController::Update() {
    if (!m_Started) return;
    const auto* windows = WindowController::Instance();
    if ((m_Window && m_Window->IsWindowActive()) || (windows && windows->HasActiveWindow()) || AnyFingerDown()) {
        m_Inaction = 0;
        return;
    }
    m_Inaction += engine::Time::DeltaTime();
    // The count restarts whether or not the policy agrees, so a player who stays idle has it asked
    // again after each further three seconds, not on every frame.
    if (m_Inaction > kInactionSeconds) {
        DebugExtension::Log(*this, "Show because inaction");
        m_Inaction = 0;
        TryShowInterstitial();
    }
}

// ---------------------------------------------------------------- the policy

void InterstitialController::TryShowInterstitial() {
    if (!m_Data.m_IsEnabled) {
        DebugExtension::Log(*this, "Interstitial disabled");
        return;
    }
    const bool canShow = GetCanShow();
    DebugExtension::Log(*this, fmt::format("<color=blue>InterstitialController: </color>Try Show {0}", canShow));
    if (!canShow || !m_Window) return;
    int id = m_FirstBoosterConfig;
    // Until an ad has been reported as shown, each offer carries the first booster. After that the
    // rotation moves on with each pop-up, collected or not: with three entries and index 2 the
    // third is offered and the index goes from 3 back to 0. A saved index outside the list, as
    // after the list got shorter, starts again at 0, and an empty list keeps the first booster.
    if (m_Data.m_IsFirstInterstitialShowed) {
        if (m_Data.m_RewardIndex < 0 || static_cast<std::size_t>(m_Data.m_RewardIndex) >= m_BoosterConfigs.size()) m_Data.m_RewardIndex = 0;
        if (!m_BoosterConfigs.empty()) {
            id = m_BoosterConfigs[static_cast<std::size_t>(m_Data.m_RewardIndex)];
            m_Data.m_RewardIndex += 1;
            if (static_cast<std::size_t>(m_Data.m_RewardIndex) >= m_BoosterConfigs.size()) m_Data.m_RewardIndex = 0;
        }
    }
    // Kept for GetRewardInterstitial, which must give the same booster the pop-up announced.
    m_BoosterConfig = id;
    m_Window->SetAction([this] { ShowInterstitial(); });
    const auto* boosters = BoosterController::Instance();
    const auto description = boosters ? boosters->GetDescription(id) : nullptr;
    if (description && description->config) m_Window->SetReward(*description->config);
    else DebugExtension::LogError(*this, fmt::format("no booster {0} for the interstitial's gift", id));
    m_Window->ShowWindow();
}

// Every condition has to hold, and the first that fails ends the check. Without a config the
// answer is no.
bool InterstitialController::GetCanShow() {
    if (m_IsInterstitialShow) return false;
    if (!m_InterstitialConfig) {
        DebugExtension::Log(*this, "m_InterstitialConfig is null");
        return false;
    }
    const InterstitialConfig& config = *m_InterstitialConfig;
    const int inApps = m_TotalInApps ? m_TotalInApps() : 0;
    const auto* noAds = NoAdsDataController::Instance();
    if ((config.m_AnyInAppDisableInterstitial && inApps > 0) || (noAds && noAds->WasBought())) {
        DebugExtension::Log(*this, "can't show, because inApps");
        return false;
    }
    if (!AdsController::IsInterAdReady()) return false;
    TimeService* times = m_Times.Get();
    // Without a time service the play time counts as 0, so only a minimum of 0 or less lets the
    // interstitial through; the cool-down checks below are then skipped.
    const int playtime = times ? times->PlaytimeInSeconds() : 0;
    if (playtime < config.m_MinSecondsInGame) {
        DebugExtension::Log(*this, "can't show, because m_TimeService.PlaytimeInSeconds < 7200");
        return false;
    }
    const auto* prestige = m_Prestige.Get();
    const auto* mines = m_Mines.Get();
    const int prestigeLevel = prestige ? prestige->FindPrestigeLevel(m_TargetLocation).value_or(0) : 0;
    const int shafts = mines ? mines->GetCountOpenShaftInMine(m_TargetLocation) : 0;
    // The shaft minimum counts only before the first prestige. With a minimum of 5, a player at
    // prestige 0 with 4 open shafts is refused, while one at prestige 1 passes with any number.
    if (prestigeLevel == 0 && shafts < config.m_MinMineShaft) {
        DebugExtension::Log(*this, "can't show, because LinesData");
        return false;
    }
    if (times && !times->CheckPossibilityShowing(Rewards)) {
        DebugExtension::Log(*this, "can't show, because rewards");
        return false;
    }
    if (times && !times->CheckPossibilityShowing(Interstitial)) {
        DebugExtension::Log(*this, "can't show, because interstitial");
        return false;
    }
    if ((times ? times->SessionPlaytime() : 0) < config.m_SecondsAfterStartSession) {
        DebugExtension::Log(*this, "can't show, because m_TimeService.SessionPlaytime)");
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- one interstitial

void InterstitialController::ShowInterstitial() {
    // Both the countdown's end and the start button run this, so the second call must do nothing.
    if (m_IsInterstitialShow) return;
    // Nothing to show: the show never starts, so nothing is left waiting for its end.
    if (!AdsController::IsInterAdReady()) {
        DebugExtension::Log(*this, "no interstitial is loaded: the pop-up waits");
        return;
    }
    // Set before the ad is requested, because the handlers for a shown or failed ad ignore events
    // while no show is under way.
    m_IsInterstitialShow = true;
    m_AdPlayed = false;
    m_CollectOnClose = false;
    m_IsShowInterstitial.Invoke(false);
    AdsController::ShowInterstitial([this](bool shown) { OnShowInterstitial(shown); });
}

void InterstitialController::SetRewardModeInterstitial() {
    if (!m_IsInterstitialShow) return;
    // Lets EndWithoutReward tell an ad that reached the screen from one that never did.
    m_AdPlayed = true;
    m_IsShowInterstitial.Invoke(true);
    if (m_Window) m_Window->SetRewardMode([this] { OnRewardInterstitial(); });
}

void InterstitialController::OnShowInterstitial(bool shown) {
    m_IsShowInterstitial.Invoke(true);
    // A false result changes no record and leaves the show's flags alone; the failure event ends
    // the show through OnInterstitialFailed.
    if (!shown) return;
    // From the next pop-up on, the booster comes from the rotation.
    m_Data.m_IsFirstInterstitialShowed = true;
    m_Data.m_ShowCount += 1;
    if (auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>())
        analytics->LogEvent("View_ads", {{"Type", m_Source}}, services::AnalyticType::ProductAnalytics);
    else DebugExtension::LogError(*this, "m_AnalyticEvents is null");
    // The no-ads offer may follow an interstitial.
    if (auto* offer = m_NoAdsOffer.Get()) offer->AtShowedRewardedAds();
    else DebugExtension::LogError(*this, "m_NoAdsController is null");
}

void InterstitialController::OnRewardInterstitial() {
    m_IsShowInterstitial.Invoke(true);
    // Has to be set before the window closes, since OnWindowClosed knows a collected gift from a
    // dismissed pop-up by this flag alone.
    m_CollectOnClose = true;
    if (m_Window) m_Window->CloseWindow();
    else GetRewardInterstitial();
}

void InterstitialController::OnWindowClosed() {
    if (m_CollectOnClose) {
        // Cleared before the gift is given, so one tap on the collect button pays once even if the
        // close is raised again.
        m_CollectOnClose = false;
        GetRewardInterstitial();
        return;
    }
    // Closed any other way once its ad started: the player passed on the gift, and the show
    // stays under way, so no further interstitial is offered in this run.
}

void InterstitialController::GetRewardInterstitial() {
    // The cool-down counts from the moment of collecting, not from the start of the ad.
    if (m_InterstitialConfig) RestartCooldown(Interstitial, m_InterstitialConfig->m_SecondsAfterShowInterstitial);
    m_IsInterstitialShow = false;
    m_AdPlayed = false;
    m_IsShowInterstitial.Invoke(true);
    if (auto* boosters = BoosterController::Instance()) {
        // One booster is added before it is activated, so the activation has one to use.
        boosters->AddBoost(m_BoosterConfig, 1, true);
        boosters->ActivateBooster(m_BoosterConfig);
    } else {
        DebugExtension::LogError(*this, "no booster controller: the interstitial's booster is not given");
    }
}

void InterstitialController::OnInterstitialFailed() {
    if (!m_IsInterstitialShow) return;
    DebugExtension::Log(*this, "the interstitial failed to display: the show ends");
    // The show ends before the window closes, so whatever reacts to the close already finds no
    // show under way.
    EndWithoutReward();
    if (m_Window && m_Window->IsWindowActive()) m_Window->CloseWindow();
}

void InterstitialController::EndWithoutReward() {
    // Read before the flag is cleared below. An ad that never played costs no cool-down.
    if (m_AdPlayed && m_InterstitialConfig) RestartCooldown(Interstitial, m_InterstitialConfig->m_SecondsAfterShowInterstitial);
    m_IsInterstitialShow = false;
    m_AdPlayed = false;
    m_IsShowInterstitial.Invoke(true);
}

// A rewarded video pushes interstitials back by its own cool-down, separate from the one for
// collected boosters.
void InterstitialController::OnRewardedAdShown() {
    m_IsShowInterstitial.Invoke(true);
    if (m_InterstitialConfig) RestartCooldown(Rewards, m_InterstitialConfig->m_SecondsAfterShowReward);
}

void InterstitialController::RestartCooldown(const char* id, int seconds) {
    if (TimeService* times = m_Times.Get()) times->EditOrCreateTime(TimeType::InterstitialTime, id, seconds);
}

void InterstitialController::OnFocus(bool isFocused) {
    // Only the return to the game matters, as the clock may have been changed while the player was
    // away.
    if (!isFocused || !m_InterstitialConfig) return;
    TimeService* times = m_Times.Get();
    if (!times) return;
    // Read once, so both timers are held against the same moment. If a timer started at 12:00 and
    // the clock now says 11:00, its start lies an hour ahead and it is restarted; a start equal to
    // now is left alone.
    const DateTime now = DeviceClock::Now();
    // A start that lies ahead means the device clock went back: the cool-down runs in full again.
    if (const RefTimer* timer = times->GetTime(Interstitial); timer && timer->StartTime() > now)
        RestartCooldown(Interstitial, m_InterstitialConfig->m_SecondsAfterShowInterstitial);
    if (const RefTimer* timer = times->GetTime(Rewards); timer && timer->StartTime() > now)
        RestartCooldown(Rewards, m_InterstitialConfig->m_SecondsAfterShowReward);
}
