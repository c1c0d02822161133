#pragma once
// Finding one component of a type anywhere, inactive objects included, or making it.
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TypeName.h"

namespace VexPlugins::Patterns {

class Utils {
public:
    // An active T of the loaded scenes, else a T anywhere in the active scene, inactive
    // objects included.
    template <typename T>
    static T* Find() {
        if (T* found = engine::Engine::Get().FindObjectOfType<T>(false)) return found;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
        return nullptr;
    }

    // Find, or with autoCreate a new object named after the type carrying a new T (not kept
    // across scene changes).
    template <typename T>
    static T* FindOrCreate(bool autoCreate) {
        if (T* found = Find<T>()) return found;
        if (!autoCreate) return nullptr;
        return engine::GameObject::Create(engine::ShortTypeName(typeid(T)))->template AddComponent<T>();
    }
};

}  // namespace VexPlugins::Patterns
