#pragma once
// A stack pool: the item returned last is the next one given out.
#include <stack>

#include "core/IPool.h"
#include "platform/engine/Log.h"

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
        if (!ValidateItem(item)) {
            engine::Debug::LogError("Item isn't valid: item");
            return;
        }
        DeactivateItem(item);
        _objects.push(std::move(item));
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
        if (_objects.empty()) return Create();
        T item = std::move(_objects.top());
        _objects.pop();
        return item;
    }
};

}  // namespace VexPlugins::Patterns::Pool
