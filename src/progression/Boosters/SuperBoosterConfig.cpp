/*
 * Lists the contents of a super booster and draws one booster from it in two steps, by group
 * weight and then evenly inside the group.
 */
#include "progression/Boosters/SuperBoosterConfig.h"

#include "core/RandomSource.h"
#include "platform/engine/Log.h"

std::vector<BoosterConfigPtr> SuperBoosterConfig::AllConfigs() const {
    std::vector<BoosterConfigPtr> all;
    for (const auto& group : groups) all.insert(all.end(), group.boosters.begin(), group.boosters.end());
    return all;
}

BoosterConfigPtr SuperBoosterConfig::GetRandomBooster() const {
    try {
        const ChanceGroup& group = Utility::Weights::WeightLib::GetWeightObject(groups);
        // An empty group can still win by weight, so it raises the same error as a failed weight
        // draw and both end in the one log and null below.
        if (group.boosters.empty()) throw Utility::Weights::WeightLibError();
        const int index = RandomSource::Shared().Range(0, static_cast<int>(group.boosters.size()));
        return group.boosters[static_cast<std::size_t>(index)];
    } catch (const Utility::Weights::WeightLibError&) {
        engine::Debug::LogError("SuperBoosterConfig >>> super booster " + std::to_string(id) + " has nothing to draw");
        return nullptr;
    }
}
