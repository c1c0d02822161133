/*
 * Shows or hides the no-ads offer inside the ads boost window. Init stores what the decision rests
 * on and wires the button to the shop; UpdateState then decides and, if a tutorial block is still
 * open, waits for it to complete.
 */
#include "ads/NoAds/AdsExtensionModule.h"

#include "ads/NoAds/NoAdsConfig.h"
#include "ads/NoAds/NoAdsConstants.h"
#include "ads/NoAds/NoAdsDataController.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "shop/ShopController.h"
#include "tutorial/Tutorial/HardTutorialController.h"

void AdsExtensionModule::Init(NoAdsDataController* dataController, const NoAdsConfig& config, const NoAdsConstants& constants) {
    m_DataController = dataController;
    m_Available = config.AvailableExtensionAdsBoost();
    // A view that is already set is kept; the scene is searched only without one.
    if (!m_View) m_View = engine::Engine::Get().FindObjectOfType<AdsExtensionView>(true);
    AdsExtensionView* view = m_View.Get();
    if (!view) return engine::Debug::LogError("NoAds >> no extension view in the ads boost window");
    const ShopTabs tab = constants.ShopModuleType();
    // The tab is copied into the listener, so a later click doesn't need the constants to be
    // alive.
    if (ui::Button* button = view->m_ShowOfferButton.Get())
        button->onClick.AddListener([tab] {
            if (ShopController* shop = ShopController::Instance()) shop->ShowWindowAt(tab);
            else engine::Debug::LogError("NoAds >> no shop to open at the no-ads offer");
        });
}

bool AdsExtensionModule::Owned() const { return m_DataController && m_DataController->WasBought(); }

bool AdsExtensionModule::BlockCompleted() const {
    // With no block named, or no tutorial in the scene, nothing holds the offer back.
    if (m_TutorialBlock.empty()) return true;
    const auto* tutorial = m_HardTutorialController.Get();
    return !tutorial || tutorial->IsTutorialBlockCompleted(m_TutorialBlock);
}

void AdsExtensionModule::SetShown(bool shown) {
    AdsExtensionView* view = m_View.Get();
    if (!view) return;
    if (shown) view->SetActive();
    else view->SetInactive();
}

void AdsExtensionModule::UpdateState() {
    // Drops an earlier wait, so repeated calls leave at most one subscription.
    m_BlockCompleted = {};
    if (!m_Available) {
        engine::Debug::Log("NoAds >> Does not available extension in ads boost window");
        return SetShown(false);
    }
    if (Owned()) {
        engine::Debug::Log("NoAds >> Was bought no ads offer, off extension in ads boost window");
        return SetShown(false);
    }
    if (BlockCompleted()) return SetShown(true);
    SetShown(false);
    if (auto* tutorial = m_HardTutorialController.Get()) {
        engine::Ref<AdsExtensionModule> self(this);
        m_BlockCompleted = tutorial->OnBlockCompleted.Subscribe([self](const std::string&) {
            // The event comes for any block, so the module's own is checked again here. Ownership
            // is asked anew too, since the offer may have been bought during the wait.
            if (!self || !self->BlockCompleted()) return;
            self->m_BlockCompleted = {};
            self->SetShown(!self->Owned());
        });
    }
}
