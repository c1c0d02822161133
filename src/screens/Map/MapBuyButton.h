#pragma once
// The popup's buy button: the price on a coin of the paying island, red while the wallet is short.
#include "core/TwoColors.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/LocationKeys.h"

namespace Windows::Map {

class MapBuyButton final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Button> m_Button;
    engine::Ref<ui::Image> coin_img;
    engine::Ref<ui::Image> lock_img;  // not used
    engine::Ref<ui::Text> m_MoneyLbl;
    TwoColors text_colors{{1, 1, 1, 1}, {0.9137f, 0.2f, 0.1373f, 1}};

    void SetPriceText(const std::string& text) {
        if (m_MoneyLbl) m_MoneyLbl->SetText(text);
    }
    void SetEnoughMoney(bool enough) {
        if (m_MoneyLbl) m_MoneyLbl->color = text_colors.GetColor(enough);
    }
    void SetCoinSprite(const LocationKey& key);
};

}  // namespace Windows::Map
