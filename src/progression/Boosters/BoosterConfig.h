#pragma once
// One booster as the designers made it: what it does, for how long, its picture, its price
// in hard currency and its rank.
#include <cstdint>
#include <memory>
#include <string>

#include "progression/Boosters/BoosterValue.h"

struct BoosterConfig {
    std::int32_t id = 0;
    BoosterValue value = BoosterValue::x2;
    // Seconds: how long a timed booster runs, or how much income instant cash pays.
    float time = 0;
    std::string icon;
    float price = 0;
    BoosterAwesomeness awesome = BoosterAwesomeness::Poor;

    std::int32_t ID() const { return id; }
    BoosterValue Value() const { return value; }
    float Time() const { return time; }
    const std::string& Icon() const { return icon; }
    float Price() const { return price; }
    BoosterAwesomeness Awesome() const { return awesome; }
    float Effect() const { return static_cast<float>(value); }
    bool IsSpecial() const { return static_cast<int>(value) < 0; }
    bool IsBoost() const { return static_cast<int>(value) >= 0; }
    bool IsInstantCash() const { return value == BoosterValue::InstantCash; }
};

using BoosterConfigPtr = std::shared_ptr<const BoosterConfig>;
