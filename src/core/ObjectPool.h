#pragma once
// A stack pool: the item returned last is the next one given out.
#include <stack>

#include "core/IPool.h"

namespace VexPlugins::Patterns::Pool {

template <typename T>
class ObjectPool : public IPool<T> {
public:
    T Get() override {
        T item = Pop();
        ActivateItem(item);
        return item;
    }
    // An invalid item is logged and not kept.
    void Return(T item) override {
        detail::KeepReturned(
            _objects, std::move(item), [this](const T& kept) { return ValidateItem(kept); }, [this](T& kept) { DeactivateItem(kept); });
    }
    void GetAsync(typename IPool<T>::Callback callback) override = 0;

protected:
    virtual T Create() = 0;
    virtual bool ValidateItem(const T& item) { return detail::IsPresent(item); }
    virtual void ActivateItem(T& /*item*/) {}
    virtual void DeactivateItem(T& /*item*/) {}

    std::stack<T> _objects;

private:
    T Pop() {
        T item;
        if (detail::TakeLast(_objects, item)) return item;
        return Create();
    }
};

}  // namespace VexPlugins::Patterns::Pool
