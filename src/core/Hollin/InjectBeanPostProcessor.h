/*
 * Declares the post-processor that does the container's field injection and enters it in the class
 * table, under the bean name by which the factory fetches it.
 */
#pragma once
#include <climits>
#include <string>

#include "core/Hollin/BeanObject.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/IBeanPostProcessor.h"

namespace Hollin {

class IObjectFactory;

// Fills the Inject fields of every bean before its init method runs. Runs after every other
// post-processor.
class InjectBeanPostProcessor final : public IBeanPostProcessor, public IOrdered {
public:
    BeanObject PostProcessBeforeInitialization(BeanObject bean, const std::string& beanName) override;
    BeanObject PostProcessAfterInitialization(BeanObject bean, const std::string& beanName) override;
    int Order() const override { return order; }

    IObjectFactory* ObjectFactory() const { return m_ObjectFactory; }
    void SetObjectFactory(IObjectFactory* factory) { m_ObjectFactory = factory; }

private:
    // Not owned. CreateBeans sets it; while it is null, beans pass through with their fields
    // unfilled.
    IObjectFactory* m_ObjectFactory = nullptr;
    // Processors are sorted in ascending order, so the largest int goes behind smaller ones.
    int order = INT_MAX;
};

HOLLIN_CLASS(InjectBeanPostProcessor, .Controller("InjectBeanPostProcessor")
                                          .Implements<IBeanPostProcessor, IOrdered>()
                                          .ContainerModule());

}  // namespace Hollin
