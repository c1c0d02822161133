/*
 * Picks an index with chance in proportion to its weight, the weights coming from a callback. One
 * pass adds them up and a second, in IndexAt, finds where the draw lands, so the callback must
 * answer the same both times.
 */
#include "core/WeightedRandomSelection.h"

#include "core/RandomSource.h"

namespace Scripts::Weights {

WeightedRandomSelection::Result<std::size_t> WeightedRandomSelection::TryGetRandomIndex(std::size_t count, const std::function<float(std::size_t)>& weightAt) {
    float total = 0;
    for (std::size_t i = 0; i < count; ++i) total += weightAt(i);
    if (total != 0) return IndexAt(count, weightAt, RandomSource::Shared().Range(0.0f, total));
    // No weights at all: every element, zero weights included, is equally likely.
    if (count == 0) return {};
    int index = RandomSource::Shared().Range(0, static_cast<int>(count));
    return {true, static_cast<std::size_t>(index)};
}

WeightedRandomSelection::Result<std::size_t> WeightedRandomSelection::IndexAt(std::size_t count, const std::function<float(std::size_t)>& weightAt, float r) {
    float sum = 0;
    bool anyWeighted = false;
    std::size_t lastWeighted = 0;
    for (std::size_t i = 0; i < count; ++i) {
        float w = weightAt(i);
        sum += w;
        // With weights 2, 0, 3 a draw of 1 gives index 0 and a draw of 2 gives index 2: the strict
        // comparison steps over the zero weight.
        if (sum > r) return {true, i};
        if (w > 0) {
            anyWeighted = true;
            lastWeighted = i;
        }
    }
    if (anyWeighted && sum > 0 && r <= sum) return {true, lastWeighted};
    return {};
}

}  // namespace Scripts::Weights
