#pragma once
// Conducts the fortune wheel: reads its switch and timing from the constants, decides whether
// the player has unlocked it, computes from the stored start whether the cycle is in its open
// or its closed phase, launches or stops the other parts, keeps a timer to the next phase
// change, announces each open phase once, and turns purchases of tries into spins.
#include <functional>
#include <memory>
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Timer/DateTime.h"
#include "core/Timer/TweenTimer.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "events/FortuneWheel/FortuneWheelAdditionalRewardsController.h"
#include "events/FortuneWheel/FortuneWheelConfigsProvider.h"
#include "events/FortuneWheel/FortuneWheelControllerOfTrys.h"
#include "events/FortuneWheel/FortuneWheelDataController.h"
#include "events/FortuneWheel/FortuneWheelMechanic.h"
#include "events/FortuneWheel/IFortuneWheelView.h"
#include "platform/engine/Event.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"
#include "production/LocationKeys.h"
#include "ui/Windows/IWindowsBundlesLoader.h"
#include "world/Rewards/IRewardCollectorsContainer.h"

namespace Scripts::Weights {
class IWeightedRandomSelection;
}

namespace MetaGame::FortuneWheel {

class IFortuneWheelController {};

class FortuneWheelController final : public SoloController<FortuneWheelController>,
                                     public IFortuneWheelController,
                                     public MasterFSM::IControlEntity,
                                     public Hollin::Injectable {
public:
    static constexpr int m_TutorialSlotId = 9;

    // Raised right after the announcement popup has been shown.
    engine::Event<> LoadedWindow;

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

    // The spin entry of the tries: `index` is the paying module's id, `price` what was paid.
    void Roll(int trysCount, int index, const Utility::Datas::BigIntegerWrapper& price);
    // The free spin of the wheel window's tutorial button: always the slot with id 9.
    void TutorialRoll();
    // The evaluation: unlock, phase, launch or stop, and the timer to the next change.
    void InitMechanic();

    IFortuneWheelPopup* FortuneWheelPopupWindow() const { return m_FortuneWheelPopupWindow; }
    bool IsSwitchedOn() const { return m_SwitchedOn; }
    bool IsUnlocked() const;
    bool IsOpen() const;
    // Seconds into the current cycle (single precision), from the known start.
    float CyclePosition() const;
    // When the current cycle began: spins and extra rewards are journaled under it.
    DateTime CycleStart() const;
    const TweenTimer& PhaseTimer() const { return m_AwaitTimer; }
    float EnablePeriod() const { return m_EnablePeriod; }
    int TargetOpenShaft() const { return m_TargetOpenShaft; }
    float DisablePeriod() const { return m_DisablePeriod; }
    // Every draw of the wheel goes through `selection` (tests); the shared random source by default.
    void SetSelectionFactory(std::function<std::shared_ptr<Scripts::Weights::IWeightedRandomSelection>()> factory) {
        m_SelectionFactory = std::move(factory);
    }

protected:
    void OnDestroy() override;

private:
    void Preload() { SetInstance(this); }
    bool ReadConstants();
    void Launch();
    void Stop();
    void ArmTimer();
    void Announce();
    void ClearData();
    void WatchShafts();
    void OnShaftAdded();
    void Spin(const Mechanic::SlotList& slots, int index, const std::string& cost);

    std::unique_ptr<Mechanic::IFortuneWheelMechanic> m_Mechanic;
    TweenTimer m_AwaitTimer;
    DateTime m_StartDate = ZeroDate();
    float m_EnablePeriod = 60;
    float m_DisablePeriod = 60;
    int m_TargetOpenShaft = 0;
    bool m_SwitchedOn = false;
    IFortuneWheelPopup* m_FortuneWheelPopupWindow = nullptr;
    engine::Ref<engine::Component> m_PopupComponent;
    LocationKey m_TargetLounchLocationKey{Island::Island1, Location::Location1};
    std::function<std::shared_ptr<Scripts::Weights::IWeightedRandomSelection>()> m_SelectionFactory;
    engine::Subscription m_UpgradedSubscription;
    engine::Subscription m_PrestigeSubscription;
    engine::Subscription m_ShaftSubscription;
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_Configs{this};
    Hollin::Inject<IFortuneWheelConfigsProvider> m_WheelConfigs{this};
    Hollin::Inject<IFortuneWheelDataController> m_Data{this};
    Hollin::Inject<IFortuneWheelControllerOfTrys> m_Tries{this};
    Hollin::Inject<IFortuneWheelAdditionalRewardsController> m_AdditionalRewards{this};
    Hollin::Inject<IFortuneWheelView> m_View{this};
    Hollin::Inject<IMinesState> m_Mines{this};
    Hollin::Inject<IPrestigeController> m_Prestige{this};
    Hollin::Inject<IRewardCollectorsContainer> m_Collectors{this};
    Hollin::Inject<IWindowsBundlesLoader> m_BundlesLoader{this};
};

HOLLIN_CLASS(FortuneWheelController,
             .MonoController().Implements<IFortuneWheelController, MasterFSM::IControlEntity>().Stage("GameScenePhase2", 7500));

}  // namespace MetaGame::FortuneWheel
