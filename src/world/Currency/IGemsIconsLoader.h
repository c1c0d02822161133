#pragma once
#include <string>

#include "world/Currency/ContinentCurrencyType.h"

class IGemsIconsLoader {
public:
    virtual ~IGemsIconsLoader() = default;
    // The sprite name of a gem type's icon.
    virtual std::string LoadGems(ContinentCurrencyType type) = 0;
};
