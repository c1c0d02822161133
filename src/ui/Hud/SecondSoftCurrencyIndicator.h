#pragma once
// The soft balance of an island other than the first; it also reads the balance afresh when
// the player arrives on that island.
#include "ui/Hud/SoftCurrencyIndicator.h"

class SecondSoftCurrencyIndicator final : public SoftCurrencyIndicator {
public:
    SecondSoftCurrencyIndicator() { island = Island::Island2; }

    // The icon is the island's coin as the locations give it (the event island's follows the
    // running event), set at the start and on every arrival there.
    bool iconFromIsland = false;

    void Init() override;

private:
    void ShowIcon();
    engine::Subscription m_Arrived;
};
