/*
 * Shows or hides the confirmation panel and passes a tap on its button on as OnComplete, wiring
 * the button once.
 */
#include "world/Blockers/BlockCompleteState.h"

#include "platform/engine/GameObject.h"

void BlockCompleteState::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    if (ui::Button* b = button.Get()) b->onClick.AddListener([this] { Complete(); });
}

void BlockCompleteState::Activate() {
    Bind();
    GetGameObject()->SetActive(true);
}

void BlockCompleteState::Deactivate() { GetGameObject()->SetActive(false); }
