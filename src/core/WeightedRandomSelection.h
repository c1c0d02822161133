#pragma once
#include "core/IWeightedRandomSelection.h"

namespace Scripts::Weights {

// Draws from the shared random source.
class WeightedRandomSelection final : public IWeightedRandomSelection {
public:
    WeightedRandomSelection() = default;
    Result<std::size_t> TryGetRandomIndex(std::size_t count, const std::function<float(std::size_t)>& weightAt) override;
    // The index the draw `r` in [0, total] lands on; r equal to the total lands on the last
    // index that has a weight.
    static Result<std::size_t> IndexAt(std::size_t count, const std::function<float(std::size_t)>& weightAt, float r);
};

}  // namespace Scripts::Weights
