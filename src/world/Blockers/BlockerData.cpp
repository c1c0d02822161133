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

void BlockerData::WriteFields(nlohmann::json& out) const {
    out["key"] = key;
    out["blockers_open"] = blockers_open;
    out["state"] = static_cast<std::int32_t>(state);
    out["ads_watched"] = ads_watched;
    out["timer"] = timer ? nlohmann::json(*timer) : nlohmann::json(nullptr);
    out["time_skipped_by_ad"] = time_skipped_by_ad;
    out["m_TimeSkippedByActiveEffect"] = m_TimeSkippedByActiveEffect;
}

void BlockerData::ReadFields(const nlohmann::json& in) {
    if (auto it = in.find("key"); it != in.end()) it->get_to(key);
    if (auto it = in.find("blockers_open"); it != in.end()) it->get_to(blockers_open);
    if (auto it = in.find("state"); it != in.end()) state = static_cast<BlockerState>(it->get<std::int32_t>());
    if (auto it = in.find("ads_watched"); it != in.end()) it->get_to(ads_watched);
    if (auto it = in.find("timer"); it != in.end()) {
        if (it->is_null()) timer.reset();
        else timer = it->get<RefTimer>();
    }
    if (auto it = in.find("time_skipped_by_ad"); it != in.end()) it->get_to(time_skipped_by_ad);
    if (auto it = in.find("m_TimeSkippedByActiveEffect"); it != in.end()) it->get_to(m_TimeSkippedByActiveEffect);
}
