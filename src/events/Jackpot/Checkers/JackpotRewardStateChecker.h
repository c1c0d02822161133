#pragma once
// Holds while the reward on offer is worth something: it is not a currency, or its amount is
// above 0. Checks again when the income or the location changes.
#include <memory>

#include "events/Jackpot/Checkers/ListeningChecker.h"
#include "events/Jackpot/Mechanic/IJackpotRewardHolder.h"

namespace Jackpot {

class JackpotRewardStateChecker final : public ListeningChecker {
public:
    explicit JackpotRewardStateChecker(std::shared_ptr<JackpotMechanic::Runtime::IJackpotRewardHolder> holder) : m_Holder(std::move(holder)) {}

    bool ValidateState() override;

private:
    void Listen() override;

    std::shared_ptr<JackpotMechanic::Runtime::IJackpotRewardHolder> m_Holder;
};

}  // namespace Jackpot
