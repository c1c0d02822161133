#pragma once
// The research lab: the research points of every island, the state of every research, the
// purchase of research levels, the paid resets, the one-time migration of old records and the
// bonus getters through which the rest of the game reads what has been researched. Main
// thread only; every event is raised synchronously.
#include <array>
#include <cstdint>
#include <map>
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
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Event.h"
#include "production/IResearchBoosts.h"
#include "production/Interfaces/IResearchAdBoost.h"
#include "production/Interfaces/IResearchBarrierBonus.h"
#include "production/Interfaces/IResearchLocationBonus.h"
#include "production/Interfaces/IResearchPassiveIncome.h"
#include "production/Interfaces/IResearchPoints.h"
#include "production/Interfaces/IResearchPrestigePrice.h"
#include "production/Managers/IManagerHirePriceBonus.h"
#include "progression/Research/ResearchBigConfig.h"
#include "progression/Research/IResearchScreens.h"
#include "progression/Research/ResearchData.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/ICurrencySprites.h"
#include "world/Locations/ICurrentLocation.h"
#include "world/Rewards/IRewardController.h"

class ResearchController final : public SoloController<ResearchController>,
                                 public MasterFSM::IControlEntity,
                                 public IDataController,
                                 public IRewardController,
                                 public IForceSaveRequester,
                                 public IResearchBoosts,
                                 public IResearchLocationBonus,
                                 public IResearchPrestigePrice,
                                 public IResearchPassiveIncome,
                                 public IResearchPoints,
                                 public IResearchBarrierBonus,
                                 public IResearchAdBoost,
                                 public IManagerHirePriceBonus,
                                 public Hollin::Injectable {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

    // The side button is offered while the player could buy this many points.
    static constexpr int m_NotifyPoints = 10;
    static constexpr const char* m_SpecialNotifyType = "Research";

    // ---- set in the scene ----
    // The lab's content; read from the data asset when the scene leaves it empty.
    std::shared_ptr<const ResearchBigConfig> big_config;

    // A research was opened or raised one level.
    engine::Event<> OnResearchUpgrade;
    // Points were credited to the island.
    engine::Event<Island> OnPointsObtainedChanged;
    // The spendable points of the island changed: credit, purchase or reset.
    engine::Event<Island> OnPointsAmountChanged;

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

    int LoadOrder() const override { return 10; }
    std::unique_ptr<Data> GetSave() override { return m_Data ? m_Data->Clone() : nullptr; }
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "ResearchController"; }
    std::string RecordTypeName() const override { return ResearchData().RecordTypeName(); }
    engine::Event<>& OnForceSave() override { return m_OnForceSave; }

    ::RewardType GetRewardType() const override;
    // Credits `amount` points to the island numbered `reward.ID`.
    void AddReward(const RewardRef& reward, int amount, bool needRefrash) override;

    ResearchData* GetData() const { return m_Data.get(); }
    double ResetPrice() const { return Config().ResetPrice(); }
    // Over every island entry; -1 without entries.
    int Obtained() const;
    int Amount() const;
    // The spendable points of the island; -1 when it has no entry.
    int AmountIsland(Island island) const override;
    int PointsAmount() const override { return AmountIsland(Island::Island1); }
    // The research-point icon of the island's tree; empty when it has none.
    std::string GetSpritePoint(Island island) const;
    // The island in play, the event location reading as the first island.
    Island CurrentIsland() const;

    BigIntegerWrapper GetSoftPrice(int amount, Island island);
    BigIntegerWrapper GetSoftPrice(int amount) { return GetSoftPrice(amount, CurrentIsland()); }
    BigIntegerWrapper GetHardPrice(int amount) const;
    void AddPoints(int amount, Island island);
    void AddPointsNededIsland(int amount, Island island) { AddPoints(amount, island); }
    // Sells `amount` points of the island for soft currency of that island, or for hard currency.
    // Nothing is charged unless the points can be credited; false when nothing was bought.
    bool BuyPointsSoft(int amount, Island island);
    bool BuyPointsHard(int amount, Island island);

    // Opens the research or raises it one level. `senderIcon` is where the node's icon is (the
    // opening popup flies from there); without it the purchase is refused. False when nothing
    // was bought; too few points show the offer of the missing ones.
    bool BuyUpgrade(int research_id, std::optional<engine::Vector3> senderIcon);
    // Paid resets: every spent point back, every research closed. Every condition is checked
    // before the hard currency is charged; false when nothing was reset (and nothing paid).
    bool ResetResearches(Island island);
    bool ResetResearches();
    int AllPointsToReset() const;
    int GetCountOpenResearches() const;
    void OpenWindow();
    void ShowResetResearchWindow();

    // The researches as they are now, in record order.
    std::vector<ResearchDescription> Descriptions() const;
    // The same as one copy; null when there is no research of that id.
    std::optional<ResearchDescription> GetDescription(int research_id) const;

    // Bonus sums over every research of the type, in percent.
    float GetTotalBonus(ResearchType type) const;
    // Each research of the type counted once per listing of the island in its improved islands.
    float GetTotalBonus(ResearchType type, Island island) const;
    float GetLocationProductionBonus(const LocationKey& key) const override;
    float GetManagerHirePriceBonus(ProductionGroup group) const override;
    float GetBarrierTimeBonus() const override;
    float GetBarrierPriceBonus() const override;
    float GetPrestiguePriceIsland(Island island) const override;
    float GetAdBoostIncomeBonus() const override;
    float GetAdBoostTimeBonus() const override;
    float GetPassiveIncomeBonus() const override;
    float GetMaxTimeAdBoostBonus() const override;
    float GetBoostInteract(TypeBoostInteract type, ProductionGroup group) const override;

    // The side button is offered now.
    bool NotifyShown() const { return m_NotifyShown; }

