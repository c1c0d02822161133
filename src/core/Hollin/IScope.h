#pragma once
#include "core/Hollin/BeanDefinition.h"
#include "core/Hollin/BeanObject.h"

namespace Hollin {

class IObjectFactory;

// Turns a definition into what the bean table stores.
class IScope {
public:
    virtual ~IScope() = default;
    virtual BeanObject Get(const BeanDefinition& definition, IObjectFactory& factory) = 0;
};

// One instance, made at once.
class SingletonScope final : public IScope {
public:
    BeanObject Get(const BeanDefinition& definition, IObjectFactory& factory) override;
};

// A supplier that makes a new instance for every lookup.
class PrototypeScope final : public IScope {
public:
    BeanObject Get(const BeanDefinition& definition, IObjectFactory& factory) override;
};

}  // namespace Hollin
