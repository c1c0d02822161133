#pragma once
// A stack pool built from generator functions, synchronous or asynchronous.
#include <functional>
#include <stack>
#include <stdexcept>

#include "core/IPool.h"

namespace VexPlugins::Patterns::Pool {

template <typename T>
class Pool : public IPool<T> {
public:
    using Callback = typename IPool<T>::Callback;
    using Generator = std::function<T()>;
    using AsyncGenerator = std::function<void(Callback)>;
    using Activate = std::function<void(T& item, bool active)>;

    // The generator is required; `activate` may be empty.
    Pool(Generator objectGenerator, Activate activateObject)
        : _objectGenerator(std::move(objectGenerator)), _activateObject(std::move(activateObject)) {
        if (!_objectGenerator) throw std::invalid_argument("Value cannot be null. (Parameter 'objectGenerator')");
    }
    Pool(AsyncGenerator objectGeneratorAsync, Activate activateObject)
        : _objectGeneratorAsync(std::move(objectGeneratorAsync)), _activateObject(std::move(activateObject)) {
        if (!_objectGeneratorAsync) throw std::invalid_argument("Value cannot be null. (Parameter 'objectGeneratorAsync')");
    }
    virtual ~Pool() = default;

    // The top of the stack or a new item, activated. A pool that only has an asynchronous
    // generator cannot make one here: it logs and gives an empty item.
    T Get() override {
        T item;
        if (!detail::TakeLast(_objects, item)) {
            if (!_objectGenerator) {
                engine::Debug::LogError("Pool >>> Get with only an asynchronous generator; use GetAsync");
                return T{};
            }
            item = Create();
        }
        ActivateItem(item);
        return item;
    }
    void Return(T item) override {
        detail::KeepReturned(
            _objects, std::move(item), [this](const T& kept) { return ValidateItem(kept); }, [this](T& kept) { DeactivateItem(kept); });
    }
    // A new item comes through the asynchronous generator; a kept one is handed over at
    // once. Neither is activated. Without a callback nothing is taken.
    void GetAsync(Callback callback) override {
        if (_objects.empty()) {
            CreateAsync(std::move(callback));
            return;
        }
        if (!callback) return;
        T item;
        detail::TakeLast(_objects, item);
        callback(std::move(item), true);
    }

    T Create() { return _objectGenerator(); }
    void CreateAsync(Callback callback) {
        if (_objectGeneratorAsync) _objectGeneratorAsync(std::move(callback));
    }
    std::size_t Count() const { return _objects.size(); }

protected:
    virtual bool ValidateItem(const T& item) { return detail::IsPresent(item); }
    virtual void ActivateItem(T& item) {
        if (_activateObject) _activateObject(item, true);
    }
    virtual void DeactivateItem(T& item) {
        if (_activateObject) _activateObject(item, false);
    }

private:
    std::stack<T> _objects;
    Generator _objectGenerator;
    AsyncGenerator _objectGeneratorAsync;
    Activate _activateObject;
};

}  // namespace VexPlugins::Patterns::Pool
