#pragma once
// A field for a collaborator the owner can do without: `InjectOptional<IFoo> m_Foo{this};`
// takes the one bean of IFoo (or of the class IFoo, or the bean named by the qualifier) as
// `Inject` does, and reads as null where the container holds none, so the owner goes on with
// its neutral value in a scene without it. Two candidates and no qualifier are a wiring
// fault, as for `Inject`.
#include <string>
#include <utility>

#include "core/Hollin/BeanObject.h"
#include "core/Hollin/HollinException.h"
#include "core/Hollin/IObjectFactory.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"

namespace Hollin {

template <typename T>
class InjectOptional final : public InjectOne<T> {
public:
    explicit InjectOptional(Injectable* owner, std::string qualifier = {}) : InjectOne<T>(owner, std::move(qualifier)) {}

    void Fill(IObjectFactory& factory, const std::string& beanName) override {
        const std::string key = QualifiedTypeName<T>();
        this->Clear();
        auto live = factory.GetBeansByInterface(key);
        BeanObject bean;
        if (live && !live->empty()) {
            // One live bean, or a choice the qualifier makes: the container's own answer.
            bean = factory.GetBean(key, this->Qualifier());
        } else {
            // No live bean of the interface: a class asked for by its own name, or nothing.
            try {
                bean = factory.GetBean(key, this->Qualifier());
            } catch (const HollinException&) {
                return;
            }
        }
        this->Hold(factory, std::move(bean), beanName);
    }
};

}  // namespace Hollin
