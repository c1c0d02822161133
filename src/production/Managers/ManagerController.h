#pragma once
// The regular managers of every mine location: the roster of each production group, who
// stands on which line, and each manager's ability (ready, active on its line, cooling
// down). The seat views of the lines show what it decides; the lines add and remove the
// abilities' effects on its events. Other kinds of manager (the super managers) plug in as
// modules keyed by their ManagerType and answer for their own records.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Timer/TimerManager.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Event.h"
#include "production/GlobalData.h"
#include "production/ILocationChangeReciver.h"
#include "production/IMinesState.h"
#include "production/IProductionController.h"
#include "production/Managers/EffectConfig.h"
#include "production/Managers/GroupContainer.h"
#include "production/IResearchBoosts.h"
#include "production/Interfaces/ISoftCurrencyController.h"
#include "production/Managers/IManagerData.h"
#include "production/Managers/IManagerEquipmentEffects.h"
#include "production/Managers/IManagerHirePriceBonus.h"
#include "production/Managers/IManagersController.h"
#include "production/Managers/IManagersModule.h"
#include "production/Managers/ISuperMangersButtonValidator.h"
#include "production/Managers/LocationManagersData.h"
#include "production/Managers/ManagerBigConfig.h"
#include "production/Managers/ManagerDataCalculator.h"
#include "production/Managers/ManagerViewSettings.h"
#include "production/Managers/IManagersReviewWindow.h"
#include "production/Managers/IManagersWindows.h"
#include "production/Managers/ManagersWindowViewSettings.h"
#include "production/Managers/WindowManagersViewSettingsConfigurator.h"
#include "production/Interfaces/IManagerController.h"

