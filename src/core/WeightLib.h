#pragma once
// Draws an element of a weighted table and throws when nothing can be drawn. Used where a
// table without a positive weight is a broken table (chest rarities, booster groups).
#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "core/RandomSource.h"

namespace Utility::Weights {

class IHasWeight {
public:
    virtual ~IHasWeight() = default;
    virtual float Weight() const = 0;
};

class WeightLibError : public std::runtime_error {
public:
    WeightLibError() : std::runtime_error("WeightLib >>> nothing to draw: the list is empty or has no positive weight") {}
};

class WeightLib {
public:
    // Draws with chance weight / total; a zero weight is never drawn.
    template <typename List>
    static const auto& GetWeightObject(const List& list) {
        float total = 0;
        for (const auto& e : list) total += WeightOf(e);
        return GetWeightObjectAt(list, RandomSource::Shared().Range(0.0f, total));
    }

    // The element the draw `r` in [0, total] lands on: the first whose running sum of
    // weights exceeds r. r equal to the total (the top end of the draw) lands on the last
    // element that has a weight, rather than on nothing.
    template <typename List>
    static const auto& GetWeightObjectAt(const List& list, float r) {
        float sum = 0;
        const std::remove_reference_t<decltype(*std::begin(list))>* lastWeighted = nullptr;
        for (const auto& e : list) {
            float w = WeightOf(e);
            sum += w;
            if (sum > r) return e;
            if (w > 0) lastWeighted = &e;
        }
        if (lastWeighted && sum > 0 && r <= sum) return *lastWeighted;
        throw WeightLibError();
    }

    template <typename E>
    static float WeightOf(const E& e) {
        if constexpr (std::is_base_of_v<IHasWeight, E>) return e.Weight();
        else return e ? (*e).Weight() : 0.0f;
    }
};

}  // namespace Utility::Weights
