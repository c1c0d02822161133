#include "core/VectorRandomizer.h"

#include <algorithm>

namespace Utility::Datas {

VectorRandomizer::VectorRandomizer() : m_Random(RandomSource::Shared().NextUInt()) {}

engine::Vector3 VectorRandomizer::GetRandom(const RangeValue<engine::Vector3>& range) {
    const float t = std::clamp(static_cast<float>(m_Random.NextDouble()), 0.0f, 1.0f);
    const engine::Vector3& a = range.LowerValue();
    const engine::Vector3& b = range.UpperValue();
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace Utility::Datas