class ManagerController final : public SoloController<ManagerController>,
                                public Hollin::Injectable,
                                public IDataController,
                                public ILocationChangeReciver,
                                public IGameFocusListener,
                                public IManagersController,
                                public MasterFSM::IControlEntity,
                                public IManagerController {
public:
    using ManagerPtr = std::shared_ptr<IManagerData>;
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

    // The kinds a new manager of a group can be, and the categories the window offers.
    static constexpr ManagerType MineTypesForCreate[] = {ManagerType::MineSpeed, ManagerType::Sale, ManagerType::MoveSpeed};
    static constexpr ManagerType LiftTypesForCreate[] = {ManagerType::LoadSpeed, ManagerType::Sale, ManagerType::MoveSpeed,
                                                         ManagerType::CargoAmount};
    static constexpr ManagerType TradeTypesForCreate[] = {ManagerType::LoadSpeed, ManagerType::Sale, ManagerType::MoveSpeed,
                                                          ManagerType::CargoAmount};
    static constexpr ManagerType MineAllTypes[] = {ManagerType::MineSpeed, ManagerType::Sale, ManagerType::MoveSpeed, ManagerType::Super};
    static constexpr ManagerType LiftAllTypes[] = {ManagerType::LoadSpeed, ManagerType::Sale, ManagerType::MoveSpeed,
                                                   ManagerType::CargoAmount, ManagerType::Super};
    static constexpr ManagerType TradeAllTypes[] = {ManagerType::LoadSpeed, ManagerType::Sale, ManagerType::MoveSpeed,
                                                    ManagerType::CargoAmount, ManagerType::Super};
    // The super manager sold in the shop.
    static constexpr int m_IndexShopManager = 12;

    ManagerController();
    ~ManagerController() override;

    // ---- events ----
    // (line, effect, reason): "ListenManagerTimerCompleted", "DiscardManager" or "" (re-validation).
    engine::Event<LineKey, const ProductionEffect*>& OnEffectActivated() override { return m_OnEffectActivated; }
    engine::Event<LineKey, const ProductionEffect*, std::string>& OnEffectEnded() override { return m_OnEffectEnded; }
    engine::Event<LineKey, bool>& OnManagerPlaced() override { return m_OnManagerPlaced; }
    // With the manager, right after the effect events.
    engine::Event<LineKey, ManagerPtr> OnEffectItemActivated;
    engine::Event<LineKey, ManagerPtr> OnEffectItemEnded;
    // Raised by a seat view whenever it shows an ability's glow; other features listen.
    engine::Event<> CallbackUpdateViews;

    // ---- set in the scene ----
    std::shared_ptr<const ManagerBigConfig> big_config;
    GroupContainer manager_views;
    // Sprite names of the abilities' icons, by ManagerType.
    std::vector<std::string> m_EffectIcons;
    std::string m_EffectButtonSprite;

    // ---- start-up and saves ----
    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;
    MasterFSM::OperationStatus PostInit() override;
    int LoadOrder() const override { return 10; }
    std::unique_ptr<Data> GetSave() override;
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "ManagerController"; }
    std::string RecordTypeName() const override { return ::GlobalData<LocationManagersData>().RecordTypeName(); }

    // ---- locations and focus ----
    void LocationChanged(const LocationKey& key) override;
    void AfterLocationChanged(const LocationKey& key) override;
    void OnFocus(bool focused) override;
    // Removes the managers of a location (prestige, location and event resets).
    void ResetPrestige(const LocationKey& location) override;

    // ---- placing ----
    void HireManager(const ManagerPtr& manager, const LineKey& line) override;
    void DiscardManager(const ManagerPtr& manager, const LineKey& line) override;
    void SellManager(const ManagerPtr& manager, const LineKey& line) override;
    std::shared_ptr<ManagerViewSettings> ConfigureViewSettings(const ManagerPtr& manager) override;

    // ---- abilities ----
    void ActivateManager(const ManagerPtr& manager, const LineKey& line) override;
    // The seconds in the current phase, and a new countdown of them.
    void SetTimer(const ManagerPtr& manager, float seconds);
    void SetTimer(const ManagerPtr& manager, float seconds, TimerState state);
    // Ready, without a countdown.
    void SetTimer(const ManagerPtr& manager);
    void ListenManagerTimerCompleted(const ManagerPtr& manager);
    // Derives the phase anew from the stored countdown (time spent away counts).
    void ValidateTimer(const ManagerPtr& manager);
    void ActivateManagerOnChangeLocation(const ManagerPtr& manager, const LineKey& line, float timeLeft);
    void AddToInitEventPool(const LineKey& line, std::shared_ptr<ProductionEffect> effect, const ManagerPtr& manager);
    // Announces the abilities re-applied during start-up once more, for whoever joined late.
    void InvokeInitPool();
    std::size_t InitEventPoolSize() const { return m_InitEventPool.size(); }
    void DeactivateEffectManager(IManagerSeat* view);
    // Ends the manager's effect on its line (even one that was not running).
    void DeactivateEffectManager(const ManagerPtr& manager);
    void ViewManagerEffect(IManagerSeat* view);
    // Ends every ability effect that the lines report.
    void RemoveAllEffects() override;
    const IManagerDataCalculator& Calculator() const { return m_ManagerDataCalculator; }

    // ---- hiring (buying new managers) ----
    BigIntegerWrapper GetManagerPrice(ProductionGroup group) const;
    // 1 − the researched decrease of the group's price / 100.
    float GetResearchDiscount(ProductionGroup group) const;
    void ListenBuyManager(const LineKey& line);
    std::shared_ptr<ManagerData> GenerateManagerData(ProductionGroup group);
    ManagerRarity GetRarity(ProductionGroup group, ManagerType type);
    void SetIsTutorMode(bool value) { m_IsTutorMode = value; }
    int CountNoRary() const { return m_CountNoRary; }
    int CountNoZedo() const { return m_CountNoZedo; }

    // ---- queries ----
    bool HasPlacedManager(const LineKey& line) const override;
    bool HasPlacedManager(const LineKey& line, ManagerPtr& manager) const;
    // With the card of the line's manager.
    bool HasPlacedManager(const LineKey& line, std::shared_ptr<ManagerViewSettings>& card);
    bool HasPlacedManager(const LocationKey& location, const LineKey& line) const override;
    bool HasManagerAtLevel(ProductionGroup group, int level) const;
    // Whether the super-manager buttons may show: the validator allows them, or the super
    // manager sold in the shop is owned.
    bool GetActiveSuperManagersStatus() const;
    std::shared_ptr<const ISuperMangersButtonValidator> m_SuperManagersButtonValidator;
    // Whether the super manager of that id is owned (the super managers come later in the build).
    std::function<bool(int)> m_IsSuperManagerBought;
    // The manager on the line at the active location, or null.
    ManagerPtr GetManagerData(const LineKey& line) const;
    IManagerSeat* GetManager(const LineKey& line) const;
    std::vector<ManagerPtr> GetAllManagersAtLocation(const LocationKey& location) const;
    ManagerInfo GetInfo(const IManagerData& manager) const;
    // The ability's effect on the manager's line, running for its full active time from now.
    std::shared_ptr<ProductionEffect> GetManagerEffect(const IManagerData& manager) const;
    // The look of a running ability on a seat.
    std::shared_ptr<EffectConfig> GetEffectConfig(const IManagerData& manager);
    // Sprite names.
    std::string GetManagerIcon(const IManagerData* manager) const;
    std::string GetEffectSprite(const IManagerData& manager) const;
    std::string GetEffectIcon(ManagerType type) const;
    Character* CreateCharacter(const IManagerData& manager, engine::GameObject* parent = nullptr) const;
    // The text of a manager's name.
    static std::string GetName(int id);
    static std::vector<ManagerType> GetAllGroupTypes(ProductionGroup group);
    // Throws for a group other than the three.
    static std::vector<ManagerType> GetGroupTypes(ProductionGroup group);
    const ManagerBigConfig* Config() const;
    const ::GlobalData<LocationManagersData>& GlobalData() const { return *m_Data; }
    LocationManagersData* LocalData() const { return m_Data->ActiveData(); }
    IWindowManagersViewSettingsConfigurator* GetConfigurator() const { return m_ViewSettingsConfigurator.get(); }

    // ---- windows ----
    void OpenManagersWindow(const LineKey& line, std::optional<ManagerType> type = std::nullopt);
    void SetManagersWindow(const LineKey& line, std::optional<ManagerType> type = std::nullopt);
    void UpdateManagersWindow();
    void SwitchManagersType(ManagerType type);
    // The managers window's data of a category for a line.
    std::shared_ptr<ManagersWindowViewSettings> ConfigureWindowViewSettings(ManagerType type, const LineKey& line);
    void ShowReviewWindow();
    void SetReviewWindow();
    // The review's data: the cards of every placed regular manager of the active location.
    std::shared_ptr<ManagersWindowViewSettings> ListenManagerReview();
    void ListenManagerClick(IManagerSeat& view);
    const LineKey& SelectedLineKey() const { return m_SelectedLineKey; }
    ManagerType SelectedCategory() const { return m_SelectedCategory; }

    // One line per regular manager of the active location.
    void LogAllLocalData() const;

