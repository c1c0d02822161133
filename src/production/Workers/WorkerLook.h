#pragma once
// Whether a worker is seen: its character's look when it wears one, otherwise its own object
// (a worker the scene draws with a sprite of its own).
#include "production/Characters/Character.h"
#include "production/Workers/Worker.h"

inline bool IsLookShown(const Worker& worker) {
    if (const Character* look = worker.GetCharacter()) return look->GetGameObject()->ActiveInHierarchy();
    return worker.GetGameObject()->ActiveInHierarchy();
}
