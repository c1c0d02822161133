#pragma once
// One shaft of the current location: its record, its parameter unit, its miners and the
// container where they drop their ore, which the lift empties. It is bound to the record of
// a location's shaft on every location switch, prestige and shaft purchase (SetMine), and
// offers its upgrades to the upgrade window.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Text.h"
#include "production/BalanceSettings/ILocationsBalanceHolder.h"
#include "production/EffectAtLine.h"
#include "production/IHasLevel.h"
#include "production/UpgradeUtils.h"
#include "production/ILocationsState.h"
#include "production/IProductContainer.h"
#include "production/UpgradableLine.h"
#include "production/LineUpgradeButton.h"
#include "production/Mine/MineContainerView.h"
#include "production/Mine/MineViewConfig.h"
#include "production/Mine/ProductionLineData.h"
#include "production/ProdLineConfigsGroup.h"
#include "production/ProductionParamsUnit.h"
#include "production/Views/FountainAnim.h"
#include "production/Views/MineView.h"
#include "production/WorkerDataCalculator.h"
#include "production/Workers/MineWorker.h"

namespace Utility::UIElements {
class CustomEventTrigger;
}

class MineLine final : public engine::Component, public IProductContainer, public UpgradableLine, public IHasLevel {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;
    using ReadOnlyAmount = Utility::Datas::IReadOnlyBigIntegerWrapper;
    using WorkerTemplate = std::function<MineWorker*(engine::GameObject* parent)>;

    // A shaft never has more miners than this, whatever a table or an effect asks for.
    static constexpr int kMaxWorkers = 64;

    // Shaft 1 until the shaft's record says which it is.
    MineLine() : UpgradableLine(::LineKey::Mine(0)) {}

    // (shaft id, new level)
    engine::Event<int, int> OnUpgradeMine;
    // (levels bought)
    engine::Event<int> OnUpgrade;
    engine::Event<MineLine&> OnCycleComplete;
    engine::Event<> OnWorkerCountChanged;

    // ---- set in the scene ----
    // The miners' start anchor at the lift side and stop anchor at the rock face.
    engine::Ref<engine::GameObject> a;
    engine::Ref<engine::GameObject> b;
    engine::Ref<engine::GameObject> lift_anchor;
    engine::Ref<engine::GameObject> view_rootLiftBlock;
    engine::Ref<engine::GameObject> view_rootMine;
    engine::Ref<engine::GameObject> lift_bottom_anchor;
    engine::Ref<Utility::UIElements::CustomEventTrigger> worker_click_catcher;
    engine::Ref<MineContainerView> container_view;
    engine::Ref<LineUpgradeButton> upgrade_button;
    engine::Ref<engine::GameObject> workers_parent;
    engine::Ref<ui::Text> id_label;
    engine::Ref<FountainAnim> fountainAnim;
    engine::Ref<engine::GameObject> m_Canvas;
    // Makes one miner under the parent; a bare miner when not set.
    WorkerTemplate m_WorkerTemplate;

    // ---- set-up ----
    void Preload();
    void SetMine(std::shared_ptr<ProdLineConfigsGroup> configs, std::shared_ptr<ProductionLineData> data,
                 std::shared_ptr<const SimpleLineViewConfig> liftViewConfig,
                 const CoreGameplay::BalanceSettings::ILocationsBalanceHolder* balanceHolder,
                 const ILocationsState* locationsController, const IEquipmentEffectController* equipmentEffectController,
                 const IEffectSuperManagersController* effectSuperManagersController,
                 const IAchievementController* achievementController, ProductionParamsUnit::Neighbours unitNeighbours);
    void SetProdLineConfigsGroup(std::shared_ptr<ProdLineConfigsGroup> configs) { m_Configs = std::move(configs); }
    void Show();
    void Hide();
    void Invisible();
    void Visible();

    // ---- state ----
    int ID() const { return m_Data ? m_Data->id : 0; }
    int Level() const override { return m_Data ? m_Data->level : 0; }
    bool Active() const;
    bool HasManager() const;
    int MaxLvl() const override { return m_Configs ? m_Configs->MaxLevels() : 0; }
    bool MaxedLevel() const { return m_Configs && Level() == m_Configs->MaxLevels(); }
    double UpgradeMul() const;
    int PrestigeLevel() const;
    int ViewID() const;
    const std::shared_ptr<ProductionLineData>& LineData() const { return m_Data; }
    const std::shared_ptr<ProdLineConfigsGroup>& Configs() const { return m_Configs; }
    int LevelsToUpgrade() const { return m_LevelsToUpgrade; }
    MineView* ViewMine() const { return m_ViewMine.Get(); }
    std::vector<MineWorker*> Workers() const;

