/*
 * Folds reward views into one per icon by searching the result built so far, so views with icons
 * A, B, A come out as A, B with the second A's value passed to the first.
 */
#include "world/Rewards/Views/RewardViewCombiner.h"

#include <algorithm>

#include "platform/engine/Log.h"

std::vector<RewardView> RewardViewCombiner::Combine(const std::vector<RewardView>* views) const {
    std::vector<RewardView> combined;
    if (!views) {
        engine::Debug::LogError("RewardViewCombiner >> rewards is null");
        return combined;
    }
    for (const RewardView& view : *views) {
        auto same = std::find_if(combined.begin(), combined.end(), [&](const RewardView& v) { return v.RewardIcon() == view.RewardIcon(); });
        if (same != combined.end()) same->AddValue(view.Value());
        else combined.push_back(view);
    }
    return combined;
}
