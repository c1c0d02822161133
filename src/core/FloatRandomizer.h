#pragma once
#include "core/IRandomizer.h"
#include "core/RandomSource.h"

namespace Utility::Datas {

// Owns its generator; it is seeded from the shared source, so seeded runs repeat.
class FloatRandomizer final : public IRandomizer<float> {
public:
    FloatRandomizer();
    // lower + (upper - lower) * t for one t in [0, 1].
    float GetRandom(const RangeValue<float>& range) override;

private:
    RandomSource m_Random;
};

}  // namespace Utility::Datas
