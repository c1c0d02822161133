#pragma once
// What advertising adds to the scenes.
namespace engine {
class Scene;
}

namespace game::scenes {
struct GameSceneParts;

// The ad network (the desktop's sandbox, with its video panel in a window) and the ad
// service, kept into the game scene; the start waits for the SDK's initialisation.
// Enters the classes of this subsystem in the container's table (app/Scenes.cpp, first).
void AdsClasses();
void AdsStartScene(engine::Scene& scene);
// The no-ads record and router, the advertising tickets and their windows, the playtime
// counter and the cool-downs, the video income boost with its window and HUD button, the
// interstitial policy and its pop-up, and the banner with the HUD's safe area.
void AdsGameScene(engine::Scene& scene, GameSceneParts& parts);
}  // namespace game::scenes
