#pragma once
// The confirmation of one location's prestige: its level and income multiplier now and after,
// and the price the island's wallet must hold. The price is a requirement, not a charge.
#include <functional>
#include <optional>

#include "core/BigIntegerWrapper.h"
#include "core/Hollin/ClassInfo.h"
#include "core/TwoColors.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/LocationKeys.h"
#include "ui/Windows/Window.h"

class ResetPrestiguePopap;

class PrestigeConfirmWindow final : public Window {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

    // ---- set in the scene ----
    // The stars of the prestige level, filled up to the level.
    std::vector<engine::Ref<ui::Image>> stars_row;
    engine::Ref<ui::Text> lbl_title, lbl_info, lbl_lvl_now, lbl_lvl_next, lbl_profin_now, lbl_profin_next, lbl_price;
    // The localization key of the info text, with the location's title as its argument.
    std::string format = "PrestigeConfirm_Info";
    engine::Ref<ui::Button> button;
    engine::Ref<ui::Button> closeButton;
    TwoColors price_colors{{1, 1, 1, 1}, {0.91f, 0.2f, 0.14f, 1}};
    engine::Ref<ui::Image> priceIcon, bottonLineIcon, leftCardIcon, rightCardIcon, ivan;
    engine::Ref<ResetPrestiguePopap> popap;

    PrestigeConfirmWindow& SetLocation(const LocationKey& key);
    bool ValidatePrice() const;
    void UpdateSoftCur();
    void ListenClick();
    void SetBuyPrestige(std::function<void()> callback) { m_BuyPrestige = std::move(callback); }
    void ShowPopap();
    void SetIcon(const std::string& sprite);
    // This window is never put on the window stack, whatever is asked.
    void SetIsNotNeedAddToStack(bool) override { Window::SetIsNotNeedAddToStack(true); }

    const LocationKey& Key() const { return key; }
    const std::optional<BigIntegerWrapper>& Price() const { return price; }

protected:
    void AtInit() override;
    void AtShow() override;
    void AtClose() override;

private:
    LocationKey key;
    std::optional<BigIntegerWrapper> price;
    std::function<void()> m_BuyPrestige;
    engine::Subscription m_Click, m_Close, m_Wallet;
};

HOLLIN_CLASS(PrestigeConfirmWindow, .MonoController());
