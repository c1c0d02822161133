#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <typeinfo>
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

// dynamic_cast<T*> of a component, remembered by the component's class. Scene searches ask it
// of every component they pass, and a cast through the class tree compares type names; the
// answer, and where the T lies in the object, is the same for every object of one class, so
// each class is cast once and its answer kept in a small table (a class whose slot another
// holds is cast again). What comes back is always what dynamic_cast gives. A slot names its
// class before and after its answer is read, so a thread filling it meanwhile (one at a time)
// is seen.
template <typename T, typename C>
T* CachedCast(C* c) {
    if (!c) return nullptr;
    struct Answer {
        std::atomic<const std::type_info*> type{nullptr};
        std::atomic<std::ptrdiff_t> offset{0};  // twice the offset, plus one when it is a T
    };
    static Answer answers[64];
    static std::mutex filling;
    const std::type_info* type = &typeid(*c);
    Answer& answer = answers[(reinterpret_cast<std::uintptr_t>(type) >> 4) % 64];
    if (answer.type.load() == type) {
        const std::ptrdiff_t packed = answer.offset.load();
        if (answer.type.load() == type) {
            if (!(packed & 1)) return nullptr;
            return static_cast<T*>(static_cast<void*>(const_cast<char*>(reinterpret_cast<const char*>(c)) + (packed >> 1)));
        }
    }
    T* cast = dynamic_cast<T*>(c);
    const std::ptrdiff_t offset = cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(c) : 0;
    std::lock_guard<std::mutex> lock(filling);
    answer.type.store(nullptr);
    answer.offset.store(offset * 2 + (cast ? 1 : 0));
    answer.type.store(type);
    return cast;
}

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
            if (auto* t = CachedCast<T>(c.get()); t && !IsGone(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_Components)
            if (auto* t = CachedCast<T>(c.get()); t && !IsGone(c.get())) out.push_back(t);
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
        for (auto& c : m_Components)
            if (auto* t = CachedCast<T>(c.get()); t && !IsGone(c.get())) out.push_back(t);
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
