#pragma once
#include <functional>
#include <memory>

namespace VexPlugins::Patterns::Factory {

// Marker of the argument objects a factory builds from.
class IFactoryArgs {
public:
    virtual ~IFactoryArgs() = default;
};

// A product that holds something to let go of when the factory releases it.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

template <typename T>
class IFactory {
public:
    using Product = std::shared_ptr<T>;
    using Callback = std::function<void(Product product, bool ok)>;
    virtual ~IFactory() = default;
    virtual Product Create() = 0;
    virtual Product Create(const IFactoryArgs* args) = 0;
    virtual void CreateAsync(Callback callback) = 0;
    virtual void CreateAsync(const IFactoryArgs* args, Callback callback) = 0;
    virtual void ReleaseInstance(const Product& instance) = 0;
};

}  // namespace VexPlugins::Patterns::Factory
