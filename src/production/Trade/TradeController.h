#pragma once
// The warehouse of the active location: its record per location, its level and upgrade, its
// workers (more with the level), its view, the two ore fountains and the floating coins. Every
// delivery a worker brings to the market is sold: the load times the location's active bonus
// is credited to the soft wallet of the location's island.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/SmartPool.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ParticleSystem.h"
#include "production/ILocationsViewSource.h"
#include "production/IProductionBonus.h"
#include "production/LocationLineController.h"
#include "production/Trade/EarnCoinPrefab.h"
#include "production/Trade/TradeData.h"
#include "production/Trade/ITradeController.h"
#include "production/Trade/TradeViewConfig.h"
#include "production/Trade/TradeWorker.h"
#include "production/Views/FountainAnim.h"

class TradeController final : public LocationLineController<TradeController, TradeData, TradeViewConfig>,
                              public ITradeController {
public:
    using WorkerTemplate = std::function<TradeWorker*(engine::GameObject* parent)>;

    // The type of the upgrade analytics.
    static constexpr const char* m_Unload = "unload";
    // A warehouse never has more workers than this, whatever a table asks for.
    static constexpr int kMaxWorkers = 64;

    // (credited amount) after every delivery, also for 0.
    engine::Event<const ReadOnlyAmount&> OnSell;

    // ---- set in the scene ----
    // The way to the lift runs from a1 to b1, the way back to the market from b2 to a2.
    engine::Ref<engine::GameObject> a1, b1, a2, b2;
    engine::Ref<engine::GameObject> workers_parent;
    engine::Ref<engine::GameObject> view_parent;
    // Ore flying from the lift into a trolley, and from a trolley to the market.
    engine::Ref<FountainAnim> lift_fountain;
    engine::Ref<FountainAnim> sell_fountain;
    engine::Ref<FountainAnim> m_LiftToShop;
    // The UI parent of the floating coins and their template.
    engine::Ref<engine::GameObject> rootEarn;
    engine::Ref<EarnCoinPrefab> coin_prefab;
    engine::Ref<engine::GameObject> m_Canvas;
    engine::Ref<ui::ParticleSystem> m_ResourceBox;
    // Makes one worker under the parent; a bare worker when not set.
    WorkerTemplate m_WorkerTemplate;

    TradeController();

    // ---- start-up ----
    void Preload();
    void Init();

    // ---- save ----
    // Keeps a GlobalData<TradeData>; anything else (or nothing) starts with the first location.
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "TradeController"; }

    // ---- locations ----
    void LocationChanged(const LocationKey& key) override;
    void AfterLocationChanged(const LocationKey& key) override;

    // ---- level and upgrade ----
    // -1 without a record.
    int Level() const override;
    void BuyUpgrade(int levels) override;
    void SetNewLevelToWorkers(int prevLevel, int newLevel);

    // ---- line contract ----
    Worker* GetWorker(int lineId) override;
    // The warehouse keeps no stock.
    BigIntegerWrapper GetValueAtLine(int lineId) override;

    // ---- sales ----
    // Credits amount x the location's active bonus to its island, without coin or event.
    void WorkerComplete(const BigIntegerWrapper* amount, const LocationKey& location);
    void WorkerComplete(const BigIntegerWrapper& amount, const LocationKey& location) override { WorkerComplete(&amount, location); }
    // A worker sold its trolley at the market.
    void ListenWorkerComplete(Worker& sender);
    // The coin with the amount floats up over the warehouse (nothing for 0 or less).
    void SetEarn(const BigIntegerWrapper& profit);

    // ---- workers ----
    std::vector<TradeWorker*> Workers() const;
    BigIntegerWrapper CachingMaxCargo() const { return m_CachingMaxCargo; }
    void ActivateWorkerIfManager(TradeWorker& worker);
    // A tap on the warehouse (or a placed manager): every idle worker goes.
    void ActivateIdleWorkers();
    void AddNewWorker();
    // A card of the warehouse was selected or levelled up: every worker takes a new look.
    void ListenCardSelected(ProductionGroup group);
    // Stops every worker where it is (a location switch).
    void KillAnimations() override;
    // Back to level 0 with one worker (prestige of the location).
    void ResetPrestige(const LocationKey& location);

    // ---- views ----
    void ValidateView();
    engine::GameObject* ViewTrade() const { return view_trade.Get(); }
    FountainAnim* LiftToShopAnim() const { return m_LiftToShop.Get(); }
    ui::ParticleSystem* ResourceBoxEffect() const { return m_ResourceBox.Get(); }
    SmartPool<EarnCoinPrefab>* PoolEarn() const { return m_PoolEarn.get(); }
    // The warehouse left or entered the camera's view; its workers keep walking and selling.
    void Invisible();
    void Visible();

protected:
    // The workers' walk to the lift and back, whatever the location.
    double ProductivityDistance(const LocationKey&) const override { return 10.0; }
    std::optional<int> LevelAt(const LocationKey& location) const override;
    void SetRecordLevel(int level) override;
    void ListenManagerActivated(const ::LineKey& line, const ProductionEffect* effect) override;
    void ListenMenegerEnded(const ::LineKey& line, const ProductionEffect* effect, const std::string& reason) override;
    void ListenManagerPlaced(const ::LineKey& line, bool placed) override;
    void LogAnalyticError(const std::string& message) const override;

private:
    void InitWorkers();
    void RemoveWorkers();
    void CreateWorker(int id, const CharacterData& look);
    void EquipTrolley(TradeWorker& worker);
    engine::GameObject* TrolleyTemplate(const std::string& prefab);
    void ResetIcon();
    void SetFountainsFactor(int factor);
    void SetActiveElementLine(bool active);
    BigIntegerWrapper Sale(const BigIntegerWrapper& amount, const LocationKey& location) const;

    // The coins' icon of the location and its active bonus on every sale; the plain coin and
    // the bare amount without them.
    Hollin::InjectOptional<ILocationsViewSource> m_ViewSource{this};
    Hollin::InjectOptional<IProductionBonus> m_Bonus{this};

    BigIntegerWrapper m_CachingMaxCargo;
    std::vector<engine::Ref<TradeWorker>> m_Workers;
    std::vector<engine::Subscription> m_WorkerSubscriptions;
    std::unique_ptr<SmartPool<EarnCoinPrefab>> m_PoolEarn;
    engine::Ref<engine::GameObject> view_trade;
    std::string m_TrolleyPrefab;
    engine::Ref<engine::GameObject> m_TrolleyTemplate;
};

HOLLIN_CLASS(TradeController, .MonoController().Implements<MasterFSM::IControlEntity, IDataController, ILocationChangeReciver,
                                                           IProductionController, ITradeController>().Stage("GameScenePhase2", 2900));