    // ---- miners ----
    void ValidateWorkers(const CharacterKey& key);
    void AddNewWorker();
    void RemoveWorker(int index);
    void ActivateWorkerIfManager(MineWorker& worker);
    // After 0.05 s every idle miner starts a new cycle (the tap on the shaft).
    void ActivateIdleWorkers();
    void SwapCard(const CharacterKey& key);
    void SetWorkerMineEquip();
    // The walk distance that takes the view's time at the table's speed; 0.1 without a row.
    float GetDistanceWalk(const MineWorker& worker) const;
    // That of the first miner; 2 without miners.
    float GetDistanceWalk() const;
    float CalculateEndMinerPosition(int viewId) const;
    void UpdateWorkersSetMaxCargoAmount();

    // ---- container ----
    void SetContainerAmount(const BigIntegerWrapper& value);
    engine::Event<const ReadOnlyAmount&>& OnResourcesChanged() override { return m_OnResourcesChanged; }
    const BigIntegerWrapper& ContainerAmount() const override;
    BigIntegerWrapper RequestResources(const BigIntegerWrapper& request) const override;
    BigIntegerWrapper LoadOutResources(const BigIntegerWrapper& request) override;
    // The lift loads here: the bucket tips for `duration`, stays max(time, duration) and turns back.
    void PlayAnimBukket(float time, float duration);
    std::optional<EffectAtLine> GetEffectAtLine() const;

    // ---- views ----
    void ValidateViewMine();

    // ---- upgrades ----
    engine::Event<int, int>& OnUpgraded() override { return m_OnUpgraded; }
    int NextBigUpdateReward() const override;
    bool HasNextBigUpdate() const;
    int NextBigUpdate() const override;
    int NextBigUpdateByLevel(int level) const override;
    int PrevBigUpdate() const override;
    BigIntegerWrapper GetPriceForLevels(int levels) const override;
    int GetMaxLevelsToUpgrade() const override;
    void BuyUpgrade(int levels) override;
    // Developer panel: the same without price and without OnUpgrade.
    void BuyUpgradeCheart(int levels);
    void SetNewLevelToWorkers(int prevLevel, int newLevel);
    // Counts the affordable levels on the thread pool from a snapshot taken now; the count
    // is applied on the main thread unless a newer request was made meanwhile.
    tasks::Task<> RecalculateMaxLevelsToUpgrade(const ReadOnlyAmount* value = nullptr);
    const tasks::Task<>& LastRecalculation() const { return m_LastRecalculation; }
    void AfterCostEffectChanged();

    // ---- manager effects ----
    void SetManagerEffect(const ProductionEffect* effect, const ::LineKey& line);
    void RemoveManagerEffect(const ProductionEffect* effect, const ::LineKey& line);

protected:
    void OnDestroy() override;

private:
    // What a count was made for, to tell on its return whether it still holds.
    struct Snapshot {
        int level = 0;
        double mul = 1;
        std::shared_ptr<ProductionLineData> data;
    };
    static tasks::Task<> Recalculate(engine::Ref<MineLine> self, tasks::Task<AffordableLevels> job, Snapshot snapshot,
                                     std::uint64_t request);

    void CreateWorker(int id, const CharacterData& character, const CharacterKey& key);
    void DestroyWorkers();
    CharacterData GenerateNewCharacter();
    CharacterKey ActiveCardKey() const;
    void ListenWorkerComplete(MineWorker& worker);
    void PlaceStopAnchor();
    void ApplyMaxLevels(int count);
    void Upgrade(int levels, bool paid);
    void SendAnalitic(int newLevel, int levels);
    const MineViewConfig* ViewConfig() const;
    std::string ResourceIcon() const;

    engine::Event<const ReadOnlyAmount&> m_OnResourcesChanged;
    engine::Event<int, int> m_OnUpgraded;

    std::shared_ptr<ProductionLineData> m_Data;
    std::shared_ptr<ProdLineConfigsGroup> m_Configs;
    int m_LevelsToUpgrade = 0;
    AffordableLevels m_Affordable;  // what the wallet bought when last counted
    engine::Ref<MineView> m_ViewMine;
    engine::Ref<engine::GameObject> m_ViewObject;

    std::vector<engine::Ref<MineWorker>> m_Workers;
    std::vector<engine::Subscription> m_WorkerSubscriptions;
    // Made with the shaft; each parameter unit reads it.
    std::shared_ptr<WorkerDataCalculator> m_WorkerDataCalculator = std::make_shared<WorkerDataCalculator>();
    const CoreGameplay::BalanceSettings::ILocationsBalanceHolder* m_BalanceHolder = nullptr;
    std::shared_ptr<const SimpleLineViewConfig> m_ViewConfigBlockLift;
    const ILocationsState* m_LocationsController = nullptr;
    const IEquipmentEffectController* m_EquipmentEffectController = nullptr;
    const IEffectSuperManagersController* m_EffectSuperManagersController = nullptr;
    const IAchievementController* m_AchievementController = nullptr;

    bool m_Preloaded = false;
    engine::Subscription m_UpgradeClick;
    std::uint64_t m_RecalculateRequest = 0;
    tasks::Task<> m_LastRecalculation;
};
