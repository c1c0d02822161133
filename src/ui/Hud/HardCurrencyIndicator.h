/*
 * Declares a currency indicator that keeps its own subscription to changes of the hard balance.
 */
#pragma once
// The hard balance.
#include "platform/engine/Event.h"
#include "ui/Hud/CurrencyIndicator.h"

class HardCurrencyIndicator final : public CurrencyIndicator {
public:

    void Init() override;
    void ListenClick() override;

private:
    engine::Subscription m_Changed;
};
