#pragma once
// Gem icons are the built-in sprites "Icons/Currency/Continent/<type name>".
#include "world/Currency/IGemsIconsLoader.h"

class GemsIconLoader final : public IGemsIconsLoader {
public:
    static constexpr const char* m_Path = "Icons/Currency/Continent/";
    std::string LoadGems(ContinentCurrencyType type) override { return m_Path + ToString(type); }
};
