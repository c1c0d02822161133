/*
 * Wraps scene components and suppliers as beans at run time, and answers the liveness check that
 * raw access and casts depend on.
 */
#include "core/Hollin/BeanObject.h"

#include "core/Hollin/ClassInfo.h"

namespace Hollin {

BeanObject BeanObject::ForComponent(engine::Component* component) {
    if (!component) return {};
    // Dereferencing makes typeid give the most derived class; the fallback below records only
    // engine::Component as the type.
    if (auto info = FindClassInfo(typeid(*component)); info && info->wrapComponent) return info->wrapComponent(component);
    BeanObject bean = Borrowed(component);
    // Without a table entry only the Inject slots can be reached, through the common base.
    bean.m_Injectable = dynamic_cast<Injectable*>(component);
    return bean;
}

BeanObject BeanObject::FromSupplier(Supplier supplier) {
    BeanObject bean;
    bean.m_Kind = Kind::Supplier;
    bean.m_Supplier = std::make_shared<Supplier>(std::move(supplier));
    return bean;
}

// A supplier bean takes the default branch, so Raw and CastTo give null for it.
bool BeanObject::IsAlive() const {
    switch (m_Kind) {
        case Kind::Owned:
        case Kind::Static: return m_Ptr != nullptr;
        case Kind::EngineObject: return static_cast<bool>(m_Object);
        default: return false;
    }
}

void* BeanObject::CastTo(std::type_index target) const {
    void* self = Raw();
    if (!self) return nullptr;
    // An exact match needs no class entry, which may be null.
    if (std::type_index(*m_Type) == target) return self;
    return m_Class ? CastWithClass(*m_Class, self, target) : nullptr;
}

}  // namespace Hollin
