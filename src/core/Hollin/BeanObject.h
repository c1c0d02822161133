#pragma once
// What the container stores for a bean: the object (owned by the container for plain beans,
// borrowed from the scene for components), its class entry for casts, and for a prototype
// bean the supplier that makes a new instance per lookup.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "core/Hollin/IBeanPostProcessor.h"
#include "core/Hollin/Injectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeName.h"

namespace Hollin {

class ClassInfo;
class BeanObject;
using Supplier = std::function<BeanObject()>;

// The qualified type name: a bean's default name and the key of the interface map.
template <typename T>
std::string QualifiedTypeName() {
    return engine::FullTypeName(typeid(T));
}

// Defined with the class table.
std::shared_ptr<const ClassInfo> FindClassInfo(std::type_index type);
// The table's entry of T, else T's own description (core/Hollin/ClassInfo.h).
template <typename T>
std::shared_ptr<const ClassInfo> ClassOf();
void* CastWithClass(const ClassInfo& info, void* self, std::type_index target);

// A weak handle to a bean: empty once the bean is gone (a destroyed component, a dropped
// container), so an injected field never dangles.
template <typename T>
class BeanPtr {
public:
    BeanPtr() = default;
    // A handle to an object handed over without the container: a scene object is tested for
    // destruction as the container's own are; anything else must outlive the handle.
    static BeanPtr Borrow(T* object) {
        BeanPtr ptr;
        ptr.m_Ptr = object;
        if (!object) return ptr;
        ptr.m_Kind = Kind::Static;
        if constexpr (std::is_polymorphic_v<T>)
            if (auto* scene = dynamic_cast<engine::Object*>(object)) {
                ptr.m_Kind = Kind::EngineObject;
                ptr.m_Object = engine::Ref<engine::Object>(scene);
            }
        return ptr;
    }
    T* Get() const {
        switch (m_Kind) {
            case Kind::Owned: return m_Owner.expired() ? nullptr : m_Ptr;
            case Kind::EngineObject: return m_Object ? m_Ptr : nullptr;
            case Kind::Static: return m_Ptr;
            default: return nullptr;
        }
    }

private:
    friend class BeanObject;
    enum class Kind { None, Owned, EngineObject, Static };
    T* m_Ptr = nullptr;
    Kind m_Kind = Kind::None;
    std::weak_ptr<const void> m_Owner;
    engine::Ref<engine::Object> m_Object;
};

class BeanObject {
public:
    BeanObject() = default;

    // A plain bean the container owns.
    template <typename T>
    static BeanObject Owned(std::shared_ptr<T> object) {
        BeanObject bean = Describe(object.get());
        bean.m_Owned = std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_const_t<T>>(object));
        bean.m_Kind = Kind::Owned;
        return bean;
    }
    // An object someone else keeps: a scene component (tested for destruction), or an object
    // that outlives the container.
    template <typename T>
    static BeanObject Borrowed(T* object) {
        BeanObject bean = Describe(object);
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            bean.m_Object = engine::Ref<engine::Object>(object);
            bean.m_Kind = Kind::EngineObject;
        } else {
            bean.m_Kind = Kind::Static;
        }
        return bean;
    }
    // A component whose class is not in the class table; its fields are still filled.
    static BeanObject ForComponent(engine::Component* component);
    static BeanObject FromSupplier(Supplier supplier);

    bool IsEmpty() const { return m_Kind == Kind::None; }
    bool IsSupplier() const { return m_Kind == Kind::Supplier; }
    // False for an empty handle and for a component that has been destroyed.
    bool IsAlive() const;
    void* Raw() const { return IsAlive() ? m_Ptr : nullptr; }
    std::type_index Type() const { return *m_Type; }
    std::string TypeName() const { return engine::FullTypeName(*m_Type); }
    const std::shared_ptr<const ClassInfo>& Class() const { return m_Class; }
    bool SameObject(const BeanObject& other) const { return m_Ptr == other.m_Ptr && *m_Type == *other.m_Type; }

    // The object as the given type: itself, one of its registered interfaces, or the type its
    // marker names; null when it is none of these or is gone.
    void* CastTo(std::type_index target) const;
    template <typename T>
    T* As() const {
        return static_cast<T*>(CastTo(typeid(T)));
    }
    template <typename T>
    BeanPtr<T> Ptr() const {
        BeanPtr<T> ptr;
        ptr.m_Ptr = As<T>();
        if (!ptr.m_Ptr) return ptr;
        switch (m_Kind) {
            case Kind::Owned:
                ptr.m_Kind = BeanPtr<T>::Kind::Owned;
                ptr.m_Owner = m_Owned;
                break;
            case Kind::EngineObject:
                ptr.m_Kind = BeanPtr<T>::Kind::EngineObject;
                ptr.m_Object = m_Object;
                break;
            default: ptr.m_Kind = BeanPtr<T>::Kind::Static; break;
        }
        return ptr;
    }

    Injectable* GetInjectable() const { return IsAlive() ? m_Injectable : nullptr; }
    IBeanPostProcessor* GetPostProcessor() const { return IsAlive() ? m_PostProcessor : nullptr; }
    IOrdered* GetOrdered() const { return IsAlive() ? m_Ordered : nullptr; }
    const Supplier* GetSupplier() const { return m_Supplier.get(); }
    // The scene object behind a borrowed component; null for every other kind of bean.
    const engine::Object* EngineObject() const { return m_Kind == Kind::EngineObject ? m_Object.Get() : nullptr; }

private:
    enum class Kind { None, Owned, EngineObject, Static, Supplier };

    template <typename T>
    static BeanObject Describe(T* object) {
        BeanObject bean;
        using Plain = std::remove_const_t<T>;
        Plain* plain = const_cast<Plain*>(object);
        bean.m_Ptr = static_cast<void*>(plain);
        bean.m_Type = &typeid(Plain);
        bean.m_Class = ClassOf<Plain>();
        if constexpr (std::is_base_of_v<Injectable, Plain>) bean.m_Injectable = plain;
        if constexpr (std::is_base_of_v<IBeanPostProcessor, Plain>) bean.m_PostProcessor = plain;
        if constexpr (std::is_base_of_v<IOrdered, Plain>) bean.m_Ordered = plain;
        return bean;
    }

    Kind m_Kind = Kind::None;
    void* m_Ptr = nullptr;
    const std::type_info* m_Type = &typeid(void);
    std::shared_ptr<const ClassInfo> m_Class;
    std::shared_ptr<void> m_Owned;
    engine::Ref<engine::Object> m_Object;
    Injectable* m_Injectable = nullptr;
    IBeanPostProcessor* m_PostProcessor = nullptr;
    IOrdered* m_Ordered = nullptr;
    std::shared_ptr<Supplier> m_Supplier;
};

}  // namespace Hollin

// ClassOf, used by BeanObject's templates above, is defined with the class table.
#include "core/Hollin/ClassInfo.h"
