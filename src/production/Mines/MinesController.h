#pragma once
// The shafts of the active mine location: the save record of every location's shafts, the
// line configurations of the active location's thirty shaft slots, the thirty shaft objects
// of the scene and the block that sells the next shaft. It adds a shaft when the player buys
// one, keeps the shaft list in step with the rock barrier under every fifth shaft, computes
// the shafts' base productivity of any location, clears a location's shafts on prestige and
// hands manager effects and card changes on to the shafts.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Event.h"
#include "production/GlobalData.h"
#include "production/IActiveMinesCounter.h"
#include "production/ILocationChangeReciver.h"
#include "production/IMinesState.h"
#include "production/IProductionController.h"
#include "production/LocationConfig.h"
#include "production/Mine/MineLine.h"
#include "production/Mines/BuyMineBlock.h"
#include "production/Mines/MinesData.h"
#include "production/ProdLineConfigsGroup.h"
#include "production/ProductionParamsUnit.h"
#include "production/WorkerDataCalculator.h"
#include "production/BalanceSettings/ILocationsBalanceHolder.h"
#include "production/IBlockersState.h"
#include "production/ILocationsState.h"
#include "production/ILocationsViewCollector.h"
#include "production/Interfaces/IAchievementController.h"
#include "production/Interfaces/ICardsCollection.h"
#include "production/Interfaces/ICardsController.h"
#include "production/Interfaces/IEffectHandlersCollector.h"
#include "production/Interfaces/IEffectSuperManagersController.h"
#include "production/Interfaces/IEquipmentEffectController.h"
#include "production/Interfaces/IHardCurrencyController.h"
#include "production/Interfaces/IManagerController.h"
#include "production/Interfaces/IPassiveBoostController.h"
#include "production/Interfaces/IPrestigeController.h"
#include "production/Interfaces/IShopDoublers.h"
#include "production/Interfaces/ISoftCurrencyController.h"
#include "production/LocationsConfigController.h"
#include "production/ShaftHardPrice/ShaftHardPriceController.h"

class MinesController final : public SoloController<MinesController>,
                              public IDataController,
                              public ILocationChangeReciver,
                              public MasterFSM::IControlEntity,
                              public IProductionController,
                              public IMinesState,
                              public IActiveMinesCounter,
                              public Hollin::Injectable {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;
    using LocationConfigSource = std::function<std::shared_ptr<LocationConfig>(const LocationKey&)>;

    static constexpr int m_MaxMinesCount = 30;
    // Shafts under one rock barrier.
    static constexpr int MINES_IN_BLOCK = 5;
    static constexpr const char* m_AnalyticType = "mine";

    // (levels bought) of any shaft.
    engine::Event<int> OnUpgrade;
    // The shafts changed their worker cards.
    engine::Event<> OnSwapsCard;

    // ---- set in the scene ----
    // The thirty shaft objects, index = shaft id, the first at the top.
    std::vector<engine::Ref<MineLine>> all_mines;
    engine::Ref<BuyMineBlock> buy_block;
    // One work phase and two walks per miner cycle.
    float m_DefaultCountWorks = 1;
    float m_DefaultCountMoves = 2;
    // The design asset of a location; the locations config controller's when not set.
    LocationConfigSource m_LocationConfigs;

    // ---- start-up and persistence ----
    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;
    void Preload();
    void Init();
    int LoadOrder() const override { return 11; }
    std::unique_ptr<Data> GetSave() override;
    // Null builds one empty record of (Island1, Location1).
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "MinesController"; }
    std::string RecordTypeName() const override { return GlobalData<MinesData>().RecordTypeName(); }
    void LocationChanged(const LocationKey& key) override;
    void AfterLocationChanged(const LocationKey& key) override;

    // ---- IProductionController ----
    engine::Event<int, int>& OnUpgraded() override { return m_OnUpgraded; }
    ProductionGroup Group() const override { return ProductionGroup::Mine; }
    Worker* GetWorker(int lineId) override;
    BigIntegerWrapper GetProductivity(const LocationKey& location) override;
    // Each shaft's rate kept to its tenth before the sum.
    BigIntegerWrapper GetProductivityTenths(const LocationKey& location) override;
    LineUpgradeButton* GetUpgradeButton(int lineId) override;
    Utility::UIElements::CustomEventTrigger* GetProductionTrigger(int lineId) override;
    int GetLevelAtLine(int lineId) override;
    int GetMaxLevel(int lineId) override;
    BigIntegerWrapper GetValueAtLine(int lineId) override;
    std::vector<EffectAtLine> GetAllEffects() override;

    // ---- IMinesState, IActiveMinesCounter ----
    // The shafts of the active location; the first query after a switch drops a shaft that
    // stands below a closed barrier.
    int MinesCount() const override { return GetMinesCount(); }
    int GetMinesCount() const;
    engine::Event<int>& OnMineAdded() override { return m_OnMineAdded; }
    MineLine* GetMine(int shaft) override;
    engine::GameObject* GetLiftAnchor(int shaft) override;
    engine::GameObject* GetLiftBottomAnchor(int shaft) override;
    IProductContainer* GetContainer(int shaft) override;
    int GetCountOpenShaftInMine(const LocationKey& location) const override;
    int GetActiveMinesAtLocation(const LocationKey& location) const override;

    // ---- other operations ----
    int MaxMinesCount() const { return m_MaxMinesCount; }
    const std::vector<std::shared_ptr<ProdLineConfigsGroup>>& Configs() const { return m_Configs; }
    GlobalData<MinesData>* GetGlobalData() const { return m_GlobalData.get(); }
    // The active location's record; null without one.
    MinesData* LocalData() const;
    // The shaft objects by id, bound or not.
    std::vector<MineLine*> AllMines() const;
    BigIntegerWrapper GetCurrentMineProductivity(int id);
    // The location loses its shafts; at the current location the block offers shaft 1 again.
    void ResetPrestige(const LocationKey& key);
    // Stops every miner where it is (before a location switch).
    void KillAnimations() override;
    bool AllLvlMaxed() const;
    // A barrier closes the location under its last shaft.
    bool BlockActive() const;
    BigIntegerWrapper GetSoftPrice() const;
    BigIntegerWrapper GetHardPrice() const;
    void ValidateBuyBlock();
    void ListenSoftBuy();
    void ListenHardBuy();
    // Adds the next shaft without payment.
    void AddMine();
    // Developer panel: four shafts for free.
    void AddMineX5();
    // Developer panel: ten levels on every bought shaft for free.
    void UpdateAllShaft();
    void RecalculateMaxLevelsToUpgrade();
    std::shared_ptr<const SimpleLineViewConfig> LiftViewConfig() const { return m_LiftViewConfig; }

