#pragma once
// A full-screen panel that takes every tap while a step must not be interrupted.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Core::Tutorial::TutorialPanel {

class TutorClickBlockerPanel final : public engine::Component {
public:
    void Show() { GetGameObject()->SetActive(true); }
    void Hide() { GetGameObject()->SetActive(false); }
};

}  // namespace Core::Tutorial::TutorialPanel
