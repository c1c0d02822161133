#pragma once
#include <stdexcept>

#include "core/RandomSource.h"

class ListExtentions {
public:
    // An element at a uniform index; the list must not be empty.
    template <typename List>
    static const auto& GetRandom(const List& list) {
        if (list.empty()) throw std::out_of_range("ListExtentions.GetRandom of an empty list");
        return list[static_cast<std::size_t>(RandomSource::Shared().Range(0, static_cast<int>(list.size())))];
    }
};
