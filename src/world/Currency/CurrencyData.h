#pragma once
// Common base of the currency save records.
#include "core/CurrencyType.h"
#include "data/Data.h"

class CurrencyData : public Data {
public:
    virtual CurrencyType Type() const = 0;
};
