#pragma once
// The crossed-out price on a pack's card: what the pack would cost without its discount, made
// from the store's price of the card's product each time the card shows. Without a store
// price there is nothing to cross out, and the label stays empty.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "world/Rewards/IAppType.h"

class ShopPackAddedPrice final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Text> price;
    // The stroke over the text, shown only with a price under it.
    engine::Ref<engine::GameObject> m_Strike;
    IAppType iappType = IAppType::None;
    // Per cent taken off the crossed-out price to make the store's.
    float m_IncreaseAmount = 60;
    // In place of the scene's store (tests).
    std::function<std::string(IAppType)> m_PriceText;

    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
};
