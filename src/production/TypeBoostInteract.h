#pragma once
// What a research item acts on.
#include <cstdint>

enum class TypeBoostInteract : std::int32_t {
    None = 0,
    MoveSpeed = 1,
    WorkSpeed = 2,
    SlowdownEffectTime = 3,
    CheapeningManagers = 4,
    CheapeningUpgrade = 5,
    AccelerationCooldownManagers = 6,
    LoadCapacity = 7,
};
