#pragma once
// The lift of the active location: its record per location, its level and upgrade, its
// container at the surface (filled by the cabin, emptied by the warehouse workers), the view
// pieces that follow the level, and how it answers managers and newly bought shafts.
#include <memory>
#include <optional>
#include <string_view>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/GameObject.h"
#include "production/ContainerView.h"
#include "production/IMinesState.h"
#include "production/IProductContainer.h"
#include "production/Lift/LiftData.h"
#include "production/Lift/LiftViewConfig.h"
#include "production/Lift/LiftWorker.h"
#include "production/LocationLineController.h"
#include "production/Views/LiftView.h"

class LiftController final : public LocationLineController<LiftController, LiftData, LiftViewConfig>,
                             public IProductContainer {
public:
    // The type of the upgrade analytics.
    static constexpr const char* m_Lift = "lift";
    // The super-manager effect that sells the cabin's load at the warehouse by itself.
    static constexpr const char* m_TeleportToTradeEffect = "TeleportToTradeDolfVanDerGan";

    // ---- set in the scene ----
    engine::Ref<ContainerView> container_view;
    engine::Ref<LiftWorker> worker;
    // The cabin's rest position at the surface.
    engine::Ref<engine::GameObject> start_position;
    engine::Ref<engine::GameObject> view_root_lift;
    engine::Ref<engine::GameObject> bottom_root;

    LiftController();

    // ---- start-up ----
    void Preload();
    void Init();

    // ---- save ----
    // Keeps a GlobalData<LiftData>; anything else (or nothing) starts with the first location.
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "LiftController"; }

    // ---- locations ----
    void LocationChanged(const LocationKey& key) override;
    void AfterLocationChanged(const LocationKey& key) override;

    // ---- container ----
    engine::Event<const ReadOnlyAmount&>& OnResourcesChanged() override { return m_OnResourcesChanged; }
    const BigIntegerWrapper& ContainerAmount() const override;
    BigIntegerWrapper RequestResources(const BigIntegerWrapper& request) const override;
    BigIntegerWrapper LoadOutResources(const BigIntegerWrapper& request) override;
    void SetContainerAmount(const BigIntegerWrapper& amount);

    // ---- level and upgrade ----
    int Level() const override;
    void BuyUpgrade(int levels) override;

    // ---- line contract ----
    Worker* GetWorker(int lineId) override;
    BigIntegerWrapper GetValueAtLine(int lineId) override;

    // Back to level 0 with an empty container and a new look (prestige of the location).
    void ResetPrestige(const LocationKey& location);
    // Stops the cabin where it is (a location switch).
    void KillAnimations();

    // ---- the cabin ----
    int MinesCount() const;
    float WalkDistance() const;
    // The maximal cargo of the cabin, followed from the worker; the worker's free space is
    // recomputed when it changes.
    BigIntegerWrapper CachingMaxCargo();
    // Caches the cargo, then sends the cabin down with a manager and a shaft, else idles it.
    void ActivateWorkerIfManager(LiftWorker& cabin);
    // A tap on the lift (or a placed manager): an idle cabin goes when there is a shaft.
    void ActivateIdleWorkers();
    void MineAddedActivateWorkerIfManager(int index);
    // The cabin is back and unloaded: its load goes into the container.
    void ListenWorkerCompleteCycle(Worker& sender);
    // A card of the lift was selected or levelled up: the operator takes a new look.
    void ListenCardSelected(ProductionGroup group);

    // ---- views ----
    void ValidateView();
    void ValidateWorker();
    void SetLiftBottomPosition(int shaft);
    void ValidateRope();
    LiftView* ViewLiftBase() const { return m_LiftView.Get(); }
    engine::GameObject* ViewLiftBox() const { return m_ViewLiftBox.Get(); }
    engine::GameObject* ViewBottom() const { return m_ViewBottom.Get(); }
    engine::GameObject* ViewLiftBlock() const { return m_ViewLiftBlock.Get(); }

protected:
    // One cabin over the open shafts of that location.
    double ProductivityDistance(const LocationKey& location) const override;
    std::optional<int> LevelAt(const LocationKey& location) const override;
    void SetRecordLevel(int level) override;
    void ListenManagerActivated(const ::LineKey& line, const ProductionEffect* effect) override;
    void ListenMenegerEnded(const ::LineKey& line, const ProductionEffect* effect, const std::string& reason) override;
    void ListenManagerPlaced(const ::LineKey& line, bool placed) override;

private:
    LiftData GenerateNewData(const LocationKey& key) const;

    // The shafts the cabin visits; none in a scene without them.
    Hollin::InjectOptional<IMinesState> m_Mines{this};
    engine::GameObject* MakeView(LiftViewType type, engine::GameObject* parent) const;
    void ValidateViewBox();
    void ValidateViewLift();
    void ValidateBottomView();
    void ValidateWheel();
    void ValidateViewBlockLift();
    void InitWorker();
    void SetFountainsFactor(int factor);
    void ShowTiredFace();

    engine::Event<const ReadOnlyAmount&> m_OnResourcesChanged;
    engine::Ref<engine::GameObject> m_ViewLiftBlock;
    engine::Ref<engine::GameObject> m_ViewLiftBox;
    engine::Ref<engine::GameObject> m_ViewBottom;
    engine::Ref<engine::GameObject> m_LiftViewObject;
    engine::Ref<LiftView> m_LiftView;
    engine::Ref<engine::GameObject> m_ViewRootBox;
    BigIntegerWrapper m_CachingMaxCargo;
    engine::Subscription m_MineAdded;
    engine::Subscription m_WorkerComplete;
    engine::Subscription m_WorkerEnabled;
};

HOLLIN_CLASS(LiftController, .MonoController().Implements<MasterFSM::IControlEntity, IDataController, ILocationChangeReciver,
                                                          IProductionController>().Stage("GameScenePhase2", 3000));
