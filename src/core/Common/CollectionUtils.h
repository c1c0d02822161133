#pragma once
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace Common::Utils {

class CollectionUtils {
public:
    // Fisher-Yates from the end; a list of fewer than two elements draws nothing.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        std::size_t n = list.size();
        if (n < 2) return;
        for (;;) {
            std::uniform_int_distribution<std::size_t> pick(0, n - 1);
            std::size_t k = pick(Rng());
            std::swap(list[k], list[n - 1]);
            if (n <= 2) return;
            --n;
        }
    }
    static void Seed(std::uint64_t seed) { Rng().seed(seed); }
    static std::mt19937_64& Rng();
};

}  // namespace Common::Utils
