#pragma once
#include "core/RandomSource.h"

struct MinMax {
    MinMax() = default;
    MinMax(float min_, float max_) : min(min_), max(max_) {}
    // A real in [min, max], both ends included.
    float GetRandom() const { return RandomSource::Shared().Range(min, max); }

    float min = 0;
    float max = 0;
};