private:
    struct Description {
        std::shared_ptr<SingleResearchData> data;
        ResearchConfigPtr config;
        ResearchDescription Copy() const { return ResearchDescription{*data, *config}; }
    };

    void Preload();
    void Init();
    void EnsureConfig();
    const ResearchBigConfig& Config() const;
    std::unique_ptr<ResearchData> GetDefaultData() const;
    void UpgradeData(ResearchData& record) const;
    ResearchStates ConfigureSingleResearchData(Island island, const ResearchStates& existing) const;
    void ConfigureDescriptions();
    const Description* Find(int research_id) const;
    void Refresh();
    void RequestSave() { m_OnForceSave.Invoke(); }
    void EvaluateNotify();
    void SendAnalytic(const SingleResearchData& state) const;
    // Every change to a research's state or to the list of researches goes through here, so
    // the kept boost sums are summed again on their next read.
    void ResearchesChanged() { ++m_Revision; }
    float SumBoostInteract(TypeBoostInteract type, ProductionGroup group) const;

    std::unique_ptr<ResearchData> m_Data;
    std::vector<Description> m_Descriptions;
    bool m_Loaded = false;
    bool needPopapResetResearch = false;
    bool m_NotifyShown = false;
    bool m_AlreadyWatched = false;
    // The worker boosts are read for every line and parameter many times a frame, so each
    // kind and group keeps its sum with the revision it was summed at.
    static constexpr std::size_t m_BoostKinds = 8, m_BoostGroups = 3;
    std::uint64_t m_Revision = 1;
    mutable std::array<float, m_BoostKinds * m_BoostGroups> m_BoostSums{};
    mutable std::array<std::uint64_t, m_BoostKinds * m_BoostGroups> m_BoostRevisions{};
    engine::Event<> m_OnForceSave;
    std::vector<engine::Subscription> m_Subscriptions;
    Hollin::Inject<SoftCurrencyController> m_SoftCurrencyController{this};
    Hollin::Inject<ICurrentLocation> m_CurrentLocation{this};
    Hollin::Inject<HardCurrencyController> m_HardCurrencyController{this};
    Hollin::Inject<ICurrencySprites> m_CurrencySprites{this};
    // The screens library's side; without it the lab works unseen.
    Hollin::InjectOptional<IResearchScreens> m_Screens{this};
};

HOLLIN_CLASS(ResearchController, .MonoController()
                                     .Implements<MasterFSM::IControlEntity, IDataController, IRewardController, IForceSaveRequester,
                                                 IResearchBoosts, IResearchLocationBonus, IResearchPrestigePrice, IResearchPassiveIncome,
                                                 IResearchPoints, IResearchBarrierBonus, IResearchAdBoost,
                                                 IManagerHirePriceBonus>()
                                     .Stage("GameScenePhase2", 2200));
