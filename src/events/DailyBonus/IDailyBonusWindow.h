#pragma once
// What the daily bonus asks of its window: to lay the day cards out and show them, and to
// hear which factor the player took today's card with.
#include "platform/engine/Event.h"
#include "world/Rewards/DailyBonus/DailyBonusConfig.h"

class IDailyBonusWindow {
public:
    virtual ~IDailyBonusWindow() = default;
    // (factor) today's card was taken: 1 plainly, 2 after a video.
    virtual engine::Event<int>& OnRewardCollected() = 0;
    // The cards of `config`; card `day` (from 1) is today's, and takeable when `newDay`.
    virtual void SetDay(const DailyBonusBalance::DailyBonusConfig& config, int day, bool newDay) = 0;
    virtual void ShowWindow() = 0;
    virtual bool IsWindowOpen() const = 0;
};
