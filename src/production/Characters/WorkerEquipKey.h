#pragma once
// What a worker holds for one of its moves: the animation state to play and the tool sprite.
#include <string>

struct WorkerEquipKey {
    std::string animation_key;
    std::string equipment;
};
