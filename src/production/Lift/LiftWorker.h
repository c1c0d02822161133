#pragma once
// The lift cabin and its operator. A cycle takes it down the shaft column one shaft at a time,
// loading ore from each shaft's container until it is full or has passed the last shaft, then
// up to the surface, where it unloads; the lift line then moves the load into its container
// and decides whether the cabin goes again. Every step is a timed move or wait of the tween
// facility; only the wheels turn per frame.
#include <memory>
#include <vector>

#include "core/Tweens/CircleRotation.h"
#include "production/Characters/CharacterEnums.h"
#include "production/ContainerView.h"
#include "production/Views/FountainAnim.h"
#include "production/Widgets/BoxLiftSlider.h"
#include "production/Workers/Worker.h"

namespace CoreGameplay::Lift {
using State = ::LiftState;
}

class LiftWorker final : public Worker {
public:
    using State = CoreGameplay::Lift::State;

    // Raised whenever the worker's object becomes active.
    engine::Event<> OnEnableWorker;

    // ---- set in the scene ----
    // The cabin's load label.
    engine::Ref<ContainerView> container_view;
    // Where the operator stands.
    engine::Ref<engine::GameObject> character_anchor;
    // The parent of the cabin box view.
    engine::Ref<engine::GameObject> liftBoxRoot;
    // Refilled by the lift line with every wheel of the scene.
    std::vector<engine::Ref<CircleRotation>> wheels;
    // The flying ore when the cabin unloads.
    engine::Ref<FountainAnim> fountainAnim;

    engine::Event<Worker&>& OnCycleComplete() override { return m_OnCycleComplete; }
    engine::Event<Worker&>& OnCycleStart() override { return m_OnCycleStart; }

    // Back at the anchor, idle and empty; a running move or wait is dropped with its load.
    void Init(engine::GameObject* startPosition, std::shared_ptr<ProductionParamsUnit> parametres, const LocationKey& location,
              const LineKey& line);
    void StartNewCycle() override;
    // Stays where it is (at the surface after a finished cycle).
    void StartIdle() override;
    bool IsIdle() const override { return m_State == State::Idle; }
    bool IsGoLift() const override { return false; }
    const BigIntegerWrapper& CargoAmount() const override { return m_CargoAmount; }
    void SetCargoAmount(BigIntegerWrapper amount) override;
    float BaseWalkDistance() const override { return 1.0f; }
    // max(0, 1 - the lift's passive work-speed boost).
    float GetWorkTimeBonus() const override;
    // The look stands at the operator's place.
    void SetView(Character* newView, int id) override;

    State StateLift() const { return m_State; }
    // The shaft the cabin is at or moving to; -1 at the surface.
    int CurrentPositionID() const { return m_CurrentPositionID; }
    // The lift line's cached maximal cargo (the worker's own without a lift line).
    BigIntegerWrapper CachingMaxCargo();
    // Room left, recomputed first when below 1.
    const BigIntegerWrapper& FreeSpace();
    void UpdateFreeSpace();
    // Seconds to load or unload `amount`: the amount over the loading speed, shortened by the
    // work boost.
    double GetWorkTime(const BigIntegerWrapper& amount);
    // Stops the chain where it is, without completing the running step.
    void KillAnimation();
    const tween::TweenPtr& ActiveTween() const { return m_ActiveTween; }
    engine::GameObject* LiftBoxRoot() const { return liftBoxRoot.Get(); }
    FountainAnim* FountainAnimation() const { return fountainAnim.Get(); }
    // The ore boxes of the cabin's current box view; the lift line sets it with each view.
    ::BoxLiftSlider* GetBoxLiftSlider() const { return m_BoxLiftSlider.Get(); }
    void SetBoxLiftSlider(::BoxLiftSlider* boxes) { m_BoxLiftSlider = boxes; }
    // The boxes show the cabin's load against its cached cargo.
    void ShowBoxesLoad();

protected:
    void OnEnable() override { OnEnableWorker.Invoke(); }
    void Update() override;
    void OnDestroy() override;

private:
    void DoGoNext();
    void DoLoadIn();
    void AfterLoadIn();
    void DoGoBack();
    void DoLoadOut();
    void CompleteCycle();
    void CheckRotation();
    bool IsFull();
    bool IsLastLine() const;
    void SetLoad();
    void SetLoadInTimer(float elapsed);
    void SetLoadOutTimer(float elapsed);
    void ShowSlider(bool shown);
    // The cabin's load (0 to 1) on the work bar and the ore boxes.
    void ShowLoad(float share);
    // A step that cannot end (no speed in the table) leaves the cabin idle where it is.
    bool CheckDuration(double seconds, const char* what);
    void PlayAnim(LifterAnims anim);

    engine::Event<Worker&> m_OnCycleComplete;
    engine::Event<Worker&> m_OnCycleStart;
    engine::Ref<engine::GameObject> m_StartPosition;
    int m_CurrentPositionID = -1;
    tween::TweenPtr m_ActiveTween;
    State m_State = State::Idle;
    BigIntegerWrapper m_CargoAmount;
    BigIntegerWrapper m_LoadInRequest;
    // -1 until first known.
    BigIntegerWrapper m_FreeSpace{-1};
    engine::Ref<::BoxLiftSlider> m_BoxLiftSlider;
};
