#pragma once
// Offered when a hard-currency payment falls short: the missing amount and the one pack
// that covers it, bought through the store. Offline it shows a spinner and looks for the
// connection again every second.
#include "core/BigIntegerWrapper.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/BigHCIappConfig.h"
#include "ui/Windows/Window.h"

class BuyDollarsWindow final : public Window {
public:
    // ---- set in the scene ----
    std::shared_ptr<const BigHCIappConfig> big_config;
    engine::Ref<ui::Text> not_enough_lbl;
    engine::Ref<ui::Text> to_buy_lbl;
    engine::Ref<ui::Text> price_lbl;
    engine::Ref<ui::Button> m_BuyButton;
    engine::Ref<ui::Image> m_LoadIcon;
    engine::Ref<ui::Button> m_BuyNoInternetButton;
    engine::Ref<ui::Button> m_CloseButton;

    // Looks the window up, fills it and shows it; false when there is none.
    static bool Show(const Utility::Datas::BigIntegerWrapper& notEnough);
    BuyDollarsWindow& SetValues(const Utility::Datas::BigIntegerWrapper& notEnough);
    const HCIappConfig* Offered() const { return m_Config; }
    bool Online() const { return m_Online; }

protected:
    void AtInit() override;
    void Update() override;

private:
    void ValidateInternet();
    void Buy();

    const HCIappConfig* m_Config = nullptr;
    Utility::Datas::BigIntegerWrapper m_NotEnough;
    bool m_Online = true;
    // Seconds of the spinner's turn; the connection is looked at again when one ends.
    float m_Turn = 0;
};

HOLLIN_CLASS(BuyDollarsWindow, .MonoController());
