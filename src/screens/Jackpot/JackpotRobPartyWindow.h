#pragma once
// The rob party's offer: what the party drew, for a video. It closes as soon as it is claimed.
#include "core/Hollin/ClassInfo.h"
#include "screens/Jackpot/JackpotOfferWindow.h"

class JackpotRobPartyWindow final : public JackpotOfferWindow {
protected:
    void Claim(const std::function<void()>& claim) override;
};

HOLLIN_CLASS(JackpotRobPartyWindow, .MonoController());
