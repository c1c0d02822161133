#pragma once
#include <functional>
#include <stack>
#include <type_traits>
#include <utility>

#include "platform/engine/Log.h"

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

// The item returned last, moved off the stack; false when the stack is empty.
template <typename T>
bool TakeLast(std::stack<T>& objects, T& item) {
    if (objects.empty()) return false;
    item = std::move(objects.top());
    objects.pop();
    return true;
}

// What a stack pool does with an item given back: one that fails `valid` is logged and not
// kept; a kept one is deactivated before it goes on the stack.
template <typename T, typename Valid, typename Deactivate>
void KeepReturned(std::stack<T>& objects, T item, Valid&& valid, Deactivate&& deactivate) {
    if (!valid(item)) {
        engine::Debug::LogError("Item isn't valid: item");
        return;
    }
    deactivate(item);
    objects.push(std::move(item));
}
}  // namespace detail

}  // namespace VexPlugins::Patterns::Pool
