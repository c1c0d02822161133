#include "world/Blockers/BlockerData.h"

#include <algorithm>
#include <cmath>

namespace {
// Barriers of a location: one under every fifth of its thirty shafts but the last.
constexpr int kMaxBarriers = 5;
constexpr int kAdsPerBarrier = 2;

bool Clean(float& seconds) {
    if (std::isfinite(seconds) && seconds >= 0) return false;
    seconds = 0;
    return true;
}
}  // namespace

Data& BlockerData::SetDefault() {
    blockers_open = 0;
    state = BlockerState::Hidden;
    ads_watched = 0;
    timer.reset();
    return *this;
}

void BlockerData::ClearTimerFlags() {
    ads_watched = 0;
    timer.reset();
    time_skipped_by_ad = 0;
    m_TimeSkippedByActiveEffect = 0;
}

bool BlockerData::Sanitize() {
    bool changed = false;
    if (blockers_open < 0 || blockers_open > kMaxBarriers) {
        blockers_open = std::clamp(blockers_open, 0, kMaxBarriers);
        changed = true;
    }
    const auto raw = static_cast<std::int32_t>(state);
    if (raw < static_cast<std::int32_t>(BlockerState::Hidden) || raw > static_cast<std::int32_t>(BlockerState::Completed)) {
        state = BlockerState::Hidden;
        changed = true;
    }
    if (ads_watched < 0 || ads_watched > kAdsPerBarrier) {
        ads_watched = std::clamp(ads_watched, 0, kAdsPerBarrier);
        changed = true;
    }
    changed |= Clean(time_skipped_by_ad);
    changed |= Clean(m_TimeSkippedByActiveEffect);
    if (timer) changed |= Clean(timer->time);
    if (state == BlockerState::TimerProgress && !timer) {
        // The removal was paid for; without its timer the wait is taken as over.
        state = BlockerState::Completed;
        changed = true;
    }
    return changed;
}
