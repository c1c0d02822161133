/*
 * Decides when the no-ads offer may open, and opens it. UpdateState works out eligibility from the
 * switch, ownership and the tutorial block and leaves the answer in m_CanShowOffer.
 * AtShowedRewardedAds reads that flag, applies the cool-down, then shows the offer at once or
 * waits for the windows to close. Init has to run first, because it supplies the switch, the
 * cool-down and the data controller that the later calls rely on.
 */
#include "ads/NoAds/NoAdsSmartOfferModule.h"

#include "ads/NoAds/NoAdsConfig.h"
#include "ads/NoAds/NoAdsDataController.h"
#include "ads/NoAds/NoAdsShopOfferModule.h"
#include "core/Timer/DateTime.h"
#include "core/Timer/TimeMaster.h"
#include "platform/engine/Log.h"
#include "shop/StorePurchasesController.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "ui/Windows/WindowController.h"

void NoAdsSmartOfferModule::Init(NoAdsDataController* dataController, const NoAdsConfig& config, const NoAdsConstants&) {
    m_DataController = dataController;
    m_Enabled = config.CanShowSmartInappOffer();
    m_CooldownSeconds = config.CooldownShowOffer();
    INoAdsSmartOfferWindow* window = m_OfferWindow.Get();
    // The fields set above already serve the eligibility checks, so a missing pop-up only skips
    // the wiring of its button.
    if (!window) return;
    auto* purchases = m_StorePurchasesController.Get();
    const IAppType product = IAppType::no_ads_basic;
    // The store's grant of the product marks it owned, whoever asked for it.
    engine::Ref<NoAdsSmartOfferModule> self(this);
    window->SetUp(
        [self, product] {
            if (auto* store = self ? self->m_StorePurchasesController.Get() : nullptr) store->Buy(product, [](services::PurchaseOutcome) {});
            else engine::Debug::LogError("NoAds >> no store: the no-ads product is not bought");
        },
        purchases ? purchases->GetPrice(product) : std::string(), m_DescriptionKey, m_HighlightKey);
}

bool NoAdsSmartOfferModule::Owned() const { return m_DataController && m_DataController->WasBought(); }

bool NoAdsSmartOfferModule::BlockCompleted() const {
    if (m_TargetTutorialBlock.empty()) return true;
    const auto* tutorial = m_HardTutorialController.Get();
    return !tutorial || tutorial->IsTutorialBlockCompleted(m_TargetTutorialBlock);
}

void NoAdsSmartOfferModule::UpdateState() {
    m_CanShowOffer = false;
    if (!m_Enabled) {
        engine::Debug::Log("NoAds >> Does not available show smart offer");
        return Deactivate();
    }
    if (Owned()) {
        engine::Debug::Log("NoAds >> offer was bought");
        return Deactivate();
    }
    // Dropped before the check, so that a call which finds the block completed leaves no earlier
    // handler waiting.
    m_BlockCompleted = {};
    if (BlockCompleted()) {
        m_CanShowOffer = true;
        return;
    }
    if (auto* tutorial = m_HardTutorialController.Get()) {
        engine::Ref<NoAdsSmartOfferModule> self(this);
        m_BlockCompleted = tutorial->OnBlockCompleted.Subscribe([self](const std::string&) {
            // The event can report another block, so the target is checked again. Ownership is
            // read again below because the product may have been bought during the wait.
            if (!self || !self->BlockCompleted()) return;
            self->m_BlockCompleted = {};
            self->m_CanShowOffer = !self->Owned();
        });
    }
}

void NoAdsSmartOfferModule::Deactivate() {
    m_BlockCompleted = {};
    m_AllWindowsClosed = {};
    m_CanShowOffer = false;
    if (INoAdsSmartOfferWindow* window = m_OfferWindow.Get(); window && window->IsOfferOpen()) window->CloseOffer();
}

void NoAdsSmartOfferModule::AtShowedRewardedAds() {
    if (!m_CanShowOffer || !m_DataController) return;
    const DateTime now = Utils::Timer::TimeMaster::Now();
    // Strictly later than the last show plus the cool-down; no earlier show: at once.
    if (m_DataController->IsShowedOffer() && !(now > m_DataController->LastShowOffer() + SecondsToSpan(m_CooldownSeconds))) return;
    // The cool-down starts here, before the offer is on screen, so an offer cancelled while it
    // waits has still used its turn. With 600 seconds and a show at 12:00:00, 12:10:00 is refused
    // and 12:10:01 passes.
    m_DataController->SetLastShowOffer(now);
    WindowController* windows = WindowController::Instance();
    if (!windows || !windows->HasActiveWindow()) return Show();
    engine::Ref<NoAdsSmartOfferModule> self(this);
    m_AllWindowsClosed = windows->OnAllWindowsClosed.Subscribe([self] {
        if (!self) return;
        // Makes the wait one-shot: the next closing of all windows does not open the offer again.
        self->m_AllWindowsClosed = {};
        // Bought or switched off while it waited: nothing to offer.
        if (self->m_CanShowOffer) self->Show();
    });
}

void NoAdsSmartOfferModule::Show() {
    if (m_ShowOffer) return m_ShowOffer();
    if (INoAdsSmartOfferWindow* window = m_OfferWindow.Get()) return window->ShowOffer();
    if (auto* offer = m_NoAdsShopOfferModule.Get()) return offer->Show();
    engine::Debug::LogError("NoAds >> no no-ads offer to show");
}
