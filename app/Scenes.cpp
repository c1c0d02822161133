#include "Scenes.h"

#include "core/SceneStart/GameScenes.h"
#include "data/Localization/LocalizeMain.h"

namespace game {

void RegisterScenes() {
    Localization::LocalizeMain::Install();
    Scenes::RegisterGameScenes();
}

}  // namespace game
