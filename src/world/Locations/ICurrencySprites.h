#pragma once
// The soft-currency icon of an island, as the locations configuration names it.
#include <string>

#include "production/LocationKeys.h"

class ICurrencySprites {
public:
    virtual ~ICurrencySprites() = default;
    virtual std::string GetSpriteCurrency(Island island) const = 0;
};
