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
#include "screens/EventMine/CloseEventWindow.h"
#include "screens/EventMine/GetRewardEventWindow.h"
#include "screens/EventMine/MapEventLocation.h"
#include "screens/EventMine/OpenEventWindow.h"
#include "screens/EventMine/PreviewWindow.h"
#include "screens/EventMine/UIEnementEvent.h"
#include "core/Hollin/ClassInfo.h"

namespace game::scenes {

// What this subsystem adds to the scenes (its prefabs' classes too) and the plain beans and
// configurators the container makes, in the container's scan order. Only what is listed here
// is in the container's table.
void EventMineClasses() {
    Hollin::Register<::IconEventCurrency,
                     ::IconEventCurrencyController,
                     ::EventMineController,
                     ::TasksEventController,
                     ::CloseEventWindow,
                     ::GetRewardEventWindow,
                     ::MapEventLocation,
                     ::OpenEventWindow,
                     ::PreviewWindow,
                     ::UIEnementEvent>();
}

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
