#pragma once
// The support mail of the game scene: its controller and window under the window root, and
// its button on the HUD.
#include "platform/engine/GameObject.h"

namespace Meta::SupportMail {

class SupportMailController;

class SupportMailScreensPrefab {
public:
    static SupportMailController* Build(engine::GameObject* windowsRoot);
    // The mail button at the HUD's left column, wired to the scene's controller.
    static void BuildHudButton(engine::GameObject* hudCanvas);
};

}  // namespace Meta::SupportMail
