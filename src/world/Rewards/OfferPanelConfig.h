#pragma once
// One purchasable panel of a composite offer (the weekend's, the elemental one) and whether
// its product has been granted.
#include <nlohmann/json.hpp>

#include "world/Rewards/IAppType.h"

struct OfferPanelConfig {
    IAppType AppType = IAppType::None;
    bool IsBuy = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OfferPanelConfig, AppType, IsBuy)
