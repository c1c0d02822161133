#include "Scenes.h"

#include "core/SceneStart/GameScenes.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace game {

void RegisterScenes() {
    Scenes::SceneContent content;
    content.game.push_back([](engine::Scene&) { WindowSystemBuilder::Build(); });
    Scenes::RegisterGameScenes(std::move(content));
}

}  // namespace game
