#include "core/Hollin/InjectBeanPostProcessor.h"

#include "core/Hollin/IObjectFactory.h"

namespace Hollin {

BeanObject InjectBeanPostProcessor::PostProcessBeforeInitialization(BeanObject bean, const std::string& beanName) {
    Injectable* target = bean.GetInjectable();
    if (!target || !m_ObjectFactory) return bean;
    // Slots register in declaration order as the object is built, so there is nothing to
    // search or cache per class.
    for (InjectSlot* slot : target->GetInjectSlots()) slot->Fill(*m_ObjectFactory, beanName);
    return bean;
}

BeanObject InjectBeanPostProcessor::PostProcessAfterInitialization(BeanObject bean, const std::string&) { return bean; }

}  // namespace Hollin
