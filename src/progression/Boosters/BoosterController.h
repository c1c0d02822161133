#pragma once
// The player's boosters: the stock of each booster and super booster, the timed boosters
// running now and their combined income multiplier, instant cash, the opening of super
// boosters, today's shop pool, the boosters of the older reward path, one notification per
// running booster and the analytics of purchases and uses. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Notifications/INotificationSwitch.h"
#include "core/Notifications/IPushNotificationsController.h"
#include "core/Timer/TimerManager.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "production/Interfaces/IBoosterController.h"
#include "production/Interfaces/ISoftCurrencyController.h"
#include "production/ProductionMaster.h"
#include "progression/Boosters/BigBoosterConfig.h"
#include "progression/Boosters/BoosterDescription.h"
#include "progression/Boosters/GeneralBoosterData.h"
#include "progression/Boosters/IBoosterScreens.h"
#include "world/Rewards/IExtendedRewardController.h"
#include "world/Rewards/IRewardController.h"

class BoosterController final : public SoloController<BoosterController>,
                                public MasterFSM::IControlEntity,
                                public IDataController,
                                public IRewardController,
                                public IExtendedRewardController,
                                public IPushNotificationsController,
                                public IBoosterController,
                                public Hollin::Injectable {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;
    using Descriptions = std::vector<BoosterDescriptionPtr>;

    static constexpr const char* m_PushTitleKey = "Push_AdBoostIsOver2_Title";
    static constexpr const char* m_PushTextKey = "Push_AdBoostIsOver2_Description";

    // ---- set in the scene ----
    // Every booster; read from the data asset when the scene leaves it empty.
    std::shared_ptr<const BigBoosterConfig> big_config;
    // The main screen's button that opens and closes the boosters window.
    engine::Ref<ui::Button> show_window_button;

    // A booster from the stock was used: its price.
    engine::Event<float> OnBoosterActivate;
    // A timed booster ended: the multiplier now.
    engine::Event<float> OnEffectTimeLeft;
    // A super booster was opened: the booster it gave.
    engine::Event<BoosterConfigPtr> OnSuperBoosterActivated;
    // A super booster of a reward was opened: the picture of the booster it gave.
    engine::Event<std::string> BoostActivated;

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;
    MasterFSM::OperationStatus PostInit() override;

    int LoadOrder() const override { return 10; }
    std::unique_ptr<Data> GetSave() override { return m_Data ? m_Data->Clone() : nullptr; }
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "BoosterController"; }
    std::string RecordTypeName() const override { return GeneralBoosterData().RecordTypeName(); }

    float Effect() const override { return m_Effect; }
    double GetBonusForTimeRegion(const DateTime& start, float length) const override;
    engine::Event<float>& OnEffectChange() override { return m_OnEffectChange; }
    engine::Event<float, float>& OnEffectChangeWithTime() override { return m_OnEffectChangeWithTime; }

    ::RewardType GetRewardType() const override { return ::RewardType::Boost; }
    std::vector<::RewardType> BonusTypes() const override { return {::RewardType::SuperBoost, ::RewardType::MoneySoft}; }
    // Boost and MoneySoft put `amount` boosters into the stock; SuperBoost adds `amount` super
    // boosters and opens each at once. Any other type is a wiring fault and throws.
    void AddReward(const RewardRef& reward, int amount, bool needRefrash) override;

    std::optional<std::vector<PushInfo>> GetPushes() override;

    void AddBoost(int id) { AddBoost(id, 1, true); }
    void AddBoost(int id, int count, bool needRefrash);
    // Uses one booster of that id; false when it could not be used (it stays in the stock).
    bool ActivateBooster(int id);
    // Uses one booster of the description. The stock is lowered only once the booster has
    // started (or paid); a booster that cannot be used stays in the stock.
    bool ListenActivateBooster(const BoosterDescriptionPtr& desc);
    // A tap on an owned card of the boosters window.
    void ListenActivateBoosterAndShowWindow(const BoosterDescriptionPtr& desc, engine::Vector3 startPos);
    bool CheckBoosterOfType(BoosterValue value) const;
    BoosterConfigPtr GetConfigByID(int id) const;
    void AddSuperBooster(int id, int amount);
    // Opens one super booster: the drawn booster goes into the stock, unused. Null (nothing
    // spent) when the player has none of that id or nothing can be drawn.
    BoosterDescriptionPtr ActivateSuperBooster(int id);
    int GetSuperBoosterCount(int id) const;
    // The income an instant-cash booster pays now: the current location's on the event
    // location, the current island's everywhere else.
    BigIntegerWrapper InstantCashAmount(const BoosterConfig& config) const;
    void RefrashWindow();
    // Opens the boosters window alone, or closes it when it is open.
    void ShowWindow();
    // `awesom_size` boosters of each rank, drawn without repeats from the priced boosters of
    // one kind (timed when `is_booster`, else the negative kinds): ranks from poor up.
    std::vector<BoosterConfigPtr> GetDailyPool(bool is_booster, int awesom_size) const;

    const Descriptions& GetDescriptions() const { return m_Descriptions; }
    const std::vector<BoosterConfigPtr>& DailyPool() const { return m_DailyPool; }
    const std::shared_ptr<const BigBoosterConfig>& Big_config() const { return big_config; }
    GeneralBoosterData* GetData() const { return m_Data.get(); }
    BoosterDescriptionPtr GetDescription(int id) const;

private:
    void Preload();
    void Init();
    void InitRoot();
    void EnsureConfig();
    void InitData();
    void InitDaily();
    void CombineEffect(float value);
    void ListenTimerCompleted(const std::shared_ptr<BoosterData>& data);
    void SendAnalytic(const BoosterData& data, const std::string& nameAnalitic) const;
    static std::string SetNameToAnalitics(const BoosterConfig& config);

    std::unique_ptr<GeneralBoosterData> m_Data;
    Descriptions m_Descriptions;
    std::vector<BoosterConfigPtr> m_DailyPool;
    TimerManager<std::shared_ptr<BoosterData>> m_Timers;
    float m_Effect = 1;
    bool m_Loaded = false;
    engine::Event<float> m_OnEffectChange;
    engine::Event<float, float> m_OnEffectChangeWithTime;
    std::vector<engine::Subscription> m_Subscriptions;
    engine::Subscription m_TimerSubscription, m_RootClick;
    // Instant cash needs both; without them it stays in the stock.
    Hollin::InjectOptional<ProductionMaster> m_ProductionMaster{this};
    Hollin::InjectOptional<ISoftCurrencyController> m_SoftCurrencyController{this};
    // The screens' window, pop-up and HUD row, and the settings' switch; a scene may lack each.
    Hollin::InjectOptional<IBoostersWindow> m_Window{this};
    Hollin::InjectOptional<IActiveBoostPopup> m_Popup{this};
    Hollin::InjectOptional<IBoostRoot> m_Root{this};
    Hollin::InjectOptional<INotificationSwitch> m_Switch{this};
};

HOLLIN_CLASS(BoosterController, .MonoController()
                                    .Implements<MasterFSM::IControlEntity, IDataController, IRewardController, IExtendedRewardController,
                                                IPushNotificationsController, IBoosterController>()
                                    .Stage("GameScenePhase2", 3750));
