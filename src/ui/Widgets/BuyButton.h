#pragma once
// Base of the price buttons: a tap raises OnClick; each kind shows its own look for a price
// the wallet covers or not.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class BuyButton : public engine::Component {
public:
    engine::Event<> OnClick;

    // ---- set in the scene ----
    engine::Ref<ui::Button> btn;
    engine::Ref<ui::Text> m_Price;
    engine::Ref<ui::Image> back;

    std::string PriceText() const;
    void SetPriceText(const std::string& text);
    ui::Color PriceColor() const;
    void SetPriceColor(ui::Color color);
    void SetInteractable(bool status);
    virtual void SetEnoughMoney(bool enough) = 0;

protected:
    void Start() override;
};