protected:
    void OnDestroy() override;

private:
    struct InitEvent {
        LineKey line;
        std::shared_ptr<ProductionEffect> effect;
        ManagerPtr manager;
    };

    void Preload();
    void CreateConfigurator();
    std::string ProductivityText(ProductionGroup group) const;
    void ValidateManager(IManagerSeat* view, const ManagerPtr& manager);
    void UpdateViews();
    // Another regular manager recorded on the same line loses its in-use flag.
    void ValidateIsUsing(const IManagerData& manager, const LineKey& line);
    void SendAnalitic(const LineKey& line, const std::string& name, bool hire) const;
    IManagersModule* Module(ManagerType type) const;
    float CooldownTime(const IManagerData& manager, const LineKey& line) const;
    void RaiseActivated(const LineKey& line, const ProductionEffect& effect, const ManagerPtr& manager);
    void RaiseEnded(const LineKey& line, const ProductionEffect& effect, const std::string& reason, const ManagerPtr& manager);
    void SubscribeViews();
    // The record kept behind a pointer the callers hold (regular managers of the active location).
    std::shared_ptr<ManagerData> FindRegular(const IManagerData& manager) const;

    std::unique_ptr<::GlobalData<LocationManagersData>> m_Data;
    int m_CountNoRary = 0;
    int m_CountNoZedo = 0;
    std::unique_ptr<TimerManager<ManagerPtr>> m_Timers;
    engine::Subscription m_TimerSubscription;
    std::vector<InitEvent> m_InitEventPool;
    bool m_InitPoolReplayed = false;
    ManagerDataCalculator m_ManagerDataCalculator;
    std::map<ManagerType, IManagersModule*> m_ModulesMap;
    LineKey m_SelectedLineKey = LineKey::Mine(0);
    ManagerType m_SelectedCategory = ManagerType::MineSpeed;
    // The tab the window shows now; a refresh returns to the selected category.
    ManagerType m_WindowCategory = ManagerType::MineSpeed;
    std::unique_ptr<WindowManagersViewSettingsConfigurator> m_ViewSettingsConfigurator;
    bool m_IsTutorMode = false;
    std::vector<engine::Subscription> m_ViewSubscriptions;

    engine::Event<LineKey, const ProductionEffect*> m_OnEffectActivated;
    engine::Event<LineKey, const ProductionEffect*, std::string> m_OnEffectEnded;
    engine::Event<LineKey, bool> m_OnManagerPlaced;

    Hollin::InjectList<IManagersModule> m_ManagersModule{this};
    Hollin::InjectList<IProductionController> m_ProductionController{this};
    // Equipped items add their effects to their manager's line while it stands there.
    Hollin::Inject<IManagerEquipmentEffects> m_Equipment{this};
    Hollin::Inject<IManagerHirePriceBonus> m_HirePriceBonus{this};
    Hollin::Inject<IResearchBoosts> m_ResearchBoosts{this};
    Hollin::Inject<ISoftCurrencyController> m_Wallet{this};
    // The review window's mine count; none counts no mines.
    Hollin::InjectOptional<IMinesState> m_Mines{this};
    // The managers' window and the review window; a scene without them shows nothing.
    Hollin::InjectOptional<IManagersWindows> m_Windows{this};
    Hollin::InjectOptional<IManagersReviewWindow> m_ReviewWindow{this};
};

HOLLIN_CLASS(ManagerController, .MonoController().Implements<MasterFSM::IControlEntity, IDataController, ILocationChangeReciver,
                                                             IGameFocusListener, IManagersController, IManagerController>().Stage("GameScenePhase2", 100));
