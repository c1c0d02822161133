#pragma once
#include <cstddef>
#include <utility>

#include "core/RandomSource.h"

namespace Viduduvod::Extentions {

class IListExtensions {
public:
    // In place, from the shared random source: element i swaps with one in [i, count).
    template <typename List>
    static void Shuffle(List& list) {
        const std::size_t count = list.size();
        if (count < 2) return;
        for (std::size_t i = 0; i + 1 < count; ++i) {
            auto j = static_cast<std::size_t>(RandomSource::Shared().Range(static_cast<int>(i), static_cast<int>(count)));
            using std::swap;
            swap(list[i], list[j]);
        }
    }
};

}  // namespace Viduduvod::Extentions
