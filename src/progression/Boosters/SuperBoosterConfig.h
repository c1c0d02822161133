#pragma once
// A sealed box that turns into one ordinary booster: a chance group is drawn by weight, then
// one booster of the group, each entry equally likely (a booster listed twice is twice as
// likely).
#include <cstdint>
#include <string>
#include <vector>

#include "core/WeightLib.h"
#include "progression/Boosters/BoosterConfig.h"

class SuperBoosterConfig {
public:
    struct ChanceGroup final : Utility::Weights::IHasWeight {
        BoosterAwesomeness group_awesomeness = BoosterAwesomeness::Poor;
        float weight = 0;
        std::vector<BoosterConfigPtr> boosters;
        float Weight() const override { return weight; }
    };

    std::int32_t id = 0;
    std::vector<ChanceGroup> groups;
    std::string icon;
    float price = 0;
    std::string boost_name;

    std::int32_t ID() const { return id; }
    const std::vector<ChanceGroup>& Groups() const { return groups; }
    const std::string& Icon() const { return icon; }
    float Price() const { return price; }
    const std::string& BoostName() const { return boost_name; }
    // Every booster of every group, group by group, duplicates kept.
    std::vector<BoosterConfigPtr> AllConfigs() const;
    // Draws from the shared random source; null (logged) when nothing can be drawn, which the
    // asset check rules out for shipped content.
    BoosterConfigPtr GetRandomBooster() const;
};
