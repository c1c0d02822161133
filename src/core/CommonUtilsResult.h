#pragma once
// A value that may be missing, with a fallback to fill in: the web request queue's answer.
#include <utility>

namespace Common::Utils {

template <typename T>
struct Result {
    Result() = default;
    Result(T object, bool isExist) : Object(std::move(object)), IsExist(isExist) {}

    static Result Success(T value) { return Result(std::move(value), true); }
    static Result Fail() { return Result(T{}, false); }

    // A missing value is replaced by `value` for good; a present one is kept.
    const T& OrDefault(T value) {
        if (!IsExist) Object = std::move(value);
        return Object;
    }

    T Object{};
    bool IsExist = false;
};

}  // namespace Common::Utils
