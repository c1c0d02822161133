#pragma once
// The analytics event of a hard-currency purchase ("CashSpend" with "Type", "Item", "Cost").
#include <string>

class ICashSpendAnalytics {
public:
    virtual ~ICashSpendAnalytics() = default;
    virtual void SendCashSpend(const std::string& type, const std::string& item, const std::string& cost) = 0;
};
