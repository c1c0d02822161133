#pragma once
// What an offer's full and compact windows share: its head and background, the buy panel (the
// price, a crossed-out old price and a shield, each shown only when the offer has one) and the
// corner cross, all from the settings the caller fills the window with before showing it.
#include <functional>

#include "platform/ui/Button.h"
#include "screens/Offers/OfferBlocks.h"
#include "shop/Offers/OverviewWindowSettings.h"
#include "ui/Windows/Window.h"

class OfferOverviewWindow : public Window {
public:
    BackPartWindow m_BackWindow;
    engine::Ref<ui::Button> m_BuyButton;
    engine::Ref<ui::Text> m_PriceText;
    engine::Ref<ui::Text> m_OldPriceText;
    engine::Ref<engine::GameObject> m_BuyBottomShield;
    engine::Ref<ui::Text> m_BuyBottomTextShield;
    engine::Ref<ui::Button> m_CloseButton;

    const OverviewSettingsPtr& Settings() const { return m_Settings; }

protected:
    // The cross closes the window.
    void AtInit() override;
    // Keeps `settings`; false, logged under the window's `name`, when there are none.
    bool KeepSettings(OverviewSettingsPtr settings, const char* name);
    // The kept offer's head, price and buy extras; the buy button runs `buy`.
    void ShowBuyPanel(std::function<void()> buy);

    OverviewSettingsPtr m_Settings;
};
