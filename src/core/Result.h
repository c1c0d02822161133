#pragma once
// A value with a success flag: the answer of typed config lookups and weighted draws.
#include <utility>

namespace Utility::Datas {

template <typename T>
struct Result {
    Result() = default;
    Result(bool success, T value) : Success(success), Value(std::move(value)) {}

    bool Success = false;
    T Value{};
};

}  // namespace Utility::Datas
