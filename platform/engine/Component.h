#pragma once
// A behaviour attached to a game object. The engine calls the lifecycle hooks in one place
// (Engine), in its order; a derived component overrides the hooks it needs and never calls
// a parent's hook.
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class GameObject;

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

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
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
    GameObject* m_GameObject = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_EnableCalled = false;
    bool m_Started = false;
};

}  // namespace engine

#include "platform/engine/GameObject.h"

template <typename T>
T* engine::Component::GetComponent() const {
    return m_GameObject ? m_GameObject->GetComponent<T>() : nullptr;
}
