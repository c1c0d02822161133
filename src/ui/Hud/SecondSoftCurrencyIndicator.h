#pragma once
// The soft balance of an island other than the first; it also reads the balance afresh when
// the player arrives on that island.
#include "ui/Hud/SoftCurrencyIndicator.h"

class SecondSoftCurrencyIndicator final : public SoftCurrencyIndicator {
public:
    SecondSoftCurrencyIndicator() { island = Island::Island2; }

    void Init() override;

private:
    engine::Subscription m_Arrived;
};
