#pragma once
// The parts a reward fly-in is made of, as the scene holds them, and the HUD places where the
// common rewards land. Each pop-up that hosts a flyer builds it with these.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "screens/Fluyer/TweenFluyer.h"

namespace TweenFluyerParts {

// The shine, both rings, the sparks, the picture, the title (reading `title`) and the
// description under the flyer's object; its first landing point under `root`; `dim` is the
// dimmed background.
void Build(TweenFluyer& flyer, engine::GameObject* root, ui::Image* dim, const std::string& title);
// Hard currency to the HUD's hard counter (on a node named `hardEnd`, so the counter pings),
// soft currency to the soft counter, chests to the SHOP button, and, with `boosters`,
// boosters to the boosters button. A HUD without one of them leaves that key out.
void AddHudTargets(TweenFluyer& flyer, engine::GameObject* hudCanvas, const std::string& hardEnd, bool boosters);

}  // namespace TweenFluyerParts
