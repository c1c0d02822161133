#pragma once
// The full description of a store offer: its head and background, the main block, an
// optional super-manager block, as many sub-blocks as it has slots, an optional rewards block
// and bottom text, and the buy panel with the price, a crossed-out old price and a shield.
// Everything comes from the settings the caller fills it with just before showing it.
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/ui/Button.h"
#include "screens/Offers/OfferBlocks.h"
#include "shop/Offers/OverviewWindowSettings.h"
#include "ui/Windows/Window.h"

class OverviewInappWindow final : public Window {
public:
    BackPartWindow m_BackWindow;
    engine::Ref<ManagerMainDescription> m_MainManagerMainDescription;
    engine::Ref<MainDescription> m_MainDescription;
    std::vector<engine::Ref<MainDescription>> m_SubMainDescription;
    engine::Ref<RewardDescription> m_RewardDescription;
    engine::Ref<BottomDescription> m_BottomDescription;
    engine::Ref<ui::Button> m_BuyButton;
    engine::Ref<ui::Image> m_BottomPanel;
    engine::Ref<ui::Text> m_PriceText;
    engine::Ref<ui::Text> m_OldPriceText;
    engine::Ref<engine::GameObject> m_BuyBottomShield;
    engine::Ref<ui::Text> m_BuyBottomTextShield;
    engine::Ref<ui::Button> m_CloseButton;

    void SetSettings(OverviewSettingsPtr settings);
    // Never kept on the window stack: another window over it closes it for good.
    void SetIsNotNeedAddToStack(bool) override { Window::SetIsNotNeedAddToStack(true); }
    const OverviewSettingsPtr& Settings() const { return m_Settings; }

protected:
    void AtInit() override;
    void AtShow() override { GetGameObject()->SetActive(true); }
    void AtClose() override { GetGameObject()->SetActive(false); }

private:
    OverviewSettingsPtr m_Settings;
};

HOLLIN_CLASS(OverviewInappWindow, .MonoController());
