#pragma once
// Making objects from templates with their injected fields filled. A template is a builder
// function (templates are code, not assets): it creates the object tree under the parent and
// returns the component that stands for it.
#include <functional>

#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/VeltrixBeanContainerForPrefabs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace Hollin {

class HollinUtils {
public:
    template <typename T>
    using Template = std::function<T*(engine::GameObject* parent)>;

    // Builds the template at the position and rotation under the parent; with a current
    // container, the result and every component on the objects its
    // VeltrixBeanContainerForPrefabs lists are configured (not registered as beans).
    template <typename T>
    static T* Instantiate(const Template<T>& build, engine::Vector3 position = {}, float rotation = 0, engine::GameObject* parent = nullptr) {
        if (!build) return nullptr;
        T* created = build(parent);
        if (!created) return nullptr;
        engine::GameObject* object = created->GetGameObject();
        if (object) {
            object->SetPosition(position);
            object->localRotation = rotation;
        }
        IApplicationContext* context = ApplicationContext::GetContext();
        if (!context) return created;
        BeanObject configured = context->ConfigureObject(created);
        T* result = configured.template As<T>();
        // A class without a table entry comes back as a plain component; it is still the T.
        if (!result && configured.Raw() == static_cast<void*>(static_cast<engine::Component*>(created))) result = created;
        if (auto* beans = object ? object->GetComponent<VeltrixBeanContainerForPrefabs>() : nullptr)
            for (auto& listed : beans->GetBeanList())
                if (engine::GameObject* beanObject = listed.Get())
                    for (auto& component : beanObject->GetAllComponents())
                        if (!component->IsDestroyed()) context->ConfigureObject(component.get());
        return result;
    }
};

}  // namespace Hollin
