/*
 * Carries one booster from purchase to use: SetBooster stores it and starts the card's animation,
 * and a tap on continue closes the popup and raises OnGetBooster with the stored description.
 */
#include "screens/Boosters/ActiveBoostPopup.h"

#include "screens/Boosters/BoosterSprites.h"
#include "screens/Boosters/BoostersWindow.h"
#include "screens/Offers/OfferBannerExtension.h"
#include "shop/ShopController.h"

namespace Core::Booster {

void ActiveBoostPopup::AtInit() {
    if (!m_ContinueButton) return;
    engine::Ref<ActiveBoostPopup> self(this);
    m_ContinueButton->onClick.AddListener([self] {
        if (self) self->OnClickContinue();
    });
}

void ActiveBoostPopup::AtShow() {
    if (OfferBannerExtension* banner = m_OfferBanner.Get()) {
        const ShopController* shop = ShopController::Instance();
        banner->SetCoinActive(false);
        // The strip needs its own settings, an existing shop and an unset x2 flag; if one fails,
        // it is hidden.
        banner->GetGameObject()->SetActive(banner->HasSettings() && shop && !shop->x2AllFlag());
    }
    GetGameObject()->SetActive(true);
}

void ActiveBoostPopup::SetBooster(const BoosterDescriptionPtr& desc) {
    m_BoosterDescription = desc;
    ActivateBooster(desc, {0, 0, 0});
}

// Does not store the booster, so continue still reports the one last given to SetBooster.
void ActiveBoostPopup::ActivateBooster(const BoosterDescriptionPtr& desc, engine::Vector3 startPos) {
    if (!desc) return;
    // A booster that is not a boost takes the shared cash picture. Card and flying image get the
    // same one, so they match when they swap.
    const std::string picture = desc->config->IsBoost() ? desc->config->icon : BoosterSprites::InstantCashCurrency();
    if (m_IconImage) m_IconImage->sprite = picture;
    if (m_IconImageFly) m_IconImageFly->sprite = picture;
    if (m_AmountText) m_AmountText->SetText(BoostersWindow::ActivationText(*desc));
    if (m_ActivateBoosterTween) m_ActivateBoosterTween->PlayShowTween(startPos);
}

void ActiveBoostPopup::OnClickContinue() {
    Close();
    m_OnGetBooster.Invoke(m_BoosterDescription);
}

}  // namespace Core::Booster
