#pragma once
#include <functional>
#include <type_traits>

namespace VexPlugins::Patterns::Pool {

template <typename T>
class IPool {
public:
    using Callback = std::function<void(T item, bool ok)>;
    virtual ~IPool() = default;
    virtual T Get() = 0;
    virtual void Return(T item) = 0;
    virtual void GetAsync(Callback callback) = 0;
};

namespace detail {
// An item is valid when it is not empty (a null pointer, an empty handle).
template <typename T>
bool IsPresent(const T& item) {
    if constexpr (std::is_constructible_v<bool, const T&>) return static_cast<bool>(item);
    else return true;
}
}  // namespace detail

}  // namespace VexPlugins::Patterns::Pool
