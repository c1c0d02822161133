#pragma once
// A price in both currencies.

struct SoftHardPrice {
    SoftHardPrice() = default;
    SoftHardPrice(double softCurrency, int hardCurrency) : soft_currency(softCurrency), hard_currency(hardCurrency) {}

    double soft_currency = 0;
    int hard_currency = 0;
};
