#pragma once
#include <cstdint>
// A node of the scene tree: name, active flag, parent and children, a transform and its
// components. Created with GameObject::Create; owned by its parent or its scene.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

class Component;
class Scene;

class CloneMap;

class GameObject final : public Object {
public:
    GameObject() = default;
    GameObject(const GameObject&) = delete;

    // A new object under `parent`, or at the root of the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // A copy of `original` with its children and cloneable components, placed under `parent`
    // (or at the root of the active scene) with the original's local transform. The copies
    // wake once the whole tree is built. Components that cannot be cloned are left out and
    // logged.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // The same, returning the copy of `component` in the new tree.
    template <typename T>
    static T* Instantiate(const T& component, GameObject* parent = nullptr);
    // Instantiate that also reports which copy belongs to which original.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent, CloneMap& map);

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    GameObject* GetParent() const { return m_Parent; }
    void SetParent(GameObject* parent);
    std::size_t GetChildCount() const { return m_Children.size(); }
    GameObject* GetChild(std::size_t index) const { return m_Children.at(index).get(); }
    // Child by name, or a path of names "a/b/c".
    GameObject* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    Scene* GetScene() const { return m_Scene; }

    // Transform, relative to the parent.
    Vector3 localPosition{};
    Vector3 localScale = Vector3::One();
    float localRotation = 0;  // degrees around z
    Vector3 GetPosition() const;
    void SetPosition(Vector3 world);

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(component);
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsGone(c.get())) out.push_back(t);
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : m_Children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : m_Children) child->GetComponentsInChildren(out, includeInactive);
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    const std::vector<std::shared_ptr<Component>>& GetAllComponents() const { return m_Components; }

    // Keeps this root object alive across scene loads.
    void DontDestroyOnLoad();

protected:
    void DestroyNow() override;
    void MarkForDestroy() override;

private:
    friend class Engine;
    friend class SceneManager;
    friend class Scene;
    friend class Component;
    static bool IsGone(const Component* c);
    void Attach(std::shared_ptr<Component> component);
    void SetSceneRecursive(Scene* scene);
    void PropagateActivation(bool active);
    std::shared_ptr<GameObject> DetachSelf();
    static GameObject* CloneTree(const GameObject& original, GameObject* parent, CloneMap& map, std::vector<Component*>& copies);

    bool m_ActiveSelf = true;
    GameObject* m_Parent = nullptr;
    // ActiveInHierarchy is asked for every component three times a frame, so each object
    // keeps the answer and sets it again for itself and its subtree whenever its activity,
    // its parent or its destruction changes it.
    bool m_ActiveInHierarchy = true;
    void RefreshActiveInHierarchy();
    Scene* m_Scene = nullptr;
    std::vector<std::shared_ptr<GameObject>> m_Children;
    std::vector<std::shared_ptr<Component>> m_Components;
};

}  // namespace engine

#include "platform/engine/Component.h"

template <typename T>
T* engine::GameObject::Instantiate(const T& component, GameObject* parent) {
    const GameObject* owner = component.GetGameObject();
    if (!owner) return nullptr;
    CloneMap map;
    Instantiate(*owner, parent, map);
    return dynamic_cast<T*>(map.Find(&component));
}
