#pragma once
// One button of the buy-shaft block: a price, the icon of its currency, and a cover that
// shows while the wallet cannot pay the price.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class BuyMineButton final : public engine::Component {
public:
    // The player pressed the button.
    engine::Event<> OnClick;

    // ---- set in the scene ----
    engine::Ref<ui::Button> button;
    engine::Ref<ui::Text> price_text;
    engine::Ref<ui::Image> currency_icon;
    // Shown while the wallet cannot pay.
    engine::Ref<engine::GameObject> not_enough_cover;

    // Binds the button's click, once.
    void Init();
    void SetPrice(const std::string& text);
    void SetIcon(const std::string& sprite);
    void SetEnoughMoney(bool enough);
    bool EnoughMoney() const { return m_EnoughMoney; }
    void SetInteractable(bool value);
    bool Interactable() const;
    // The price as shown.
    std::string PriceText() const;

private:
    bool m_Bound = false;
    bool m_EnoughMoney = true;
};
