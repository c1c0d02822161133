#pragma once
// A behaviour attached to a game object. The engine calls the lifecycle hooks in one place
// (Engine), in its order; a derived component overrides the hooks it needs and never calls
// a parent's hook.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/engine/ClassIndex.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class GameObject;

// Originals to their copies during GameObject::Instantiate, so a clone's references to
// objects inside the cloned tree can be pointed at the new tree.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { m_Map[original] = copy; }
    Object* Find(const Object* original) const {
        auto it = m_Map.find(original);
        return it == m_Map.end() ? nullptr : it->second;
    }
    // Repoints a reference into the cloned tree; references outside it are kept.
    template <typename T>
    void Remap(Ref<T>& ref) const {
        if (T* raw = ref.Get())
            if (auto* copy = dynamic_cast<T*>(Find(raw))) ref = Ref<T>(copy);
    }
    template <typename T>
    void Remap(T*& ptr) const {
        if (ptr)
            if (auto* copy = dynamic_cast<T*>(Find(ptr))) ptr = copy;
    }

private:
    std::unordered_map<const Object*, Object*> m_Map;
};

class Component : public Object {
public:
    GameObject* GetGameObject() const { return m_GameObject; }
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    // Starts a routine on this component; its first part runs at once.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // A fresh copy for GameObject::Instantiate (made by ENGINE_CLONEABLE); nullptr when the
    // type cannot be cloned.
    virtual std::shared_ptr<Component> Clone() const { return nullptr; }

protected:
    Component() = default;
    // A copy starts unattached and before Awake; only the enabled flag is carried over.
    Component(const Component& other) : Object(other), m_Enabled(other.m_Enabled) {}
    // Called on the copy once the whole tree is cloned, before its Awake.
    virtual void OnCloned(const CloneMap& /*map*/) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    void DestroyNow() override;
    void MarkForDestroy() override;

private:
    friend class Engine;
    friend class GameObject;
    friend const class_index::Entry& class_index::Of(const Component& component);
    // Few component types have a per-frame hook, yet every component is in the frame passes:
    // the empty defaults note that this one has none, and the engine leaves it out of that
    // pass from then on. They are private so that no override can call them and be taken
    // for a type without the hook (overriding a private virtual is allowed).
    virtual void Update() { m_NoUpdate = true; }
    virtual void LateUpdate() { m_NoLateUpdate = true; }

    GameObject* m_GameObject = nullptr;
    // Where the component came in the engine's order of components, which the passes keep.
    std::uint64_t m_Serial = 0;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_EnableCalled = false;
    bool m_Started = false;
    bool m_NoUpdate = false;
    bool m_NoLateUpdate = false;
    // The entry of the dynamic class this component had when it was last cast.
    mutable std::atomic<const class_index::Entry*> m_Class{nullptr};
};

}  // namespace engine

// Inside a component class: lets GameObject::Instantiate copy it with its copy constructor.
#define ENGINE_CLONEABLE(Type) \
    std::shared_ptr<::engine::Component> Clone() const override { return std::make_shared<Type>(*this); }

#include "platform/engine/GameObject.h"

// Asked of every component three times a frame: kept inline.
inline bool engine::Component::IsActiveAndEnabled() const {
    return m_Enabled && !IsDestroyed() && m_GameObject && m_GameObject->ActiveInHierarchy();
}

// Checked against the dynamic type each time: a cast asked while a base constructs or
// destroys the component answers for the class it is at that moment.
inline const engine::class_index::Entry& engine::class_index::Of(const Component& component) {
    const std::type_info* type = &typeid(component);
    const Entry* known = component.m_Class.load(std::memory_order_acquire);
    if (known && known->type == type) return *known;
    const Entry& found = Of(*type);
    component.m_Class.store(&found, std::memory_order_release);
    return found;
}

template <typename T>
T* engine::Component::GetComponent() const {
    return m_GameObject ? m_GameObject->GetComponent<T>() : nullptr;
}
