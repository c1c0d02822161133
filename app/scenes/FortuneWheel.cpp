#include "scenes/FortuneWheel.h"

#include "content/bundles/NoInternetPopup.h"
#include "events/FortuneWheel/FortuneWheelAdditionalRewardsController.h"
#include "events/FortuneWheel/FortuneWheelConfigParser.h"
#include "events/FortuneWheel/FortuneWheelConfigsProvider.h"
#include "events/FortuneWheel/FortuneWheelController.h"
#include "events/FortuneWheel/FortuneWheelControllerOfTrys.h"
#include "events/FortuneWheel/FortuneWheelDataController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "scenes/GameSceneParts.h"
#include "screens/FortuneWheel/FortuneWheelScreensPrefab.h"
#include "screens/FortuneWheel/FortuneWheelView.h"

// The config parser is a plain bean the container makes; including its header registers it.
namespace game::scenes {

void FortuneWheelGameScene(engine::Scene&, GameSceneParts& parts) {
    using namespace MetaGame::FortuneWheel;
    engine::GameObject* wheel = engine::GameObject::Create("FortuneWheel");
    wheel->AddComponent<FortuneWheelDataController>();
    wheel->AddComponent<FortuneWheelConfigsProvider>();
    wheel->AddComponent<FortuneWheelControllerOfTrys>();
    wheel->AddComponent<FortuneWheelAdditionalRewardsController>();
    wheel->AddComponent<FortuneWheelController>();
    FortuneWheelView* view = FortuneWheelScreensPrefab::Build(parts.windowsRoot, parts.hudCanvas);
    // The start scene's no-internet popup lives on into this one.
    view->m_NoInternetPopup = engine::Engine::Get().FindObjectOfType<Common::BundlesManagement::NoInternetPopup>(true);
}

}  // namespace game::scenes
