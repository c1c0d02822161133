#pragma once
// The owner of the jackpot button. It reads the switch and the timings from the constants
// table, builds the plain jackpot and the rob party, waits for the first mine to unlock the
// feature, and at the end of every cycle starts whichever kind the rob party's schedule picks.
// Nothing of it is saved: every start of the game begins a new cycle.
#include <memory>
#include <string>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "events/Jackpot/JackpotConfig.h"
#include "events/Jackpot/JackpotConstants.h"
#include "events/Jackpot/Mechanic/IButtonManager.h"
#include "events/Jackpot/Mechanic/IJackpotMechanic.h"
#include "events/Jackpot/Mechanic/IJackpotRewardHolder.h"
#include "events/Jackpot/RobParty/IJackpotRobPartyRewardsConfig.h"
#include "events/Jackpot/SceneRef.h"
#include "events/Jackpot/Views/IJackpotRewardWindow.h"
#include "events/Jackpot/Views/IJackpotRobPartyStartWindow.h"
#include "events/Jackpot/Views/IJackpotWindow.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "production/ILocationIncomeForTime.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"
#include "supermanagers/Effects/IEffectWorld.h"
#include "world/Locations/ICurrentLocation.h"

namespace ConstantsBalance {
class IConstantsConfig;
}

namespace Jackpot {

class JackpotRobPartyRewardHolder;

class JackpotController final : public SoloController<JackpotController>, public MasterFSM::IControlEntity, public IRobPartyStarter, public Hollin::Injectable {
public:
    using Mechanic = JackpotMechanic::Runtime::IJackpotMechanic;

    // ---- set in the scene ----
    SceneRef<JackpotMechanic::Runtime::IButtonManager> m_JackpotButton;
    SceneRef<IJackpotRewardWindow> m_RewardWindow;
    SceneRef<IJackpotWindow> m_JackpotWindow;
    SceneRef<IJackpotWindow> m_JackpotRobPartyWindow;
    SceneRef<IJackpotRobPartyStartWindow> m_JackpotRobPartyStartWindow;
    // Where the coins of a collected reward start their flight.
    engine::Ref<engine::GameObject> m_StartAnimPosition;

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus PostInit() override;

    // The super managers' party effect: the rob-party button at once, whatever the schedule.
    void StartRobParty() override;

    // ---- what the game and its tests read ----
    // The feature is on and both kinds are built.
    bool IsOn() const { return m_JackpotOldMechanic != nullptr; }
    const JackpotConfig* Config() const { return m_JackpotConfig.get(); }
    bool IsRobPartySelected() const { return m_SelectedMechanic && m_SelectedMechanic == m_JackpotRobPartyMechanic.get(); }
    bool IsUnlocked() const;
    // The rob party's schedule at the game clock's present moment, and whether it has rewards.
    bool IsRobPartyOn() const;
    // Raised each time a cycle starts, with true for a rob-party cycle.
    engine::Event<bool> OnCycleStarted;

protected:
    void OnDestroy() override;

private:
    void Preload() { SetInstance(this); }
    void StartMechanic();
    void СompleteWaitingTimer();
    std::unique_ptr<Mechanic> BuildMechanic(SceneRef<IJackpotWindow> window, std::shared_ptr<JackpotMechanic::Runtime::IJackpotRewardHolder> holder,
                                            const std::string& analyticsSource, bool party);
    void SendAnalytic(const std::string& source) const;
    void PlayCoinAnimation();

    JackpotConstants m_Constants;
    std::shared_ptr<const ConstantsBalance::IConstantsConfig> m_ConstantsConfig;
    std::shared_ptr<const JackpotConfig> m_JackpotConfig;
    std::shared_ptr<JackpotMechanic::Runtime::IJackpotRewardHolder> m_RewardHolder;
    std::shared_ptr<JackpotRobPartyRewardHolder> m_RewardRobPartyHolder;
    std::shared_ptr<const IJackpotRobPartyRewardsConfig> m_JackpotRobPartyRewardsConfig;
    // The button as both kinds reach it: nothing once the button's object is gone.
    std::unique_ptr<JackpotMechanic::Runtime::IButtonManager> m_ButtonProxy;
    std::unique_ptr<Mechanic> m_JackpotOldMechanic;
    std::unique_ptr<Mechanic> m_JackpotRobPartyMechanic;
    Mechanic* m_SelectedMechanic = nullptr;
    bool m_IsShowJackpotRobPartyStartWindow = false;
    engine::Subscription m_OnMineAdded;
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_ConfigsProvider{this};
    Hollin::Inject<IPrestigeController> m_PrestigeController{this};
    // The first mine's shafts that unlock the jackpot; without them only a prestige does.
    Hollin::InjectOptional<IMinesState> m_Mines{this};
    // What the rewards count: the location in play and its income; each missing part counts 0.
    Hollin::InjectOptional<ILocationIncomeForTime> m_Income{this};
    Hollin::InjectOptional<ICurrentLocation> m_Locations{this};
};

HOLLIN_CLASS(JackpotController, .MonoController().Implements<MasterFSM::IControlEntity, IRobPartyStarter>().Stage("GameScenePhase2", 6500));

}  // namespace Jackpot
