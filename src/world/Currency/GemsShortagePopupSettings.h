#pragma once
// What the gem shortage popup shows, and the purchase it runs when the player confirms:
// the popup calls `actionBuy` with an action of its own, run once the gems have arrived.
#include <functional>
#include <string>
#include <utility>

#include "core/BigIntegerWrapper.h"

struct GemsShortagePopupSettings {
    using BuyAction = std::function<void(std::function<void()> popupAction)>;

    GemsShortagePopupSettings(BuyAction actionBuy, Utility::Datas::BigIntegerWrapper gemsShortageCount, std::string gemsName,
                              std::string gemsIcon, Utility::Datas::BigIntegerWrapper price)
        : ActionBuy(std::move(actionBuy)),
          GemsShortageCount(std::move(gemsShortageCount)),
          GemsName(std::move(gemsName)),
          GemsIcon(std::move(gemsIcon)),
          Price(std::move(price)) {}

    BuyAction ActionBuy;
    Utility::Datas::BigIntegerWrapper GemsShortageCount;
    std::string GemsName;
    std::string GemsIcon;  // sprite name
    Utility::Datas::BigIntegerWrapper Price;  // in hard currency
};
