/*
 * Carries one button through a touch: Check remembers it when the finger lands, Block disables it
 * and Release enables and forgets it. FollowDragTouch makes the first and last calls, while Block
 * is left to the caller, which knows whether the view moved. The flag m_IsBlockButton means that a
 * button is remembered, not that it is already disabled.
 */
#include "ui/Camera/DragButtonBlock.h"

#include "platform/ui/EventSystem.h"
#include "ui/Input/IInputAdapter.h"

void DragButtonBlock::Check(const ui::EventSystem* system) {
    if (m_IsBlockButton || !system) return;
    for (const auto& [id, pointer] : system->Pointers()) {
        if (!pointer.pressed) continue;
        engine::GameObject* pressed = pointer.pointerPress.Get();
        ui::Button* button = pressed ? pressed->GetComponent<ui::Button>() : nullptr;
        if (!button) continue;
        m_SelectButtonStartMove = button;
        m_IsBlockButton = true;
        return;
    }
}

void DragButtonBlock::Block() {
    if (!m_IsBlockButton) return;
    // Block may run on each frame of a drag; testing interactable keeps the tint refresh to the
    // first.
    if (ui::Button* button = m_SelectButtonStartMove.Get(); button && button->interactable) {
        button->interactable = false;
        button->RefreshTint();
    }
}

void DragButtonBlock::Release() {
    if (!m_IsBlockButton) return;
    if (ui::Button* button = m_SelectButtonStartMove.Get()) {
        button->interactable = true;
        button->RefreshTint();
    }
    m_SelectButtonStartMove = nullptr;
    m_IsBlockButton = false;
}

bool FollowDragTouch(IInputAdapter& input, bool& swiping, bool& inertia, DragButtonBlock& buttons, const ui::EventSystem* system) {
    if (input.Down()) {
        // Landing returns before Move and Up are read, so it wins over both in the same frame.
        inertia = false;
        buttons.Check(system);
        return true;
    }
    if (input.Move()) {
        swiping = true;
        inertia = false;
    } else if (input.Up()) {
        swiping = false;
        buttons.Release();
    }
    return false;
}
