#include "scenes/EventMine.h"

#include "events/EventMine/EventCurrencyIcons.h"
#include "events/EventMine/EventMineBuildings.h"
#include "events/EventMine/EventMineController.h"
#include "events/EventMine/TasksEventController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "scenes/GameSceneParts.h"
#include "screens/EventMine/EventMineScreensPrefab.h"
#include "screens/Shop/ShopWindow.h"

namespace game::scenes {

void EventMineGameScene(engine::Scene&, GameSceneParts& parts) {
    EventMineBuildings::RegisterViews();
    engine::GameObject* events = engine::GameObject::Create("EventMine");
    events->AddComponent<TasksEventController>();
    events->AddComponent<EventMineController>();
    events->AddComponent<IconEventCurrencyController>();
    EventMineScreensPrefab::Build(parts.windowsRoot, parts.hudCanvas);
}

void EventMineShopGameScene(engine::Scene&) {
    EventMineScreensPrefab::AddInstantCashIcons(engine::Engine::Get().FindObjectOfType<ShopWindow>(true));
}

}  // namespace game::scenes
