#include "scenes/Jackpot.h"

#include "events/Jackpot/JackpotController.h"
#include "events/Jackpot/RobParty/JackpotRobPartyRewardsParser.h"
#include "platform/engine/GameObject.h"
#include "scenes/GameSceneParts.h"
#include "screens/Jackpot/JackpotButton.h"
#include "screens/Jackpot/JackpotRewardWindow.h"
#include "screens/Jackpot/JackpotRobPartyStartWindow.h"
#include "screens/Jackpot/JackpotRobPartyWindow.h"
#include "screens/Jackpot/JackpotScreensPrefab.h"
#include "screens/Jackpot/JackpotWindow.h"
#include "core/Hollin/ClassInfo.h"

// The rob party's table parser is a plain bean the container makes, as JackpotClasses lists it.
namespace game::scenes {

// What this subsystem adds to the scenes (its prefabs' classes too) and the plain beans and
// configurators the container makes, in the container's scan order. Only what is listed here
// is in the container's table.
void JackpotClasses() {
    Hollin::Register<::Jackpot::JackpotController,
                     ::Jackpot::JackpotRobPartyRewardsParser,
                     ::JackpotRewardWindow,
                     ::JackpotRobPartyStartWindow,
                     ::JackpotRobPartyWindow,
                     ::JackpotWindow>();
}

void JackpotGameScene(engine::Scene&, GameSceneParts& parts) {
    auto* jackpot = engine::GameObject::Create("JackpotController")->AddComponent<Jackpot::JackpotController>();
    const JackpotScreensPrefab::Screens screens = JackpotScreensPrefab::Build(parts.windowsRoot, parts.hudCanvas);
    jackpot->m_JackpotButton = screens.button;
    jackpot->m_JackpotWindow = screens.window;
    jackpot->m_JackpotRobPartyWindow = screens.robPartyWindow;
    jackpot->m_RewardWindow = screens.rewardWindow;
    jackpot->m_JackpotRobPartyStartWindow = screens.robPartyStartWindow;
    jackpot->m_StartAnimPosition = screens.coinsStart;
}

}  // namespace game::scenes
