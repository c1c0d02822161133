#pragma once
// The HUD counter of one island's research points, shown in the row while the lab is up.
#include "platform/engine/Event.h"
#include "ui/Hud/CurrencyIndicator.h"

class ResearchPointsIndicator final : public CurrencyIndicator, public INeedRefreshElement {
public:
    // ---- set in the scene ----
    Island island = Island::Island1;

    void Init() override;
    void ListenClick() override {}
    void Refresh() override;

private:
    void ShowAmount();

    engine::Subscription m_Changed;
};
