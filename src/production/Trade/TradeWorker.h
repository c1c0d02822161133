#pragma once
// A warehouse worker: pushes a trolley from the market to the lift, loads it from the lift
// container, pushes it back and unloads it; the warehouse line then sells the load and decides
// whether the worker goes again. Each worker walks its own lane, shifted by its index; every
// step is a timed move or wait of the tween facility.
#include <memory>

#include "platform/engine/Math.h"
#include "production/Characters/CharacterEnums.h"
#include "production/Characters/Trolley.h"
#include "production/Workers/Worker.h"

namespace CoreGameplay::Trade {
enum class State { Idle = 0, LoadIn = 1, GoLift = 2, GoShop = 3, LoadOut = 4 };
}

class TradeWorker final : public Worker {
public:
    using State = CoreGameplay::Trade::State;

    // The lane shift per worker index.
    static constexpr engine::Vector3 _positionOffset{0, 0.045f, 0.2f};

    // The warehouse runs its fountains on these.
    engine::Event<TradeWorker&> OnBeginLoadIn;
    engine::Event<TradeWorker&> OnEndLoadIn;
    engine::Event<TradeWorker&> OnBeginLoadOut;
    engine::Event<TradeWorker&> OnEndLoadOut;

    engine::Event<Worker&>& OnCycleComplete() override { return m_OnCycleComplete; }
    engine::Event<Worker&>& OnCycleStart() override { return m_OnCycleStart; }

    // The way to the lift runs from a1 to b1, the way back to the market from b2 to a2.
    void Init(int id, engine::GameObject* a1, engine::GameObject* b1, engine::GameObject* a2, engine::GameObject* b2,
              std::shared_ptr<ProductionParamsUnit> parametres, Character* view, const LocationKey& location, const LineKey& line);
    int ID() const { return _id; }
    State GetState() const { return _state; }
    engine::Vector3 A1() const;
    engine::Vector3 B1() const;
    engine::Vector3 A2() const;
    engine::Vector3 B2() const;

    void StartNewCycle() override;
    // At the market, empty and idle.
    void StartIdle() override;
    bool IsIdle() const override { return _state == State::Idle; }
    bool IsGoLift() const override { return _state == State::GoLift; }
    const BigIntegerWrapper& CargoAmount() const override { return m_CargoAmount; }
    void SetCargoAmount(BigIntegerWrapper amount) override { m_CargoAmount = std::move(amount); }
    float BaseWalkDistance() const override { return 10.0f; }
    // Mirrors the worker; the progress slider still reads left to right.
    void TurnTo(HDir dir) override;

    // The warehouse line's cached maximal cargo (the worker's own without a warehouse line).
    BigIntegerWrapper CachingMaxCargo();
    // Seconds to load or unload `amount` at the warehouse's loading speed.
    float GetWorkTime(const BigIntegerWrapper& amount);
    // The trolley in the look's cart mount, looked up once.
    ::Trolley* Trolley();
    // The walking-speed factor of the current cycle.
    float CachedImagineBonus() const { return _cachedImagineBonus; }

    void SetActiveCharacter(bool on);
    // The warehouse left or entered the camera's view: the look hides or plays its state again;
    // the walking and selling go on.
    void Invisible();
    void Visible();
    void RunAnimation();
    // Stops the chain where it is, without completing the running step.
    void KillAnimation();
    const tween::TweenPtr& ActiveTween() const { return _activeTween; }

protected:
    void OnDestroy() override { KillAnimation(); }

private:
    void DoGoLift();
    void DoLoadIn();
    void LoadInComplete();
    void DoGoShop();
    void DoLoadOut();
    void CompleteLoadOut();
    void CompleteCycle();
    engine::Vector3 Lane(const engine::Ref<engine::GameObject>& anchor) const;
    void ShowSlider(bool shown);
    void ShowTrolleyLoad(bool shown);
    void SetWheels(bool turning);
    void PlayAnim(ShopperAnims anim);
    // A step that cannot end (no speed in the table) leaves the worker idle.
    bool CheckDuration(double seconds, const char* what);

    engine::Event<Worker&> m_OnCycleComplete;
    engine::Event<Worker&> m_OnCycleStart;
    int _id = 0;
    engine::Ref<engine::GameObject> _a1, _b1, _a2, _b2;
    tween::TweenPtr _activeTween;
    State _state = State::Idle;
    float _cachedImagineBonus = 1;
    engine::Ref<::Trolley> _tmpTrolley;
    BigIntegerWrapper m_CargoAmount;
};
