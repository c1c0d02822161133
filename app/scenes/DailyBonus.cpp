#include "scenes/DailyBonus.h"

#include "events/DailyBonus/DailyBonusController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "screens/DailyBonus/DailyBonusScreensPrefab.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/GameUI.h"
#include "ui/Windows/WindowController.h"
#include "screens/DailyBonus/DailyBonusOffer.h"
#include "screens/DailyBonus/GetDailyRewardPopap.h"
#include "screens/DailyBonus/DailyBonusWindow.h"
#include "core/Hollin/ClassInfo.h"

namespace game::scenes {

// What this subsystem adds to the scenes (its prefabs' classes too) and the plain beans and
// configurators the container makes, in the container's scan order. Only what is listed here
// is in the container's table.
void DailyBonusClasses() {
    Hollin::Register<::DailyBonusController,
                     ::DailyBonusOffer,
                     ::GetDailyRewardPopap,
                     ::DailyBonusWindow>();
}

void DailyBonusGameScene(engine::Scene&) {
    engine::GameObject::Create("DailyBonusController")->AddComponent<DailyBonusController>();
    auto* windows = engine::Engine::Get().FindObjectOfType<WindowController>();
    auto* gui = engine::Engine::Get().FindObjectOfType<GUIController>();
    engine::GameObject* hud = gui && gui->GetGameUI() ? gui->GetGameUI()->GetGameObject() : nullptr;
    if (windows && windows->GetParent()) DailyBonusScreensPrefab::Build(windows->GetParent(), hud);
}

}  // namespace game::scenes
