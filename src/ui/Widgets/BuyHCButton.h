#pragma once
// A button priced in gems: the label shows the price as a plain number.
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class BuyHCButton final : public engine::Component {
public:
    ENGINE_CLONEABLE(BuyHCButton)

    // ---- set in the scene ----
    engine::Ref<ui::Text> price_label;
    engine::Ref<ui::Button> button;

    void Init(float hc_price);
    float Price() const { return price; }

protected:
    void OnCloned(const engine::CloneMap& map) override {
        map.Remap(price_label);
        map.Remap(button);
    }

private:
    float price = 0;
};
