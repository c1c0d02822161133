#pragma once
// Copies of templates with a clean transform: the copy sits at its parent's origin, at scale
// one and without rotation, whatever the template's own transform was.
#include <string>
#include <type_traits>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class Instantiator {
public:
    // The copy is named after the template with `id` after it ("Item" and 3 give "Item3").
    template <typename T>
    static T* Create(const T& original, engine::GameObject* parent, int id) {
        T* copy = engine::GameObject::Instantiate(original, parent);
        if (!copy) return nullptr;
        copy->GetGameObject()->SetName(original.GetGameObject()->GetName() + std::to_string(id));
        ValidateTransform(copy);
        return copy;
    }
    template <typename T>
    static T* Create(const T& original, engine::GameObject* parent, const std::string& name) {
        T* copy = engine::GameObject::Instantiate(original, parent);
        if (!copy) return nullptr;
        copy->GetGameObject()->SetName(name);
        ValidateTransform(copy);
        return copy;
    }
    // The copy stands where `target` stands in the world, unrotated, at scale one.
    template <typename T>
    static T* Create(const T& original, engine::GameObject* parent, const engine::GameObject& target, const std::string& name) {
        T* copy = engine::GameObject::Instantiate(original, parent);
        if (!copy) return nullptr;
        engine::GameObject* object = copy->GetGameObject();
        object->SetPosition(target.GetPosition());
        object->localRotation = 0;
        object->SetName(name);
        ValidateScale(copy);
        return copy;
    }

    // Scale one, then position zero, then no rotation. A missing object is left alone.
    template <typename O>
    static void ValidateTransform(O* object) {
        ValidateScale(object);
        ValidatePosition(object);
        ValidateRotation(object);
    }
    template <typename O>
    static void ValidateScale(O* object) {
        if (engine::GameObject* go = ObjectOf(object)) go->localScale = engine::Vector3::One();
    }
    template <typename O>
    static void ValidatePosition(O* object) {
        if (engine::GameObject* go = ObjectOf(object)) go->localPosition = {};
    }
    template <typename O>
    static void ValidateRotation(O* object) {
        if (engine::GameObject* go = ObjectOf(object)) go->localRotation = 0;
    }

private:
    // The transform of a scene object, or of a component's object; nothing for anything else.
    template <typename O>
    static engine::GameObject* ObjectOf(O* object) {
        if (!object) return nullptr;
        if constexpr (std::is_base_of_v<engine::GameObject, O>) return object;
        else if constexpr (std::is_base_of_v<engine::Component, O>) return object->GetGameObject();
        else return nullptr;
    }
};
