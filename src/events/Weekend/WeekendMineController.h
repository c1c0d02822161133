#pragma once
// The weekend mine: once a week the weekend island opens for three days with a mine built up
// from scratch. The controller keeps the weekly window and the event's countdown, switches the
// event between waiting and running (resetting the island's mine, wallet and the composite
// offer's purchases between events), draws the case-box tasks of each event, pays a case box
// when its shaft reaches the target level, sells the found offers, contributes the weekend
// pushes, and tells the weekend pass and the composite offer when the event starts or ends.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battlepass/Engine/IBattlePassViewManager.h"
#include "battlepass/Timing/IBattlePassTimeController.h"
#include "battlepass/Timing/IWeekendMineState.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Notifications/INotificationSwitch.h"
#include "core/Notifications/IPushNotificationsController.h"
#include "core/Testing/ITestPanelShowOffer.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "events/Weekend/IWeekendMineViews.h"
#include "events/Weekend/WeekendCalendar.h"
#include "events/Weekend/WeekendMineConfig.h"
#include "events/Weekend/WeekendMineData.h"
#include "events/Weekend/WeekendMineOfferController.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "production/IMinesState.h"
#include "production/Interfaces/IPrestigeController.h"
#include "production/LocationKeys.h"
#include "shop/StorePurchasesController.h"
#include "world/Rewards/IRewardCollectorsContainer.h"

class IRewardCollectorsContainer;
class IBattlePassTimeController;
class WeekendMineOfferController;
class StorePurchasesController;

class WeekendMineController final : public SoloController<WeekendMineController>,
                                    public MasterFSM::IControlEntity,
                                    public IDataController,
                                    public IWeekendMineState,
                                    public IPushNotificationsController,
                                    public ITestPanelShowOffer, public Hollin::Injectable {
public:
    static constexpr const char* m_WeekendPassId = "weekend_pass";
    static constexpr int m_ResetSoftCurrency = 10;
    static constexpr int m_PushOffsetHours = 12;
    // The state changes this long after the countdown's end.
    static constexpr float m_ValidateDelay = 3;

    // What the event works with; the start-up fills what is not given from the scene.
    struct Services {
        std::function<LocationKey()> currentLocation;
        std::function<void(const LocationKey&)> setLocation;
        std::function<void()> openWeekendLocation;
        std::function<void()> resetSoftCurrency;
        std::function<void()> resetProduction;
        std::function<int()> firstMineOpenShafts;
        std::function<int()> firstMinePrestige;
        engine::Event<int>* onMineAdded = nullptr;
        engine::Event<int, int>* onShaftUpgraded = nullptr;
        engine::Event<LocationKey>* onLocationChange = nullptr;
        IRewardCollectorsContainer* collectors = nullptr;
        std::function<std::shared_ptr<IReward>(const RewardConfig&)> buildReward;
        std::function<std::optional<RewardView>(const IReward&)> buildView;
        IWeekendMapEntry* map = nullptr;
        ICaseRewardWindow* caseWindow = nullptr;
        IFoundOfferWindow* foundWindow = nullptr;
        IFoundOfferCard* foundCard = nullptr;
        // Where the found offer's cards are made (the shop).
        IWeekendShopCards* shopCards = nullptr;
        WeekendMineOfferController* offer = nullptr;
        IBattlePassTimeController* passTimer = nullptr;
        StorePurchasesController* purchases = nullptr;
        std::function<void()> showPassInfo;
        std::function<std::string(const std::string&)> localize;
        std::function<bool()> notificationsOn;
    };

    // ---- start-up and persistence ----
    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;
    int LoadOrder() const override { return 1000; }
    std::unique_ptr<::Data> GetSave() override { return m_Data.Clone(); }
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "WeekendMineController"; }
    std::string RecordTypeName() const override { return WeekendMineData().RecordTypeName(); }

    // In place of the scene's (tests); Initing then uses these.
    void SetServices(Services services) { m_Services = std::move(services); m_HasServices = true; }
    void SetConfig(std::shared_ptr<const WeekendMineConfig> config) { m_Config = std::move(config); }
    // The start-up's work (public for tests).
    void Init();

    // ---- IWeekendMineState ----
    std::optional<RefTimer> Timer() const override { return m_Data.m_Timer; }
    bool IsEventEnable() const override { return m_Data.m_IsEventStart; }
    engine::Event<bool>& OnChangeEventState() override { return m_OnChangeEventState; }

    std::optional<std::vector<PushInfo>> GetPushes() override;

    // A case box came alive on shaft `shaftId`: false when it has no open task there.
    bool CheckNeedShow(int shaftId, ICaseBoxView* view);
    // Opens the weekend island and moves the player there (for a button).
    void OpenShaft();
    // Found offers.
    void ShowOffer();
    void ShowOfferForIndex(int index);
    void SuccessCallback();
    // Developer panel: a card for every found offer and the composite offer, whatever the calendar.
    tasks::Task<> OpenOfferPanelInShop() override;
    // Runs the validation the countdown's end runs.
    void ValidateTimer();

    const WeekendMineData& Data() const { return m_Data; }
    const IWeekendMineConfig* Config() const { return m_Config.get(); }
    static LocationKey WeekendKey() { return {Island::WeekendIsland, Location::Location1}; }
    static LocationKey TargetKey() { return {Island::Island1, Location::Location1}; }

