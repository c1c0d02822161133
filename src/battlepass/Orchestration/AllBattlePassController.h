#pragma once
// Runs the three passes: builds each pass from its record and config, wires the point
// counters, and launches a pass when its gate opens. The rest of the game adds pass points
// and grants the premium pass through it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battlepass/Config/IBattlePassConfigController.h"
#include "battlepass/Data/IBattlePassDataController.h"
#include "battlepass/Engine/IBattlePassViewManager.h"
#include "battlepass/Orchestration/BattlePassParameters.h"
#include "battlepass/Orchestration/ShaftBattlePassCheckState.h"
#include "battlepass/Points/BattlePassCounterController.h"
#include "battlepass/Points/IPointsCollectorsContainer.h"
#include "battlepass/Points/IWeekendTasks.h"
#include "battlepass/Points/PointsCollectorsContainer.h"
#include "battlepass/Services/IBattlePassIconController.h"
#include "battlepass/Services/IBattlePassNotificationsManager.h"
#include "battlepass/Services/IBattlePassOfferController.h"
#include "battlepass/Services/IBattlePassPushController.h"
#include "battlepass/Skins/BattlePassSkinConfigController.h"
#include "battlepass/Timing/BattlePassTimeGeneratorsController.h"
#include "battlepass/Timing/IBattlePassTimeController.h"
#include "battlepass/Timing/IWeekendMineState.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"
#include "production/LocationKeys.h"
#include "ui/Windows/IWindowsBundlesLoader.h"
#include "world/Rewards/BattlePassReward.h"
#include "world/Rewards/IRewardCollectorsContainer.h"

// What the passes are built from; the scene's services, or a test's.
struct BattlePassServices {
    IBattlePassConfigController* m_Configs = nullptr;
    std::vector<IBattlePassDataController*> m_Data;
    IBattlePassViewManager* m_ViewManager = nullptr;
    IBattlePassOfferController* m_OfferController = nullptr;
    IBattlePassIconController* m_IconController = nullptr;
    IBattlePassPushController* m_PushController = nullptr;
    IBattlePassNotificationsManager* m_NotificationsManager = nullptr;
    IBattlePassTimeController* m_TimeController = nullptr;
    IPointsCollectorsContainer* m_Collectors = nullptr;
    int m_MinDaysRunSoonOver = 2;
    // The point sources.
    engine::Event<float>* m_OnBoosterActivate = nullptr;
    engine::Event<LocationKey>* m_OnLocationBuy = nullptr;
    engine::Event<LocationKey>* m_ResetPrestigeLocation = nullptr;
    std::function<int(Island)> m_CountBoughtMinesAtIsland;
    std::shared_ptr<const BattlePassPointsSettingsConfig> m_PointsSettings;
    IWeekendTasks* m_WeekendTasks = nullptr;
    // The gates.
    ShaftBattlePassCheckState::Sources m_FirstMine;
    IWeekendMineState* m_WeekendMine = nullptr;
    // Empty: the scene's reward configurators and collectors.
    BattlePassSettingsConfigurator::RewardsBuilder m_RewardsBuilder;
    std::shared_ptr<BattlePass::Core::IBattlePassRewardCollector> m_LevelRewardCollector;
    std::function<bool(const IReward&)> m_GrantReward;
};

class AllBattlePassController final : public SoloController<AllBattlePassController>, public Hollin::Injectable, public MasterFSM::IControlEntity {
public:
    AllBattlePassController();
    ~AllBattlePassController() override;

    MasterFSM::OperationStatus PreInit() override;
    // Builds the passes once the window bundle is loaded.
    MasterFSM::OperationStatus Initing() override;

    // Builds and gates every pass from the scene's services.
    void Init();
    // The same from given services (tests).
    void Init(BattlePassServices services);

    // False (nothing done) for a pass id without a bundle.
    bool AddPoints(const std::string& index, int count);
    bool BuyBattlePass(const ::BattlePassReward& battlePassReward);
    // Whether the premium of the pass is owned in this run; kept in the record.
    bool CheckBuyPass(const std::string& index);
    // A pass offer was bought: counted first, then its rewards granted.
    void BuyBattlePassOffer(const ::BattlePassReward& battlePassReward);

    BattlePassParameters* GetParameters(const std::string& index);
    const std::vector<std::string>& PassIds() const { return m_Order; }

private:
    void Preload() { SetInstance(this); }
    std::unique_ptr<BattlePassParameters> BuildParameters(const std::string& id);
    void Launch(BattlePassParameters& parameters);
    bool Grant(const IReward& reward) const;
    BattlePassServices Gather();

    Hollin::InjectList<IBattlePassDataController> m_DataControllers{this};
    PointsCollectorsContainer m_PointsCollectors;
    BattlePassServices m_Services;
    std::unique_ptr<BattlePassCounterController> m_CounterController;
    std::map<std::string, std::unique_ptr<IBattlePassObserver>> m_Observers;
    BattlePassTimeGeneratorsController m_Generators;
    std::map<std::string, std::unique_ptr<BattlePassParameters>> m_MapBattlePassParameters;
    std::vector<std::string> m_Order;
    bool m_Built = false;
    Hollin::Inject<IWindowsBundlesLoader> m_WindowsBundlesLoader{this};
    Hollin::Inject<IBattlePassConfigController> m_BattlePassConfigController{this};
    Hollin::Inject<IBattlePassViewManager> m_BattlePassViewManager{this};
    Hollin::Inject<IBattlePassOfferController> m_BattlePassOfferController{this};
    Hollin::Inject<IBattlePassIconController> m_BattlePassIconController{this};
    Hollin::Inject<IBattlePassPushController> m_BattlePassPushController{this};
    Hollin::Inject<IBattlePassNotificationsManager> m_BattlePassNotificationsManager{this};
    Hollin::Inject<IBattlePassTimeController> m_BattlePassTimeController{this};
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_ConfigsProvider{this};
    Hollin::Inject<IWeekendTasks> m_WeekendTasksBean{this};
    Hollin::Inject<IWeekendMineState> m_WeekendMineState{this};
    Hollin::Inject<IRewardCollectorsContainer> m_RewardCollectorsContainer{this};
    Hollin::Inject<BattlePassSkinConfigController> m_SkinConfigs{this};
    // The first mine's; without them a pass counts no shafts and no prestige.
    Hollin::InjectOptional<IMinesState> m_MinesState{this};
    Hollin::InjectOptional<IPrestigeController> m_Prestige{this};
};

HOLLIN_CLASS(AllBattlePassController, .MonoController().Implements<MasterFSM::IControlEntity>().Stage("GameScenePhase2", 4900));
