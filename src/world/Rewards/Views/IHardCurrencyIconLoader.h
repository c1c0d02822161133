#pragma once
#include <string>

class IHardCurrencyIconLoader {
public:
    virtual ~IHardCurrencyIconLoader() = default;
    // The hard-currency icon's sprite name; empty when there is none.
    virtual std::string LoadIcon() = 0;
};
