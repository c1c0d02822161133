#pragma once
// The current location's income per second: its base productivity times its active bonus.
#include "platform/engine/Event.h"
#include "ui/Hud/CurrencyIndicator.h"

class SoftCurrencyPerSecIndicator final : public CurrencyIndicator {
public:

    void Init() override;
    void ListenClick() override {}
    // "12.5K/s" for an income of 12 500 per second.
    static std::string Format(const std::string& shortValue) { return shortValue + "/s"; }

private:
    void ShowIncome();
    engine::Subscription m_Income, m_Location;
};
