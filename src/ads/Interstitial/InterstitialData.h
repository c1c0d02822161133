#pragma once
// The interstitials' record: whether one has paid out, the developer switch, the next entry
// of the booster rotation and how many were shown.
#include "data/Data.h"

class InterstitialData final : public Data {
public:
    bool m_IsFirstInterstitialShowed = false;
    bool m_IsEnabled = true;
    int m_RewardIndex = 0;
    int m_ShowCount = 0;

    InterstitialData() { SetDefault(); }
    Data& SetDefault() override {
        m_IsFirstInterstitialShowed = false;
        m_IsEnabled = true;
        m_RewardIndex = 0;
        m_ShowCount = 0;
        return *this;
    }

    DATA_RECORD(InterstitialData, "InterstitialData", m_IsFirstInterstitialShowed, m_IsEnabled, m_RewardIndex, m_ShowCount)
};
REGISTER_DATA_RECORD(InterstitialData);
