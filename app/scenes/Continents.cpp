#include "scenes/Continents.h"

#include "scenes/GameSceneParts.h"

#include "continents/ContinentTaskBoostersHandler.h"
#include "continents/ContinentTasksConfigsParser.h"
#include "continents/ContinentTasksController.h"
#include "continents/ContinentTasksDataController.h"
#include "continents/Standins/IContinentMapStandin.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "screens/Continents/ContinentScreensPrefab.h"
#include "screens/SuperManagers/SuperManagerScreensController.h"

namespace game::scenes {

namespace {
// Offers the continent map's stand-in for as long as the game scene lives.
class ContinentMapStandinHolder final : public engine::Component {
protected:
    void Awake() override { m_Provided = Hollin::Beans::Provide<IContinentMap>(&m_Standin); }

private:
    IContinentMapStandin m_Standin;
    engine::Subscription m_Provided;
};
}  // namespace

void ContinentsGameScene(engine::Scene&, GameSceneParts& parts) {
    engine::GameObject* windowsRoot = parts.windowsRoot;
    engine::GameObject* hudCanvas = parts.hudCanvas;
    using engine::GameObject;
    GameObject* tasks = GameObject::Create("ContinentTasks");
    tasks->AddComponent<ContinentTasksController>();
    tasks->AddComponent<ContinentTasksDataController>();
    tasks->AddComponent<ContinentTaskBoostersHandler>();
    GameObject::Create("ContinentMap")->AddComponent<ContinentMapStandinHolder>();
    SuperManagerScreensController* superManagerScreens = nullptr;
    for (auto* screens : engine::Engine::Get().FindObjectsOfType<SuperManagerScreensController>(true)) superManagerScreens = screens;
    ContinentScreensPrefab::Build(windowsRoot, hudCanvas, superManagerScreens);
}

}  // namespace game::scenes