protected:
    void OnDestroy() override;

private:
    Services& Gathered();
    void RegisterDeliveries();
    bool Unlocked() const;
    void OnMineAdded(int);
    void RunHandleEvent();
    void StartEvent(DateTime end);
    void EnterWaiting(DateTime start, DateTime now, bool fromRunning);
    void CreateWaitingTween();
    void GenerateLevel(int level);
    void OnLocationChange(const LocationKey& key);
    void OnUpgraded(int shaftId, int level);
    void GetRewardCallback(const WeekendTaskInfo& task, const std::shared_ptr<IReward>& reward);
    void OfferNextReward();
    void RefreshMap();
    void RefreshFoundCard();
    void OpenFoundOffer(int index, bool withTimer);
    WeekendWindow Window(DateTime reference) const;

    WeekendMineData m_Data;
    std::shared_ptr<const WeekendMineConfig> m_Config;
    Services m_Services;
    bool m_HasServices = false;
    std::map<int, ICaseBoxView*> m_CaseBoxViews;
    // Case boxes finished together wait here for their turn in the reward window.
    std::vector<std::pair<WeekendTaskInfo, std::shared_ptr<IReward>>> m_PendingRewards;
    bool m_RewardShown = false;
    std::vector<std::shared_ptr<IReward>> m_Rewards;
    tween::TweenPtr m_WaitingTween;
    bool m_PassTimerHooked = false;
    // The developer panel's further found-offer cards.
    std::vector<IFoundOfferCard*> m_TestCards;
    engine::Event<bool> m_OnChangeEventState;
    engine::Subscription m_OnChangeEventStateOffer;
    engine::Subscription m_MineAdded;
    engine::Subscription m_Upgraded;
    engine::Subscription m_LocationChanged;
    Hollin::Inject<IRewardCollectorsContainer> m_RewardCollectorsContainer{this};
    Hollin::Inject<WeekendMineOfferController> m_WeekendMineOfferController{this};
    Hollin::Inject<IBattlePassTimeController> m_BattlePassTimeController{this};
    Hollin::Inject<StorePurchasesController> m_StorePurchasesController{this};
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_ConfigsProvider{this};
    // Each may be missing from a scene; the first mine then counts no shafts and no prestige,
    // the pass shows no window and every push is sent.
    Hollin::InjectOptional<IMinesState> m_MinesState{this};
    Hollin::InjectOptional<IPrestigeController> m_Prestige{this};
    Hollin::InjectOptional<IBattlePassViewManager> m_PassViews{this};
    Hollin::InjectOptional<INotificationSwitch> m_NotificationSwitch{this};
    // The event's screens: its map entry, the case reward, the found offer and its shop cards.
    Hollin::InjectOptional<IWeekendMapEntry> m_Map{this};
    Hollin::InjectOptional<ICaseRewardWindow> m_CaseWindow{this};
    Hollin::InjectOptional<IFoundOfferWindow> m_FoundWindow{this};
    Hollin::InjectOptional<IWeekendShopCards> m_ShopCards{this};
};

HOLLIN_CLASS(WeekendMineController, .MonoController()
                                        .Implements<MasterFSM::IControlEntity, IDataController, IWeekendMineState, IPushNotificationsController,
                                                    ITestPanelShowOffer>()
                                        .Stage("GameScenePhase2", 4901));
