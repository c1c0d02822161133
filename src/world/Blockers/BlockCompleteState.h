#pragma once
// The barrier panel after the wait: the rock is gone and the player confirms with a tap.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "world/Blockers/IBLockState.h"

class BlockCompleteState final : public engine::Component, public IBLockState {
public:
    engine::Event<> OnComplete;

    // ---- set in the scene ----
    engine::Ref<ui::Button> button;

    void Activate();
    void Deactivate() override;
    void Complete() { OnComplete.Invoke(); }
    // Wires the button, once; also done when the panel starts.
    void Bind();

protected:
    void Start() override { Bind(); }

private:
    bool m_Bound = false;
};
