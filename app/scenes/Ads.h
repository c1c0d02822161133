#pragma once
// What advertising adds to the scenes.
namespace engine {
class Scene;
}

namespace game::scenes {
struct GameSceneParts;

// The ad network (the desktop's sandbox, with its video panel in a window) and the ad
// service, kept into the game scene; the start waits for the SDK's initialisation.
void AdsStartScene(engine::Scene& scene);
// The no-ads record and router, the advertising tickets, the playtime counter and the
// cool-downs, and the (neutral) video income bonus.
void AdsGameScene(engine::Scene& scene, GameSceneParts& parts);
}  // namespace game::scenes
