#pragma once
// The location assets of one island, in the island's order, with the island's currency sprites.
#include <memory>
#include <string>
#include <vector>

#include "production/LocationConfig.h"
#include "production/LocationKeys.h"

struct IslandBlock {
    ::Island island = ::Island::None;
    std::vector<std::shared_ptr<LocationConfig>> locations;
    std::string IconCurrency;
    std::string LotOfMopney;
    std::string IconInstantCash;
    // The island's instant-cash icons by index.
    std::vector<std::string> CurrencyIcons;
};
