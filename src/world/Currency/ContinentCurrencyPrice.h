#pragma once
// The price of a super-manager star or upgrade in one gem type.
#include "core/BigIntegerWrapper.h"
#include "world/Currency/ContinentCurrencyType.h"

struct ContinentCurrencyPrice {
    ContinentCurrencyType Type = ContinentCurrencyType::BlueGems;
    Utility::Datas::BigIntegerWrapper Value;
};
