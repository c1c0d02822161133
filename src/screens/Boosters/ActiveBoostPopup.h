#pragma once
// The popup after a booster was bought in the shop: the booster card with its animation and
// a continue button that uses the booster.
#include "core/Hollin/ClassInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Boosters/IBoosterScreens.h"
#include "screens/Boosters/ActivateBoosterTween.h"
#include "ui/Windows/Window.h"

class OfferBannerExtension;

namespace Core::Booster {

class ActiveBoostPopup final : public Window, public IActiveBoostPopup {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Button> m_ContinueButton;
    engine::Ref<ui::Image> m_IconImage;
    engine::Ref<ui::Image> m_IconImageFly;
    engine::Ref<ui::Text> m_AmountText;
    engine::Ref<ActivateBoosterTween> m_ActivateBoosterTween;
    // The strip of the x2-for-everything offer, shown while it is on sale.
    engine::Ref<OfferBannerExtension> m_OfferBanner;

    engine::Event<BoosterDescriptionPtr>& OnGetBooster() override { return m_OnGetBooster; }
    // Keeps the booster and plays its card from the middle of the screen; the shop then shows
    // the popup.
    void SetBooster(const BoosterDescriptionPtr& desc);
    // The animation only.
    void ActivateBooster(const BoosterDescriptionPtr& desc, engine::Vector3 startPos);
    const BoosterDescriptionPtr& Booster() const { return m_BoosterDescription; }

protected:
    void AtInit() override;
    void AtShow() override;

private:
    void OnClickContinue();

    engine::Event<BoosterDescriptionPtr> m_OnGetBooster;
    BoosterDescriptionPtr m_BoosterDescription;
};

HOLLIN_CLASS(ActiveBoostPopup, .MonoController().Implements<IActiveBoostPopup>());

}  // namespace Core::Booster

