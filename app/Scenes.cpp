#include "Scenes.h"

#include "core/SceneStart/GameScenes.h"

namespace game {

void RegisterScenes() { Scenes::RegisterGameScenes(); }

}  // namespace game
