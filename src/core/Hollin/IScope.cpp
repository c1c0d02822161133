#include "core/Hollin/IScope.h"

#include "core/Hollin/IObjectFactory.h"

namespace Hollin {

BeanObject SingletonScope::Get(const BeanDefinition& definition, IObjectFactory& factory) { return factory.GetNewObject(definition); }

BeanObject PrototypeScope::Get(const BeanDefinition& definition, IObjectFactory& factory) {
    // The supplier lives in the factory's own bean table, so the reference stays valid.
    IObjectFactory* owner = &factory;
    return BeanObject::FromSupplier([owner, definition] { return owner->GetNewObject(definition); });
}

}  // namespace Hollin
