#pragma once
// Holds while the reward on offer is worth something: it is not a currency, or its amount is
// above 0. Checks again when the income or the location changes.
#include <functional>
#include <memory>

#include "events/Jackpot/Mechanic/IJackpotRewardHolder.h"
#include "events/Jackpot/Mechanic/IStateChecker.h"
#include "platform/engine/Event.h"

namespace Jackpot {

class JackpotRewardStateChecker final : public IStateChecker {
public:
    explicit JackpotRewardStateChecker(std::shared_ptr<JackpotMechanic::Runtime::IJackpotRewardHolder> holder) : m_Holder(std::move(holder)) {}

    void Init(std::function<void()> validateCallback) override;
    bool ValidateState() override;
    void Off() override;

private:
    std::shared_ptr<JackpotMechanic::Runtime::IJackpotRewardHolder> m_Holder;
    std::function<void()> m_Callback;
    engine::Subscription m_OnIncome;
    engine::Subscription m_OnLocation;
};

}  // namespace Jackpot
