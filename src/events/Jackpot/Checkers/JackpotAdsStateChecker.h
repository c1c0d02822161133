#pragma once
// Holds while a rewarded video is loaded or the old no-ads product is owned; checks again when
// either changes.
#include <functional>

#include "events/Jackpot/Mechanic/IStateChecker.h"
#include "platform/engine/Event.h"

namespace Jackpot {

class JackpotAdsStateChecker final : public IStateChecker {
public:
    void Init(std::function<void()> validateCallback) override;
    bool ValidateState() override;
    void Off() override;

private:
    std::function<void()> m_Callback;
    engine::Subscription m_OnAdAvailable;
    engine::Subscription m_OnNoAds;
};

}  // namespace Jackpot
