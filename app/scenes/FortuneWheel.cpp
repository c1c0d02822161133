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
#include "core/Hollin/ClassInfo.h"

// The config parser is a plain bean the container makes, as FortuneWheelClasses lists it.
namespace game::scenes {

// What this subsystem adds to the scenes (its prefabs' classes too) and the plain beans and
// configurators the container makes, in the container's scan order. Only what is listed here
// is in the container's table.
void FortuneWheelClasses() {
    Hollin::Register<::MetaGame::FortuneWheel::FortuneWheelAdditionalRewardsController,
                     ::MetaGame::FortuneWheel::FortuneWheelConfigParser,
                     ::MetaGame::FortuneWheel::FortuneWheelConfigsProvider,
                     ::MetaGame::FortuneWheel::FortuneWheelController,
                     ::MetaGame::FortuneWheel::FortuneWheelControllerOfTrys,
                     ::MetaGame::FortuneWheel::FortuneWheelDataController,
                     ::MetaGame::FortuneWheel::FortuneWheelView>();
}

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
