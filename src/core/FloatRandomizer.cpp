#include "core/FloatRandomizer.h"

#include <algorithm>

namespace Utility::Datas {

FloatRandomizer::FloatRandomizer() : m_Random(RandomSource::Shared().NextUInt()) {}

float FloatRandomizer::GetRandom(const RangeValue<float>& range) {
    // A double just below 1 can round up to 1 as a float.
    const float t = std::clamp(static_cast<float>(m_Random.NextDouble()), 0.0f, 1.0f);
    return range.LowerValue() + (range.UpperValue() - range.LowerValue()) * t;
}

}  // namespace Utility::Datas
