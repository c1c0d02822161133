#pragma once
// Base of components that may sit on an inactive object when the container takes in their
// scene: the container skips them then, and they configure themselves (fields filled, init
// method run) the first time they are enabled. They never become beans.
#include "core/Hollin/Injectable.h"
#include "platform/engine/Component.h"

namespace Hollin {

class IApplicationContext;

class FastMonoController : public engine::Component, public Injectable {
public:
    void SetInactiveOnStart() { m_IsInactiveOnStart = true; }
    bool IsInactiveOnStart() const { return m_IsInactiveOnStart; }
    bool IsConfigured() const { return m_AlreadyConfigure; }
    void Configure(IApplicationContext* context);

protected:
    void OnEnable() final;
    // The enable hook of derived classes.
    virtual void OnEnabled() {}

private:
    bool m_IsInactiveOnStart = false;
    bool m_AlreadyConfigure = false;
};

}  // namespace Hollin
