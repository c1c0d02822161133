/*
 * Shows the balance of the island set in its public field, which Init reads when it subscribes.
 */
#pragma once
// The soft balance of one island.
#include "platform/engine/Event.h"
#include "ui/Hud/CurrencyIndicator.h"

class SoftCurrencyIndicator : public CurrencyIndicator {
public:
    Island island = Island::Island1;

    void Init() override;
    void ListenClick() override;

protected:
    void ShowBalance();
    engine::Subscription m_Changed;
};
