#pragma once
// The saved state of the rock barrier of one location: how many barriers are removed, the
// state of the current one, and its removal timer with the time skipped so far.
#include <cstdint>
#include <optional>

#include "core/Timer/RefTimer.h"
#include "data/Data.h"
#include "production/GlobalData.h"
#include "production/ILocationBinded.h"
#include "production/LocationKeys.h"

enum class BlockerState : std::int32_t { Hidden = 0, BuyState = 1, TimerProgress = 2, Completed = 3 };

class BlockerData final : public Data, public ILocationBinded {
public:
    BlockerData() { SetDefault(); }
    explicit BlockerData(const LocationKey& location) : BlockerData() { key = location; }

    LocationKey Key() const override { return key; }
    int BlockersOpen() const { return blockers_open; }
    BlockerState State() const { return state; }
    int AdsWatched() const { return ads_watched; }
    const std::optional<RefTimer>& Timer() const { return timer; }
    float TimeSkippedByAD() const { return time_skipped_by_ad; }
    float TimeSkippedByActiveEffect() const { return m_TimeSkippedByActiveEffect; }

    // The key stays.
    Data& SetDefault() override;
    // The current barrier forgets its timer and everything skipped on it.
    void ClearTimerFlags();
    // Brings values a damaged or edited file may hold back into range; true when it changed any.
    bool Sanitize();

    DATA_RECORD(BlockerData, "BlockerData", key, blockers_open, state, ads_watched, timer, time_skipped_by_ad,
                m_TimeSkippedByActiveEffect)

    LocationKey key{Island::Island1, Location::Location1};
    // The index of the next barrier.
    int blockers_open = 0;
    BlockerState state = BlockerState::Hidden;
    int ads_watched = 0;
    // Set when the removal was paid for.
    std::optional<RefTimer> timer;
    float time_skipped_by_ad = 0;
    float m_TimeSkippedByActiveEffect = 0;
};
REGISTER_DATA_RECORD(BlockerData);
REGISTER_GLOBAL_DATA_RECORD(BlockerData);
