#pragma once
// The super managers: the save of the owned ones, one run-time object per manager asked
// about, adding and removing managers, their level and star upgrades and prices, and the
// manager module through which the manager controller places them on lines and runs their
// active boost like any manager's ability. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Event.h"
#include "production/Managers/EffectConfig.h"
#include "production/Managers/IManagersModule.h"
#include "production/Managers/ManagerViewSettings.h"
#include "supermanagers/Effects/EffectSuperManagersController.h"
#include "supermanagers/ISuperManagerEquipment.h"
#include "supermanagers/ISuperManagerFigureLooks.h"
#include "supermanagers/ISuperManagerFragments.h"
#include "supermanagers/PassiveBoostConfig.h"
#include "supermanagers/SuperManager.h"
#include "supermanagers/SuperManagerAnalytic.h"
#include "supermanagers/SuperManagerBoostDescriptionGenerator.h"
#include "supermanagers/SuperManagerConfig.h"
#include "supermanagers/SuperManagerDescriptionSetting.h"
#include "supermanagers/SuperManagerPrices.h"
#include "supermanagers/SuperManagerViewConfigurator.h"
#include "supermanagers/SuperManagersData.h"
#include "world/Rewards/IRewardController.h"

class ManagerController;

class SuperManagersController final : public SoloController<SuperManagersController>,
                                      public IDataController,
                                      public IManagersModule,
                                      public IRewardController,
                                      public MasterFSM::IControlEntity,
                                      public Hollin::Injectable {
public:
    using ManagerPtr = std::shared_ptr<SuperManager>;

    // After every manager that was added.
    engine::Event<> OnAddSuperManager;

    // ---- set in the scene ----
    std::string m_EffectButtonSprite = "manager_boost_button";
    // Used by the parameterless AddManager.
    int m_ManagerId = 0;
    // Set by the screens: asks before a manager who works on another line moves to the chosen one.
    ManagerViewSettings::AlreadyAssignedAction m_AlreadyAssignedPopup;
    // The glow of a running boost, by rarity; the first one serves every rarity without its own.
    std::vector<EffectConfig> m_EffectConfigs;

    // ---- start-up and saves ----
    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;
    // Start-up with the given tables: the feature runs only with both of them and the switch on.
    void Init(bool enabled, std::shared_ptr<const SuperManagersConfig> config, std::shared_ptr<const PassiveBoostsConfig> passiveBoosts);
    bool IsEnableModule() const { return m_IsEnableModule; }

    int LoadOrder() const override { return 0; }
    std::unique_ptr<Data> GetSave() override { return m_ManagersData->Clone(); }
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "SuperManagersController"; }
    std::string RecordTypeName() const override { return SuperManagersData().RecordTypeName(); }
    const SuperManagersData& ManagersData() const { return *m_ManagersData; }

    // ---- collection ----
    // The object of that id, built not owned when there is none yet; null for an id the
    // table does not know.
    ManagerPtr GetSuperManager(int index);
    // Adds an owned manager at level 1. False for an id without a row, and for a manager the
    // player owns already: that one keeps its level and stars and is listed once (a
    // duplicate reward).
    bool AddManager(int id);
    bool AddManager() { return AddManager(m_ManagerId); }
    // The manager is no longer owned; it leaves its line (and its passive boosts with it).
    void RemoveManager(int index);
    void ReplacementManager(int oldIndex, int newIndex);
    std::vector<ManagerPtr> GetAllSuperManagers(const std::function<bool(const SuperManager&)>& predicate) const;
    const std::vector<ManagerPtr>& AllSuperManagers() const { return m_Managers; }
    int GetCountBaySuperManager() const;
    bool IsThereAreAllManagers() const;
    bool IsThereAreManagers(ProductionGroup group) const;
    const SuperManagerConfig* FindConfigById(int id) const;
    // The table's rows in written order; none before start-up.
    const SuperManagersConfig* ManagersConfig() const { return m_ManagersConfig.get(); }
    const SuperManagerConfig* FindConfigByData(const SuperManagerData* managerData) const;
    std::shared_ptr<SuperManagerData> FindDataById(int id, ProductionGroup group) const;
    ManagerPtr FindManagerByData(const IManagerData* managerData) const;
    std::vector<PassiveBoostConfig> FindPassiveBoostConfigs(const SuperManagerConfig* managerConfig) const;
    ManagerInfo ConfigureInfo(const SuperManagerData& managerData, const SuperManagerConfig& config) const;
    ManagerInfo ConfigureInfo(const IManagerData& managerData) const;
    static ManagerTypeParams GetEffectValue(const IManagerData& managerData, const SuperManagerConfig& config);

    // ---- the older reward path ----
    ::RewardType GetRewardType() const override;
    void AddReward(const RewardRef& reward, int amount, bool needRefrash) override;

    // ---- placement ----
    std::shared_ptr<SuperManagerData> FindManagerDataByLineKey(const LocationKey& location, const LineKey& line) const;
    // On the location on screen.
    ManagerPtr FindSuperManagerByLineKey(const LineKey& line) const;
    void EquipEquipment(int indexManager, int indexEquipment);
    void RemoveEquipment(int indexManager);
    ManagerPtr GetSuperManagerToEquipment(int equipmentIndex) const;
    // The item slot of a manager's card; none while equipment is off.
    static std::optional<ButtonState> EquipmentSlot(int id);

    // ---- prices and upgrades ----
    // The price of the level after `level`; the last row past the table's end. Null (logged)
    // without the table: nothing can be upgraded then.
    std::shared_ptr<const ContinentCurrencyPrice> GetUpdatePrice(int level, ManagerRarity rarity) const;
    // Row `level` of the star table; null (logged) without the table or past its rows.
    std::shared_ptr<const ContinentCurrencyPrice> GetStarPrice(int level, ManagerRarity rarity) const;
    // Pays the next level in gems and adds it. False for a manager not owned, at the highest
    // level, without a price or when the gems do not cover it.
    bool TryLevelUp(int id);
    // Spends the fragments of the next star and adds it. False for a manager not owned, with
    // every star, or without the fragments.
    bool TryAddStar(int id);
    // Sets an owned manager to the highest level and every star (the offer's manager).
    void SetMaxLevelAndStars(int id);
    SuperManagerAnalytic& Analytic() { return m_Analytic; }

    // ---- IManagersModule ----
    ::ManagerType ManagerType() const override { return ::ManagerType::Super; }
    std::shared_ptr<EffectConfig> GetEffectConfig(const IManagerData& data) override;
    // Every manager object there is, owned or not.
    std::shared_ptr<ManagersWindowViewSettings> GetWindowView() override;
    ManagerInfo GetInfo(const IManagerData& data) override { return ConfigureInfo(data); }
    Character* CreateCharacter(const IManagerData& data, engine::GameObject* parent) override;
    std::string GetIcon(const IManagerData& data) override;
    std::string GetImage(const IManagerData& data) override;
    // The owned managers of the line's group but the one standing on it; for a line id below 0
    // every owned manager of the group, without taking their arrival animations.
    std::shared_ptr<ManagersWindowViewSettings> ConfigureWindowSettings(::ManagerType type, const LineKey& line) override;
    std::shared_ptr<ManagerViewSettings> ConfigureManagerViewSettings(const IManagerData& data) override;
    std::string GetEffectIcon(const IManagerData& data) override;
    std::shared_ptr<IManagerData> GetPlacedManager(const LineKey& line) override;
    std::shared_ptr<IManagerData> GetPlacedManager(const LocationKey& location, const LineKey& line) override;
    std::vector<std::shared_ptr<IManagerData>> GetAllManagersAtLocation(const LocationKey& location) override;
    void ResetManagersAtLocation(const LocationKey& location) override;

    // ---- texts and pictures (sprite names; empty, logged, for a record or sprite missing) ----
    std::string GetIcon(int index) const;
    std::string GetImage(int index) const;
    std::string GetCloseImage(int index) const;
    std::string GetCloseIcon(const IManagerData* managerData) const;
    std::string GetMiniIcon(const IManagerData* managerData) const;
    std::string GetActiveEffectIcon(const IManagerData* managerData) const;
    std::string GetPassiveBoostIcon(PassiveBoostType typeBoost) const;
    std::vector<std::string> GetActiveEffectDescription(const SuperManager* superManager);
    SuperManagerDescriptionSetting GetActiveBoostsDescription(const SuperManager* superManager);
    SuperManagerDescriptionSetting GetSmallActiveBoostsDescription(const SuperManager* superManager);
    std::vector<SuperManagerDescriptionSetting> GetPassiveBoostsDescription(const SuperManager* superManager);
    SuperManagerViewConfigurator* ViewConfigurator() const { return m_SuperManagerViewConfigurator.get(); }
    SuperManagerBoostDescriptionGenerator& GetSuperManagerBoostKeylocalization() { return m_SuperManagerBoostKeylocalization; }
    // Whether the built-in sprites hold one of that name.
    static bool HasSprite(const std::string& name);

