#pragma once
// The config "InterstitialConfig" (JSON, "common/balance"): when interstitials may interrupt
// play, and how long they keep away after a rewarded video and after each other.
#include "data/Common/ConfigsProviding/IConfig.h"

class InterstitialConfig final : public Common::ConfigsProviding::IConfig {
public:
    // Shafts needed at island 1, location 1 while that location was never prestiged.
    int m_MinMineShaft = 0;
    int m_MinSecondsInGame = 0;
    int m_SecondsAfterShowReward = 0;
    int m_SecondsAfterStartSession = 0;
    int m_SecondsAfterShowInterstitial = 0;
    bool m_AnyInAppDisableInterstitial = false;

    bool Validate() const { return true; }
};
