#pragma once
// Holds while the current location earns: its income per second with its active bonus is above 0.
#include "events/Jackpot/Checkers/ListeningChecker.h"

namespace Jackpot {

class LocationIncomeChecker final : public ListeningChecker {
public:
    bool ValidateState() override;

private:
    void Listen() override;
};

}  // namespace Jackpot