private:
    void Preload();
    void SetEnableModule(bool isEnable);
    void UpdateSuperManagers();
    ManagerPtr BuildObject(std::shared_ptr<SuperManagerData> data, const SuperManagerConfig& config, bool isBuy) const;
    std::shared_ptr<SuperManagersData::Group> FindGroup(ProductionGroup group) const;
    ManagerController* Managers() const;

    bool m_IsEnableModule = false;
    std::unique_ptr<SuperManagersData> m_ManagersData = std::make_unique<SuperManagersData>();
    std::shared_ptr<const SuperManagersConfig> m_ManagersConfig;
    std::shared_ptr<const PassiveBoostsConfig> m_PassiveBoostConfig;
    std::vector<ManagerPtr> m_Managers;
    // Made once by Preload.
    std::unique_ptr<SuperManagerViewConfigurator> m_SuperManagerViewConfigurator;
    SuperManagerAnalytic m_Analytic;
    SuperManagerBoostDescriptionGenerator m_SuperManagerBoostKeylocalization;
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_Configs{this};
    // Started once the managers' tables are in: the effect engine and the items they wear.
    Hollin::Inject<EffectSuperManagersController> m_Effects{this};
    Hollin::Inject<ISuperManagerEquipment> m_Equipment{this};
    Hollin::Inject<ISuperManagerFigureLooks> m_FigureLooks{this};
    // What a star is paid with; a scene without the equipment's store adds no stars.
    Hollin::InjectOptional<ISuperManagerFragments> m_Fragments{this};
};

HOLLIN_CLASS(SuperManagersController, .MonoController()
                                          .Implements<MasterFSM::IControlEntity, IDataController, IManagersModule, IRewardController>()
                                          .Stage("GameScenePhase2", 200));
