#pragma once
// Stands in for the start scene's services that later subsystems bring (the bundle
// controller and its requester, advertising, the forced-update check, the start bundles and
// the new-version check): each is ready at once. The composition root adds this builder to
// the start scene; a subsystem that lands removes its stand-in here and wires its own class.
#include "platform/engine/Scene.h"

namespace Scenes {

// Makes the stand-ins and points the start manager's references at them.
void BuildStartSceneStandins(engine::Scene& scene);

}  // namespace Scenes
