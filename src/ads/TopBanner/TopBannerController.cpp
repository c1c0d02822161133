/*
 * Decides when the banner ad is on screen and keeps the safe areas in step with it. Ad events,
 * triggers and no-ads changes lead to SetBunner, which asks GetCanShow anew each time and then
 * shows, hides or destroys the banner. The config comes from the record that Load creates and
 * Initing registers; while it is missing, nothing is shown.
 */
#include "ads/TopBanner/TopBannerController.h"

#include <fmt/format.h>

#include "ads/AdsController.h"
#include "ads/NoAds/NoAdsController.h"
#include "ads/NoAds/NoAdsDataController.h"
#include "content/liveops/LiveOpsPresenter.h"
#include "core/DebugExtension.h"

using MasterFSM::Operation;
using MasterFSM::OperationStatus;

namespace BannerController {

std::unique_ptr<::Data> TopBannerController::GetSave() { return m_Data->Clone(); }

void TopBannerController::Load(std::unique_ptr<::Data> data) {
    auto* record = dynamic_cast<TopBannerData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    // The live-ops client holds the record weakly: a new one is registered again at the start.
    m_Data = std::make_shared<TopBannerData>(record ? *record : TopBannerData());
}

OperationStatus TopBannerController::Initing() {
    m_IsCanShowBanner = true;
    VexPlugins::LiveOps::LiveOpsPresenter::RegisterImpl(m_Data, true);
    VexPlugins::LiveOps::LiveOpsPresenter::UpdateRemoteInfo();
    // Set before any banner was shown, so that an owner of a no-ads product still gets one
    // DestroyBanner from SetBunner.
    m_IsWasOpen = true;
    // A repeated Initing starts from an empty list instead of adding to the old one.
    m_Subscriptions.clear();
    if (auto* interstitial = m_Interstitial.Get())
        m_Subscriptions.push_back(interstitial->IsShowInterstitial().Subscribe([this](bool shown) { SetBunner(shown); }));
    for (const Trigger& trigger : m_Triggers)
        if (trigger) m_Subscriptions.push_back(trigger([this] { SetBunner(true); }));
    if (auto* router = NoAdsController::Instance()) {
        m_Subscriptions.push_back(router->IsShowRewarded().Subscribe([this](bool shown) { SetBunner(shown); }));
        m_Subscriptions.push_back(router->ChangeNoAdsData().Subscribe([this] { SetBunner(true); }));
    }
    // A config may already be in the record, in which case no event is needed for the first try.
    if (m_Data->Config()) SetBunner(true);
    return MasterFSM::kDone;
}

void TopBannerController::OnDestroy() {
    // The handlers capture `this`, so they must not outlive the component.
    m_Subscriptions.clear();
    VexPlugins::LiveOps::LiveOpsPresenter::UnregisterImpl(m_Data);
}

void TopBannerController::UpdateState() {
    if (m_Data->Config()) SetBunner(true);
}

void TopBannerController::ToggleBannerUpdateState(bool isOn) {
    m_IsCanShowBanner = isOn;
    // True is passed even when isOn is false: GetCanShow then refuses, and SetBunner takes its
    // hiding branch.
    if (m_Data->Config()) SetBunner(true);
}

// `isActive` matters just while the banner is allowed; a refusal leads past it to the branches
// below.
void TopBannerController::SetBunner(bool isActive) {
    AdsController* ads = AdsController::Instance();
    if (GetCanShow()) {
        if (isActive) Show();
        else Hide();
        return;
    }
    const auto* noAds = NoAdsDataController::Instance();
    if (m_IsWasOpen && noAds && noAds->WasBought()) {
        // Lowered so that the destroy runs once; later calls fall through to the plain hide, until
        // Show raises the flag again.
        m_IsWasOpen = false;
        Hide();
        if (ads) ads->DestroyBanner();
        return;
    }
    if (ads && ads->IsLoadedBanner()) Hide();
}

void TopBannerController::Show() {
    DebugExtension::Log(*this, "ShowBanner");
    if (AdsController* ads = AdsController::Instance()) ads->ShowBanner();
    // Arms the one-time destroy in SetBunner again.
    m_IsWasOpen = true;
    m_IsShown = true;
    for (const auto& area : m_SafeArea)
        if (area) area->ShowBanner(true);
}

void TopBannerController::Hide() {
    DebugExtension::Log(*this, "HideBanner");
    if (AdsController* ads = AdsController::Instance()) ads->HideBanner();
    m_IsShown = false;
    for (const auto& area : m_SafeArea)
        if (area) area->ShowBanner(false);
}

// Each refusal logs its reason. The purchase, loading and playtime checks must all pass first;
// after them either a prestige or enough open shafts will do.
bool TopBannerController::GetCanShow() {
    if (!m_IsCanShowBanner) {
        DebugExtension::Log(*this, "m_IsCanShowBanner == false");
        return false;
    }
    const auto& config = m_Data->Config();
    if (!config) {
        DebugExtension::Log(*this, "m_Data.Config is null");
        return false;
    }
    // Without a counter the player counts as having no purchases.
    const int inApps = m_TotalInApps ? m_TotalInApps() : 0;
    if (config->m_AnyInAppDisableInterstitial && inApps > 0) {
        DebugExtension::Log(*this, "can't show, because TotalInApps > 0");
        return false;
    }
    // A no-ads product stops the banner whatever the purchases flag says: it can come as a
    // reward, without a store purchase to count.
    const auto* noAds = NoAdsDataController::Instance();
    if (noAds && noAds->WasBought()) {
        DebugExtension::Log(*this, "can't show, because bought noAds");
        return false;
    }
    const AdsController* ads = AdsController::Instance();
    if (!ads || !ads->IsLoadedBanner()) {
        DebugExtension::Log(*this, "can't show, because banner was not loaded");
        return false;
    }
    const auto* times = m_Times.Get();
    // Without the time service playtime is 0, which passes just when the minimum is 0 or less.
    // With a minimum of 3600, 3599 is refused and 3600 passes.
    const int playtime = times ? times->PlaytimeInSeconds() : 0;
    if (playtime < config->m_MinSecondsInGame) {
        DebugExtension::Log(*this, fmt::format("can't show, because m_TimeService.PlaytimeInSeconds - {0} < MinSecondsInGame - {1}", playtime,
                                               config->m_MinSecondsInGame));
        return false;
    }
    const auto* prestige = m_Prestige.Get();
    // A prestiged location skips the shaft threshold, and an unknown level counts as 0.
    if (prestige && prestige->FindPrestigeLevel(m_TargetLocation).value_or(0) > 0) return true;
    const auto* mines = m_Mines.Get();
    // With minMineShaft 5, the fifth open shaft is enough. Without m_Mines the answer is no, even
    // for a threshold of 0.
    if (mines && mines->GetCountOpenShaftInMine(m_TargetLocation) >= config->m_MinMineShaft) return true;
    DebugExtension::Log(*this, "can't show, because LinesData");
    return false;
}

}  // namespace BannerController
