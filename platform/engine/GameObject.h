#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <type_traits>
#include <typeinfo>
// A node of the scene tree: name, active flag, parent and children, a transform and its
// components. Created with GameObject::Create; owned by its parent or its scene.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ClassIndex.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

class Component;
class Scene;

class CloneMap;

// dynamic_cast<T*> of a component, remembered by the component's class. Scene searches ask it
// of every component they pass, and a cast through the class tree compares type names; the
// answer, and where the T lies in the object, is the same for every object of one class, so
// each class is cast once per asked type and its answer kept in that type's table, in the
// slot of the class's number. What comes back is always what dynamic_cast gives. A slot is
// one atomic word written whole, so threads that fill it at once write the same answer.
template <typename T, typename C>
T* CachedCast(C* c) {
    if (!c) return nullptr;
    std::atomic<std::int32_t>* slot = class_index::Answers<T, std::remove_cv_t<C>>::Slot(class_index::Of(*c).index);
    char* base = const_cast<char*>(reinterpret_cast<const char*>(c));
    if (slot) {
        const std::int32_t packed = slot->load(std::memory_order_relaxed);
        if (packed & 1) {
            if (!(packed & 2)) return nullptr;
            return static_cast<T*>(static_cast<void*>(base + (packed >> 2)));
        }
    }
    T* cast = dynamic_cast<T*>(c);
    if (slot) {
        const std::ptrdiff_t offset = cast ? reinterpret_cast<const char*>(cast) - base : 0;
        if (offset >= -(1 << 28) && offset < (1 << 28))
            slot->store(static_cast<std::int32_t>(offset * 4 + (cast ? 2 : 0) + 1), std::memory_order_relaxed);
    }
    return cast;
}

namespace class_index {
// The classes a search for a T may meet (see Wanted).
template <typename T>
Mask WantedOf() {
    static Wanted wanted;
    return wanted.Now(typeid(T));
}
}  // namespace class_index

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
    // The searches below skip every subtree that holds no class the asked type may be.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return FirstInChildren<T>(includeInactive, class_index::WantedOf<T>());
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        CollectInChildren(out, includeInactive, class_index::WantedOf<T>());
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    // Calls `f` with each live component that is a T, in order, without making a list (the
    // draw list's walk asks this of every object every frame). A component added by `f` is
    // visited too; `f` must not remove any.
    template <typename T, typename F>
    void ForEachComponent(F&& f) const {
        for (std::size_t i = 0; i < m_Components.size(); ++i) {
            Component* c = m_Components[i].get();
            if (auto* t = CachedCast<T>(c); t && !IsGone(c)) f(t);
        }
    }
    const std::vector<std::shared_ptr<Component>>& GetAllComponents() const { return m_Components; }
    // False only when no class of `wanted` (a union of WantedOf sets) is attached at or below
    // this object: a walk that looks for a few classes skips such a subtree whole.
    bool MayHoldBelow(const class_index::Mask& wanted) const { return m_Classes.Meets(wanted); }

    // When this object last changed in a way that values worked out below it depend on: its
    // parent set, a component attached or destroyed, or what MarkChanged says. Values worked
    // out from the tree (a UI element's rectangle) keep the TreeVersion they were worked out
    // at and hold while no object from theirs up to the root has changed since.
    std::uint64_t ChangedAt() const { return m_ChangedAt; }
    void MarkChanged() { m_ChangedAt = s_TreeVersion.fetch_add(1, std::memory_order_relaxed) + 1; }
    static std::uint64_t TreeVersion() { return s_TreeVersion.load(std::memory_order_relaxed); }

    // Keeps this root object alive across scene loads.
    void DontDestroyOnLoad();

protected:
    void DestroyNow() override;
    void MarkForDestroy() override;

private:
    template <typename T>
    T* FirstInChildren(bool includeInactive, const class_index::Mask& wanted) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (!m_Classes.Meets(wanted)) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : m_Children)
            if (auto* t = child->FirstInChildren<T>(includeInactive, wanted)) return t;
        return nullptr;
    }
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, const class_index::Mask& wanted) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        if (!m_Classes.Meets(wanted)) return;
        for (auto& c : m_Components)
            if (auto* t = CachedCast<T>(c.get()); t && !IsGone(c.get())) out.push_back(t);
        for (auto& child : m_Children) child->CollectInChildren(out, includeInactive, wanted);
    }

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
    std::uint64_t m_ChangedAt = 0;
    // Every class attached to this object or below it since it was made or moved here (a
    // class may stay after its components go: a search then only looks in vain).
    class_index::Mask m_Classes;
    static inline std::atomic<std::uint64_t> s_TreeVersion{0};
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
