#pragma once
// Base of everything that lives in a scene. Objects are owned by the scene tree; other code
// holds them through Ref<T>, which tests false once the object is destroyed.
#include <memory>
#include <string>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // True from the moment Destroy took effect (end of frame, or DestroyImmediate).
    bool IsDestroyed() const { return m_Destroyed; }

    // Destroys a game object with its children, or a single component, at the end of the frame.
    static void Destroy(Object* object);
    static void DestroyImmediate(Object* object);

protected:
    // Clones (Instantiate) copy the name only; the copy gets its own identity.
    Object(const Object& other) : std::enable_shared_from_this<Object>(), m_Name(other.m_Name) {}
    virtual void DestroyNow() = 0;
    virtual void MarkForDestroy() = 0;
    std::string m_Name;
    bool m_Destroyed = false;
    bool m_PendingDestroy = false;

    friend class Engine;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_Raw(object) {
        if (object) m_Weak = object->weak_from_this();
    }
    template <typename U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    bool IsAlive() const { return m_Raw && !m_Weak.expired() && !m_Raw->IsDestroyed(); }
    explicit operator bool() const { return IsAlive(); }
    T* Get() const { return IsAlive() ? m_Raw : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_Raw = nullptr;
    std::weak_ptr<const Object> m_Weak;
};

}  // namespace engine
