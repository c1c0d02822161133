#pragma once
// The shaft miner: walks from the lift side of its shaft to the rock face, digs for a
// computed time, walks back with its bag and hands the cargo to its shaft.
#include <memory>

#include "platform/engine/Math.h"
#include "production/Characters/WorkerEquipKey.h"
#include "production/Workers/Worker.h"

class MineWorker final : public Worker {
public:
    enum class State { Idle = 0, Mine = 1, GoMine = 2, GoLift = 3 };

    // The shift of a miner's start and stop points per unit of its id.
    static constexpr engine::Vector3 POSITION_OFFSET{-0.1f, 0, 0.2f};

    // Played while walking back with the bag.
    WorkerEquipKey walk_bag_key{"WalkBag", ""};
    // The digging animation and tool, set by the shaft.
    WorkerEquipKey WorkEquipment{"Mine", ""};
    bool ShowProgress = false;

    engine::Event<Worker&>& OnCycleComplete() override { return m_OnCycleComplete; }
    engine::Event<Worker&>& OnCycleStart() override { return m_OnCycleStart; }

    // `a` is the start anchor at the lift side, `b` the stop anchor at the rock face.
    void Init(int id, engine::GameObject* a, engine::GameObject* b, std::shared_ptr<ProductionParamsUnit> parametres, Character* view,
              const LocationKey& location, const LineKey& line);
    engine::Vector3 StartPoint() const;
    engine::Vector3 StopPoint() const;
    int Id() const { return m_Id; }
    State GetState() const { return m_State; }

    void StartNewCycle() override;
    void StartIdle() override;
    bool IsIdle() const override { return m_State == State::Idle; }
    bool IsGoLift() const override { return m_State == State::GoLift; }
    const BigIntegerWrapper& CargoAmount() const override { return m_CargoAmount; }
    void SetCargoAmount(BigIntegerWrapper amount) override { m_CargoAmount = std::move(amount); }
    float BaseWalkDistance() const override { return m_BaseWalkDistance; }

    // max(0, 1 - the shaft's passive work-speed boost).
    float GetWorkTimeBonus() const override;
    float WorkTime() { return GetWorkTime(); }
    float WorkTimeBonus() const { return GetWorkTimeBonus(); }
    // Seconds of digging: cargo of one trip / mining speed x work bonus.
    float GetWorkTime();
    // Drawn once and kept for the miner's life.
    float CachedImagineBonus();
    void SetShowProgress(bool value);
    // Stops the chain where it is, without completing the running step.
    void KillAnimation();
    const tween::TweenPtr& ActiveTween() const { return m_ActiveTween; }

    // The shaft left or entered the screen: the look stops or plays again; timing is untouched.
    void Invisible();
    void Visible();

protected:
    void OnDestroy() override { KillAnimation(); }

private:
    void GoToMine();
    void Dig();
    void GoToLift();
    void Complete();
    // A walk or dig that cannot end (no speed in the table) idles the miner instead.
    bool CheckDuration(float seconds, const char* what);
    void PlayStateAnimation();
    void ShowSlider(bool shown);

    engine::Event<Worker&> m_OnCycleComplete;
    engine::Event<Worker&> m_OnCycleStart;
    int m_Id = 0;
    engine::Ref<engine::GameObject> m_StartPoint;
    engine::Ref<engine::GameObject> m_StopPoint;
    tween::TweenPtr m_ActiveTween;
    State m_State = State::Idle;
    float m_CacedImagineBonusLocal = 0;
    BigIntegerWrapper m_CargoAmount;
};
