#pragma once
#include "core/IRandomizer.h"
#include "core/RandomSource.h"
#include "platform/engine/Math.h"

namespace Utility::Datas {

// One t for all three components: the result lies on the segment between the two corners,
// not anywhere in the box they span.
class VectorRandomizer final : public IRandomizer<engine::Vector3> {
public:
    VectorRandomizer();
    engine::Vector3 GetRandom(const RangeValue<engine::Vector3>& range) override;

private:
    RandomSource m_Random;
};

}  // namespace Utility::Datas