protected:
    void OnDestroy() override;

private:
    bool ValidLine(int lineId) const;
    MineLine* Shaft(int id) const;
    MineLine* ClampedShaft(int shaft);
    std::shared_ptr<LocationConfig> GetLocationConfig(const LocationKey& key) const;
    void BindShaft(int id);
    void MineUpgraded(int shaftIndex, int level);
    void ListenManagerActivated(const LineKey& key, const ProductionEffect* effect);
    void ListenMenegerEnded(const LineKey& key, const ProductionEffect* effect);
    void ListenManagerPlaced(const LineKey& key, bool placed);
    void ListenCardSelected(const CharacterKey& key);
    // `research` and `reading` are shared by the shafts of one count (one location, one group).
    BigIntegerWrapper GetMineProductivity(const LocationKey& location, const MinesData& record, int id, double scale,
                                          const WorkerDataCalculator& research, ProductionParamsUnit::Reading& reading) const;
    // What a shaft's parameter unit takes from the scene besides its table.
    ProductionParamsUnit::Neighbours UnitNeighbours() const;
    BigIntegerWrapper SumOfShafts(const LocationKey& location, double scale) const;
    void SendMineUp(int shaftId, int level) const;
    void SendShaftAnalytics(bool hard, const BigIntegerWrapper& price) const;
    void Buy(bool hard);
    int PrestigeLevel() const;

    std::unique_ptr<GlobalData<MinesData>> m_GlobalData;
    std::vector<std::shared_ptr<ProdLineConfigsGroup>> m_Configs;
    std::shared_ptr<const SimpleLineViewConfig> m_LiftViewConfig;
    // The location whose shaft list was last checked against its barriers.
    mutable std::optional<LocationKey> m_LocationKeyValidateMinesCount;

    // The neighbours of the shafts (analytics, a platform service, is asked of the table).
    // Each may be missing from a scene (a test's small one): the shafts then go on without
    // what it adds, as without a manager, barrier or boost.
    Hollin::InjectOptional<CoreGameplay::BalanceSettings::ILocationsBalanceHolder> m_BalanceHolder{this};
    Hollin::InjectOptional<IManagerController> m_Managers{this};
    Hollin::InjectOptional<IBlockersState> m_Blockers{this};
    Hollin::InjectOptional<IShopDoublers> m_Shop{this};
    Hollin::InjectOptional<ISoftCurrencyController> m_SoftWallet{this};
    Hollin::InjectOptional<IHardCurrencyController> m_HardWallet{this};
    Hollin::InjectOptional<ICardsCollection> m_Cards{this};
    Hollin::InjectOptional<IPassiveBoostController> m_PassiveBoosts{this};
    Hollin::InjectOptional<IPrestigeController> m_Prestige{this};
    Hollin::InjectOptional<LocationsConfigController> m_LocationsConfigs{this};
    Hollin::InjectOptional<ILocationsViewCollector> m_ViewCollector{this};
    Hollin::InjectOptional<ILocationsState> m_LocationsState{this};
    Hollin::InjectOptional<IEquipmentEffectController> m_Equipment{this};
    Hollin::InjectOptional<IEffectSuperManagersController> m_SuperManagers{this};
    Hollin::InjectOptional<IAchievementController> m_Achievements{this};
    Hollin::InjectOptional<ICardsController> m_CardsController{this};
    Hollin::InjectOptional<IEffectHandlersCollector> m_EffectHandlers{this};
    Hollin::InjectOptional<CoreGameplay::ShaftHardPrice::ShaftHardPriceController> m_HardPrices{this};

    engine::Event<int, int> m_OnUpgraded;
    engine::Event<int> m_OnMineAdded;
    std::vector<engine::Subscription> m_Subscriptions;
    std::vector<engine::Subscription> m_ShaftSubscriptions;
    engine::Subscription m_SoftBuy, m_HardBuy;
    bool m_Preloaded = false;
};

HOLLIN_CLASS(MinesController, .MonoController().Implements<MasterFSM::IControlEntity, IDataController, ILocationChangeReciver,
                                                           IProductionController, IMinesState, IActiveMinesCounter>().Stage("GameScenePhase2", 3100));
