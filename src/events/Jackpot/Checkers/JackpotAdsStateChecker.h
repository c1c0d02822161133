#pragma once
// Holds while a rewarded video is loaded or the old no-ads product is owned; checks again when
// either changes.
#include "events/Jackpot/Checkers/ListeningChecker.h"

namespace Jackpot {

class JackpotAdsStateChecker final : public ListeningChecker {
public:
    bool ValidateState() override;

private:
    void Listen() override;
};

}  // namespace Jackpot
