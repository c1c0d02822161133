#pragma once
// Shows or hides a set of scene objects together, for a lesson that must keep a button out
// of the player's reach while it runs (and give it back after).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Core::Tutorial {

class TutorialHideSellButton final : public engine::Component {
public:
    void SetVisible(bool visible);
    void SetHide() { SetVisible(false); }
    void SetActive() { SetVisible(true); }

    std::vector<engine::Ref<engine::GameObject>> m_Objects;
};

}  // namespace Core::Tutorial
