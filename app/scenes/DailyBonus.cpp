#include "scenes/DailyBonus.h"

#include "events/DailyBonus/DailyBonusController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "screens/DailyBonus/DailyBonusScreensPrefab.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/GameUI.h"
#include "ui/Windows/WindowController.h"

namespace game::scenes {

void DailyBonusGameScene(engine::Scene&) {
    engine::GameObject::Create("DailyBonusController")->AddComponent<DailyBonusController>();
    auto* windows = engine::Engine::Get().FindObjectOfType<WindowController>();
    auto* gui = engine::Engine::Get().FindObjectOfType<GUIController>();
    engine::GameObject* hud = gui && gui->GetGameUI() ? gui->GetGameUI()->GetGameObject() : nullptr;
    if (windows && windows->GetParent()) DailyBonusScreensPrefab::Build(windows->GetParent(), hud);
}

}  // namespace game::scenes
