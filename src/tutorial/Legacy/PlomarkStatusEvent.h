#pragma once
// Keeps an arrow out of the way of its object: while registered, the arrow hides when the
// object becomes active (a window or panel over the arrow's target) and shows again when it
// becomes inactive.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

class PlomarkStatusEvent final : public engine::Component {
public:
    void Register(engine::GameObject* arrow);
    void Unregister() { m_Arrow = {}; }

protected:
    void OnEnable() override { Show(false); }
    void OnDisable() override { Show(true); }

private:
    void Show(bool shown);

    engine::Ref<engine::GameObject> m_Arrow;
};
