#pragma once
#include <iterator>
#include <stdexcept>

#include "core/RandomSource.h"

class MathLib {
public:
    // An element at a uniform index; the array must not be empty.
    template <typename Array>
    static const auto& ChooseRandom(const Array& array) {
        if (std::size(array) == 0) throw std::out_of_range("MathLib.ChooseRandom of an empty array");
        return array[static_cast<std::size_t>(RandomSource::Shared().Range(0, static_cast<int>(std::size(array))))];
    }
};
