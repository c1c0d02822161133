#pragma once
// A number that tells its listeners about every change: OnAdd with the change, then
// OnChange with the value. Both are raised on every set, also when nothing changes.
#include "platform/engine/Event.h"

template <typename T>
class RefNumber {
public:
    RefNumber() = default;
    explicit RefNumber(T start) : value(start) {}
    virtual ~RefNumber() = default;

    [[nodiscard]] virtual engine::Subscription SubscribeOnAdd(std::function<void(T)> handler) { return OnAdd.Subscribe(std::move(handler)); }
    [[nodiscard]] virtual engine::Subscription SubscribeOnChange(std::function<void(T)> handler) { return OnChange.Subscribe(std::move(handler)); }
    virtual T GetValue() const { return value; }
    virtual void SetValue(T val) {
        T old = value;
        value = val;
        OnAdd.Invoke(val - old);
        // A handler of OnAdd may have set the value again; OnChange reports what is there now.
        OnChange.Invoke(value);
    }
    T Value() const { return GetValue(); }
    void Value(T val) { SetValue(val); }

    engine::Event<T> OnAdd;
    engine::Event<T> OnChange;
    T value{};
};

using RefInt = RefNumber<int>;
using RefFloat = RefNumber<float>;
using RefDouble = RefNumber<double>;
