#pragma once
#include "platform/engine/Math.h"

struct TwoColors {
    engine::Color good;
    engine::Color bad;
    engine::Color GetColor(bool value) const { return value ? good : bad; }
};
