#pragma once
// Holds while the current location earns: its income per second with its active bonus is above 0.
#include <functional>

#include "events/Jackpot/Mechanic/IStateChecker.h"
#include "platform/engine/Event.h"

namespace Jackpot {

class LocationIncomeChecker final : public IStateChecker {
public:
    void Init(std::function<void()> validateCallback) override;
    bool ValidateState() override;
    void Off() override;

private:
    std::function<void()> m_Callback;
    engine::Subscription m_OnIncome;
};

}  // namespace Jackpot
