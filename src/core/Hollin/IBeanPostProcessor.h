#pragma once
#include <string>

namespace Hollin {

class BeanObject;

// Sees every bean as it is configured, before and after its init method; the result replaces
// the bean.
class IBeanPostProcessor {
public:
    virtual ~IBeanPostProcessor() = default;
    virtual BeanObject PostProcessBeforeInitialization(BeanObject bean, const std::string& beanName) = 0;
    virtual BeanObject PostProcessAfterInitialization(BeanObject bean, const std::string& beanName) = 0;
};

// Post-processors run in ascending order; one without IOrdered has order 0.
class IOrdered {
public:
    virtual ~IOrdered() = default;
    virtual int Order() const = 0;
};

}  // namespace Hollin
