#pragma once
// Builds products from argument objects: each product type registers the argument type it
// is built from, and Create picks the first registered product for the arguments' own type.
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/IFactory.h"

namespace VexPlugins::Patterns::Factory {

template <typename T>
class FactoryRegistry {
public:
    struct Entry {
        std::type_index argsType;
        std::function<std::shared_ptr<T>(const IFactoryArgs&)> create;
    };
    // P is built as P(const PArgs&); the first registered product of an argument type wins.
    template <typename P, typename PArgs>
    static void Register() {
        Entries().push_back({typeid(PArgs), [](const IFactoryArgs& a) -> std::shared_ptr<T> {
                                 return std::make_shared<P>(static_cast<const PArgs&>(a));
                             }});
    }
    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }
};

template <typename T, typename TArgs>
class GenericFactory : public IFactory<T> {
public:
    using Product = typename IFactory<T>::Product;
    using Callback = typename IFactory<T>::Callback;

    // Nothing by default; a factory with a default product overrides it.
    Product Create() override { return nullptr; }
    // Nothing for arguments that are not TArgs or that no product is built from.
    Product Create(const IFactoryArgs* args) override {
        if (!args || !dynamic_cast<const TArgs*>(args)) return nullptr;
        // Read afresh each time: products registered later are found too.
        for (const auto& entry : FactoryRegistry<T>::Entries())
            if (entry.argsType == std::type_index(typeid(*args))) return entry.create(*args);
        return nullptr;
    }
    void CreateAsync(Callback callback) override {
        if (callback) callback(Create(), false);
    }
    void CreateAsync(const IFactoryArgs* args, Callback callback) override {
        Product r = Create(args);
        if (callback) callback(r, r != nullptr);
    }
    void ReleaseInstance(const Product& instance) override {
        if (auto* disposable = dynamic_cast<IDisposable*>(instance.get())) disposable->Dispose();
    }
};

}  // namespace VexPlugins::Patterns::Factory
