#pragma once
// The rock barriers: below every fifth shaft of a location a rock closes the way to the next
// shaft. Its removal is paid in soft currency and then takes time; two rewarded
// advertisements per barrier, a super manager's effect or hard currency shorten the wait.
// The controller keeps one record per location, decides when and in which state the barrier
// panel shows, computes prices and times from the barrier configuration, and asks for a
// local notification for every running removal.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Notifications/INotificationSwitch.h"
#include "core/Notifications/IPushNotificationsController.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Event.h"
#include "production/BlockerConfig.h"
#include "production/GlobalData.h"
#include "production/IBlockersState.h"
#include "production/ILocationChangeReciver.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IEffectSuperManagersController.h"
#include "production/Interfaces/IManagerController.h"
#include "production/Interfaces/IPassiveBoostController.h"
#include "production/Interfaces/IPrestigeController.h"
#include "production/Interfaces/IResearchBarrierBonus.h"
#include "world/Blockers/BlockMine.h"
#include "world/Blockers/BlockerData.h"

class ProductionEffect;

class BlockController final : public SoloController<BlockController>,
                              public MasterFSM::IControlEntity,
                              public IDataController,
                              public ILocationChangeReciver,
                              public IGameFocusListener,
                              public IPushNotificationsController,
                              public IBlockersState,
                              public Hollin::Injectable {
public:
    static constexpr int MINES_IN_BLOCK = 5;
    static constexpr int DEFAULT_ADS_COUNT = 2;
    static constexpr float BASE_ADS_SKIP_TIME = 1800.0f;
    static constexpr int m_MaxMinesCount = 30;
    // Shafts whose super-manager price effects count.
    static constexpr int m_CountBarrierCoastEffects = 4;
    static constexpr const char* m_PurshTitle = "Push_RockBarrierIsGone1_Title";
    static constexpr const char* m_PushDescription = "Push_RockBarrierIsGone1_Description";
    // Placement of the advertisements, item of the hard spending and source of the reports.
    static constexpr const char* m_Barrier = "Barrier";
    static constexpr const char* m_ActiveAbilityBarrierCoast = "BarrierCoast";
    static constexpr const char* m_ActiveAbilityBarrierTime = "BarrierTime";

    // The removal was paid for and its timer runs.
    engine::Event<> OnBlockStartRemoving;

    // ---- set in the scene ----
    engine::Ref<BlockMine> block_panel;
    // Read from the built-in asset when not set.
    std::shared_ptr<const BlockerConfig> config;

    // ---- start-up and persistence ----
    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;
    void Preload();
    void Init();
    int LoadOrder() const override { return 10; }
    std::unique_ptr<Data> GetSave() override;
    // Null builds one default record.
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "BlockController"; }
    std::string RecordTypeName() const override { return GlobalData<BlockerData>().RecordTypeName(); }
    void LocationChanged(const LocationKey& key) override;
    void AfterLocationChanged(const LocationKey& key) override;
    void OnFocus(bool focused) override;

    // ---- IBlockersState ----
    // Of the location on screen.
    int BlockersOpen() const override;
    engine::Event<>& OnBlockRemoved() override { return m_OnBlockRemoved; }

    // ---- queries ----
    GlobalData<BlockerData>* GetGlobalData() const { return m_GlobalData.get(); }
    // The active location's record; null without one.
    BlockerData* LocalData() const;
    bool BlockActive() const;
    // The key's barrier is being removed.
    bool HasBlockLocation(const LocationKey& key) const;
    // The timer's own remaining time; 0 without a timer.
    float TimeleftLocation(const LocationKey& key) const;
    // The remaining time less the rewarded skips; 0 without a record or timer.
    float TimeLeftAds(const LocationKey& key) const;
    float TimeLeftLocationWithAds(const LocationKey& key) const { return TimeLeftAds(key); }
    // What is still to wait: the timer's remaining time less every skip, never below 0.
    static float RemainingTime(const BlockerData& record);
    // The research lab's factors on the barrier's price and time.
    float ResearchPriseDiscount() const;
    float ResearchTimeDiscount() const;
    double CurrentBlockerSoftPrice() const;
    float CurrentBlockerOpenTime() const;
    // Hard currency that ends the running wait now, for the time that remains after skips.
    double GetBlockPriceHard() const;
    int AdsLeft() const;

    // ---- operations ----
    void ValidateView();
    void ResetPrestige(const LocationKey& key);
    void AddEventLocation();
    static BlockerData GenerateRollUpData(const LocationKey& key, int blockers_open, BlockerState state, int ads_watched,
                                          std::optional<RefTimer> timer, float time_skipped_by_ad);
    std::optional<std::vector<PushInfo>> GetPushes() override;

    // The panels' taps.
    void ListenSoftBuy();
    void ListenAdsSkip();
    void ListenHardBuy();
    void ListenTimeCompleted(bool completedBySkip);
    void ListenBlockRemoved();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    enum class Kind { Ordinary, Event, Weekend, Continent };
    Kind CurrentKind() const;
    const BlockerConfig* Config() const;
    std::optional<BlockerConfigValue> ContinentValue(int index) const;
    double GetPrice(int index) const;
    float GetTime(int index) const;
    float GetSecondsInOneHard() const;
    double TimeToHC(float seconds) const;
    float GetMaxBonuse() const;
    void ValidateBlockPanel();
    void ShowWaitState(const BlockerData& record);
    void AdsCallback(bool success);
    void ToCompleteState(bool completedBySkip);
    void ListenMineActiveEffect(const ProductionEffect* effect, bool started);
    void SetAnalitic(bool video) const;
    // A watched video for the barrier, as every rewarded video is reported.
    void LogRewardAds() const;

    // Each is optional: without the shafts no barrier shows, and without a manager, a boost, a
    // super manager, the lab, prestige or the notification switch the barrier goes at its
    // plain price and time and announces its end.
    Hollin::InjectOptional<IMinesState> m_Mines{this};
    Hollin::InjectOptional<IManagerController> m_Managers{this};
    Hollin::InjectOptional<IEffectSuperManagersController> m_SuperManagers{this};
    Hollin::InjectOptional<IPassiveBoostController> m_PassiveBoosts{this};
    Hollin::InjectOptional<IResearchBarrierBonus> m_Research{this};
    Hollin::InjectOptional<IPrestigeController> m_Prestige{this};
    Hollin::InjectOptional<INotificationSwitch> m_Notifications{this};

    std::unique_ptr<GlobalData<BlockerData>> m_GlobalData;
    mutable std::shared_ptr<const BlockerConfig> m_LoadedConfig;
    // The manager effects whose time skip the current barrier has had, so that an effect
    // that is applied again or ends does not skip a second time.
    std::set<const ProductionEffect*> m_CountedEffects;
    double m_NextTimerCheck = 0;
    bool m_AdShowing = false;
    engine::Event<> m_OnBlockRemoved;
    std::vector<engine::Subscription> m_PanelSubscriptions;
    std::vector<engine::Subscription> m_Subscriptions;
};

HOLLIN_CLASS(BlockController, .MonoController().Implements<MasterFSM::IControlEntity, IDataController, ILocationChangeReciver,
                                                           IGameFocusListener, IPushNotificationsController, IBlockersState>().Stage("GameScenePhase2", 4400));
