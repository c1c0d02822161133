#pragma once
// Finds the button a step is about at the moment the step needs it: inside windows that build
// their content at run time, the button is not there to be set beforehand.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace Common::Tutorial::Searcher {

class Searcher : public engine::Component {
public:
    // The target, or null when there is none now.
    virtual ui::Button* GetButton() = 0;
    // Where the step points and what the player taps: the button's object, or a tap zone
    // that is no button (a card tile). Null when there is none now.
    virtual engine::GameObject* GetTarget() {
        ui::Button* button = GetButton();
        return button ? button->GetGameObject() : nullptr;
    }
};

}  // namespace Common::Tutorial::Searcher
