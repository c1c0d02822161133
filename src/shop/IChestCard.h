#pragma once
// What the free-chest module asks of a chest card on the shop page: the chest it sells and
// its two looks, bought for hard currency (with a countdown to the next free view) or free
// for a rewarded video (with the views left today).
#include <functional>

#include "progression/Cards/CheastConfig.h"

struct ChestAdsSettings {
    int m_CurrentCountView = 0;
    int m_MaxCountView = 0;
    // Seconds; -1 or 0 when there is no wait.
    int m_TimeToRestore = 0;
    bool m_IsEnable = false;

    int CurrentCountView() const { return m_CurrentCountView; }
    int MaxCountView() const { return m_MaxCountView; }
    int TimeToRestore() const { return m_TimeToRestore; }
    bool IsEnable() const { return m_IsEnable; }
};

class IChestCard {
public:
    virtual ~IChestCard() = default;
    virtual const CheastConfig& Config() const = 0;
    virtual void SetBuyableState(std::function<void()> buy, const ChestAdsSettings& settings) = 0;
    virtual void SetAdsState(std::function<void()> free, const ChestAdsSettings& settings) = 0;
};
