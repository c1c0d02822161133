#include "scenes/EventMine.h"

#include "events/EventMine/EventMineController.h"
#include "events/EventMine/TasksEventController.h"
#include "platform/engine/GameObject.h"
#include "scenes/GameSceneParts.h"
#include "screens/EventMine/EventMineScreensPrefab.h"

namespace game::scenes {

void EventMineGameScene(engine::Scene&, GameSceneParts& parts) {
    engine::GameObject* events = engine::GameObject::Create("EventMine");
    events->AddComponent<TasksEventController>();
    events->AddComponent<EventMineController>();
    EventMineScreensPrefab::Build(parts.windowsRoot, parts.hudCanvas);
}

}  // namespace game::scenes
