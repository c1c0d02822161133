#pragma once
#include <string>
#include <vector>

#include "core/Hollin/BeanObject.h"
#include "core/Hollin/Contexts.h"
#include "core/Hollin/IObjectFactory.h"
#include "platform/engine/Component.h"

namespace Hollin {

// The container as the game sees it.
class IApplicationContext {
public:
    virtual ~IApplicationContext() = default;

    virtual BeanObject GetBean(const std::string& name, const std::string& qualifier = {}) = 0;
    // Builds the container from the class table and the given scene components.
    virtual void InitContext(const std::vector<engine::Component*>& components) = 0;
    virtual void AddVeltrixsToBeans(const std::vector<engine::Component*>* components) = 0;
    // Fills and initialises a component that is not a bean (made later, from a template).
    virtual BeanObject ConfigureObject(engine::Component* component) = 0;
    virtual void ConfigureBeansInContext(ContextType context) = 0;
    virtual void ClearBeansFromContext(ContextType context) = 0;
    virtual IObjectFactory& GetObjectFactory() = 0;

    template <typename T>
    T* GetBean(const std::string& qualifier = {}) {
        return IObjectFactory::CastBean<T>(GetBean(QualifiedTypeName<T>(), qualifier), QualifiedTypeName<T>());
    }
};

}  // namespace Hollin
