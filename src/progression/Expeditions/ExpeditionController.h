#pragma once
// Timed expeditions: three offers drawn by weighted rarity, the one the player starts with its
// saved timer, the rewards it pays once its time is up, the side button that announces the
// end and the local notification for it while the game is away. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Notifications/INotificationSwitch.h"
#include "core/Notifications/IPushNotificationsController.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Event.h"
#include "production/PushText.h"
#include "progression/Expeditions/BigExpeditionConfig.h"
#include "progression/Expeditions/GeneralExpeditionData.h"
#include "progression/Expeditions/IExpeditionScreens.h"
#include "world/Rewards/RewardMaster.h"

// One drawn offer, as the window shows it.
struct GeneratedExpeditionObject {
    std::vector<RewardRef> rewardRefs;
    const ExpeditionRewards* expeditionRewards = nullptr;
    float time = 0;
    std::vector<int> AmountsRewards;
};

class ExpeditionController final : public SoloController<ExpeditionController>,
                                   public MasterFSM::IControlEntity,
                                   public IDataController,
                                   public IPushNotificationsController,
                                   public Hollin::Injectable {
public:
    static constexpr const char* m_SpecialNotifyType = "Expedition";
    // Developer panel: expeditions last this many times shorter.
    static inline float DEBUG_DEVIDER = 1.0f;
    static constexpr float m_TutorialExpeditionTime = 300.0f;
    static constexpr int m_OffersCount = 3;

    // ---- set in the scene ----
    std::string expedition_icon = "Expedition";
    // Read from the data asset when the scene leaves it empty.
    std::shared_ptr<const BigExpeditionConfig> bigExpeditionConfig;

    // Offers were made or an expedition started, ended or was collected.
    engine::Event<> OnDataChanged;

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;
    MasterFSM::OperationStatus PostInit() override;

    int LoadOrder() const override { return 10; }
    std::unique_ptr<Data> GetSave() override { return m_Data ? m_Data->Clone() : nullptr; }
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "ExpeditionController"; }
    std::string RecordTypeName() const override { return GeneralExpeditionData().RecordTypeName(); }

    std::optional<std::vector<PushInfo>> GetPushes() override;
    static PushText GetPushByRare(RarityObject rarity);

    GeneralExpeditionData& GetData() { return *m_Data; }
    const BigExpeditionConfig& GetBigExpeditionConfig() const { return *bigExpeditionConfig; }
    // The rarity draw's list: the chest list when expedition chests are on.
    const std::vector<ExpeditionRewards>& Rewards() const;
    const ExpeditionRewards* ExpeditionRewardConfig(RarityObject rarity) const;
    bool IsExpeditionCasesEnabled() const { return m_IsExpeditionCasesEnabled; }
    void SetExpeditionCasesEnabled(bool enabled) { m_IsExpeditionCasesEnabled = enabled; }

    // An expedition runs and its time is not up.
    bool HasExpedition() const;
    // An expedition's time is up and its rewards wait.
    bool IsFinished() const;

    void ShowWindow();
    void ShowNotify();
    void ListenNotifyClicked(const std::string& type);

    // Makes sure the record holds offers while no expedition runs: the three random ones (the
    // tutorial one in tutorial mode). A list of any other size is replaced whole, so each
    // offer keeps its position and every card shows the offer it starts.
    void PrepareOffers(bool tutorialMode);
    // Starts the offer at that position; the others are dropped. False when none waits there.
    bool ListenStartExpedition(int idExpedition);
    // Grants the finished expedition's rewards once and empties the record. False (nothing
    // granted) while offers wait or the expedition still runs.
    bool ListenClickContinue();

    // Draws one offer and appends it to the record; nothing when the tables allow no draw.
    std::optional<GeneratedExpeditionObject> GenerateNewRandomExpedition();
    GeneratedExpeditionObject GenerateTutorialExpedition();
    // Appends an offer of that rarity with freshly drawn rewards.
    void AddToDataNewExpeditionByRarity(RarityObject rarity, GeneralExpeditionData& data);

    // One picture per reward: the hard-currency icon, else the icon of its reward config.
    std::vector<std::string> GetSpriteById(const std::vector<RewardRef>& rewards) const;
    float GetTimeExpeditionFromData(RarityObject rarity, const std::vector<RewardRef>& rewards, const std::vector<int>& amounts) const;
    // The saved offer's duration.
    float GetTimeExpedition(const ExpeditionData& expedition) const;

private:
    void Preload();
    void Init();
    void EnsureConfig();
    void Update() override;

    std::optional<RarityObject> GetRandomExpeditionRarity() const;
    std::optional<std::vector<RewardRef>> GenerateRewards(const ExpeditionRewards& entry) const;
    std::optional<int> GenerateIDReward(::RewardType type, const ExpeditionRewards& entry) const;
    std::vector<int> GetAmountRewards(const ExpeditionRewards& entry, const std::vector<RewardRef>& rewards) const;
    float TimeExpedition(float base, const std::vector<RewardRef>& rewards, const std::vector<int>& amounts) const;
    std::optional<ExpeditionData> DrawExpedition(RarityObject rarity, GeneratedExpeditionObject* generated) const;
    void CreateNewData(const GeneralExpeditionData& old);

    std::unique_ptr<GeneralExpeditionData> m_Data = std::make_unique<GeneralExpeditionData>();
    bool m_IsExpeditionCasesEnabled = false;
    bool m_Loaded = false;
    // The end of the current expedition was announced by the side button.
    bool m_EndAnnounced = false;
    engine::Subscription m_NotifyClicked;
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_ConfigsProvider{this};
    Hollin::Inject<RewardMaster> m_RewardMaster{this};
    // The screens library's side; without it the expeditions run unseen.
    Hollin::InjectOptional<IExpeditionScreens> m_Screens{this};
    // Without the settings every push is sent.
    Hollin::InjectOptional<INotificationSwitch> m_NotificationSwitch{this};
};

HOLLIN_CLASS(ExpeditionController, .MonoController()
                                       .Implements<MasterFSM::IControlEntity, IDataController, IPushNotificationsController>()
                                       .Stage("GameScenePhase2", 2600));
