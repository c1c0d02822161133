#pragma once
// Stands in for the start scene's advertising service, which the advertising subsystem
// brings: it is ready a frame after its stage runs. The composition root adds this builder to
// the start scene; the advertising subsystem removes its stand-in here and wires its own class.
#include "platform/engine/Scene.h"

namespace Scenes {

// Makes the stand-ins and points the start manager's references at them.
void BuildStartSceneStandins(engine::Scene& scene);

}  // namespace Scenes
