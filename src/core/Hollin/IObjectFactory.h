#pragma once
// The container state: bean table, definitions, interface map, recipes, contexts, scopes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hollin/BeanDefinition.h"
#include "core/Hollin/BeanObject.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Contexts.h"
#include "core/Hollin/HollinException.h"
#include "core/Hollin/IScope.h"
#include "platform/engine/Component.h"

namespace Hollin {

class IObjectFactory {
public:
    virtual ~IObjectFactory() = default;

    // A bean by name or qualified type name; an empty qualifier means none.
    virtual BeanObject GetBean(const std::string& name, const std::string& qualifier = {}) = 0;
    // Every bean registered under an interface, in registration order; none when no class
    // implementing it was ever registered.
    virtual std::optional<std::vector<BeanObject>> GetBeansByInterface(const std::string& key) = 0;
    virtual void CreateBeans() = 0;
    virtual void ConfigureBeans() = 0;
    virtual BeanObject ConfigureBean(const std::string& name, BeanObject bean) = 0;
    virtual void AddBeanDefinition(const std::string& name, const std::optional<std::string>& implementation, const std::string& scope,
                                   const std::optional<std::string>& initMethod = std::nullopt,
                                   const std::optional<std::string>& destroyMethod = std::nullopt) = 0;
    virtual void AddBeanRecipe(BeanObject configurator, const BeanMethodInfo& method, const std::string& name) = 0;
    // Nothing happens for a null list.
    virtual void AddVeltrixsToBeans(const std::vector<engine::Component*>* components) = 0;
    virtual void ConfigureBeansInContext(ContextType context) = 0;
    virtual void ClearBeansFromContext(ContextType context) = 0;
    virtual void FoundInitAndDestroyMethods(const ClassInfo& type, std::optional<std::string>& initMethod,
                                            std::optional<std::string>& destroyMethod) = 0;
    virtual std::string GetNameFromMonoController(const MonoControllerSettings& marker, engine::Component& component) = 0;
    virtual void AddScope(const std::string& name, std::shared_ptr<IScope> scope) = 0;
    virtual BeanObject GetNewObject(const BeanDefinition& definition) = 0;
    virtual void SaveBeanInjectPath(const std::string& beanName, const std::string& key) = 0;
    // Classes that are not in the class table but that the container must be able to make.
    virtual void KnowClass(std::shared_ptr<const ClassInfo> info) = 0;

    template <typename T>
    T* GetBean(const std::string& qualifier = {}) {
        return CastBean<T>(GetBean(QualifiedTypeName<T>(), qualifier), QualifiedTypeName<T>());
    }
    template <typename T>
    std::optional<std::vector<T*>> GetBeansByInterface() {
        auto beans = GetBeansByInterface(QualifiedTypeName<T>());
        if (!beans) return std::nullopt;
        std::vector<T*> out;
        for (auto& bean : *beans)
            if (T* t = CastBean<T>(bean, QualifiedTypeName<T>())) out.push_back(t);
        return out;
    }

    // A live bean that is not a T is a wiring fault; a destroyed component reads as null.
    template <typename T>
    static T* CastBean(const BeanObject& bean, const std::string& name) {
        if (!bean.IsAlive()) return nullptr;
        T* t = bean.As<T>();
        if (!t) throw HollinException("bean with name: " + name + " of type " + bean.TypeName() + " is not a " + QualifiedTypeName<T>());
        return t;
    }
};

}  // namespace Hollin
