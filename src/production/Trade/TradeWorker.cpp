/*
 * Runs a warehouse worker's round as a chain of steps: walk to the lift, load, walk back, unload,
 * complete. Each step sets the state and starts one tween, kept in _activeTween, whose end calls
 * the next step; killing that tween therefore stops the round. Waits that are too short are
 * skipped by calling the next step directly. The round ends with the completion event, and the
 * chain does not restart by itself: a listener has to start the next round or send the worker to
 * idle.
 */
#include "production/Trade/TradeWorker.h"
#include "production/Workers/WorkerLook.h"

#include <cmath>

#include "core/DebugExtension.h"
#include "production/Characters/Character.h"
#include "production/Lift/LiftController.h"
#include "production/Trade/TradeController.h"

using Utility::Datas::BigIntegerWrapper;

namespace {
// A waiting step shorter than this runs at once.
constexpr double kTradeMinWait = 0.1;
}  // namespace

void TradeWorker::Init(int id, engine::GameObject* a1, engine::GameObject* b1, engine::GameObject* a2, engine::GameObject* b2,
                       std::shared_ptr<ProductionParamsUnit> parametres, Character* view, const LocationKey& location, const LineKey& line) {
    _id = id;
    _a1 = a1;
    _b1 = b1;
    _a2 = a2;
    _b2 = b2;
    Line = line;
    m_Parametres = std::move(parametres);
    m_Location = location;
    _state = State::Idle;
    // A1() reads _id and _a1, so both have to be set by now.
    GetGameObject()->SetPosition(A1());
    TurnTo(HDir::Left);
    SetView(view, -id);
}

engine::Vector3 TradeWorker::Lane(const engine::Ref<engine::GameObject>& anchor) const {
    const engine::Vector3 base = anchor ? anchor->GetPosition() : engine::Vector3{};
    // Worker 2 walks (0, 0.09, 0.4) beside the anchor, worker 0 right on it. A missing anchor
    // counts as the origin.
    return base + _positionOffset * static_cast<float>(_id);
}

engine::Vector3 TradeWorker::A1() const { return Lane(_a1); }
engine::Vector3 TradeWorker::B1() const { return Lane(_b1); }
engine::Vector3 TradeWorker::A2() const { return Lane(_a2); }
engine::Vector3 TradeWorker::B2() const { return Lane(_b2); }

BigIntegerWrapper TradeWorker::CachingMaxCargo() {
    if (TradeController* trade = TradeController::Instance()) return trade->CachingMaxCargo();
    return MaxCargoAmount();
}

float TradeWorker::GetWorkTime(const BigIntegerWrapper& amount) {
    // An empty load takes no time whatever the speed. For other amounts a speed of 0 gives
    // infinity, which CheckDuration catches in the steps.
    if (amount.IsZero()) return 0;
    const BigIntegerWrapper cargo = CachingMaxCargo();
    const double speed = RssPerSec();
    if (cargo.IsZero()) return static_cast<float>(amount.Value().get_d() / speed);
    // Comes to amount / speed as well: 50 of a cargo of 200 at 20 per second is 0.25 * 10 = 2.5 s.
    return static_cast<float>(BigIntegerWrapper::Divide(amount, cargo) * (cargo.Value().get_d() / speed));
}

Trolley* TradeWorker::Trolley() {
    // Only a trolley that was found is kept; until then every call searches again, and callers
    // must expect null.
    if (!_tmpTrolley)
        if (Character* look = GetCharacter())
            if (engine::GameObject* mount = look->TrolleyRoot()) _tmpTrolley = mount->GetComponentInChildren<::Trolley>(true);
    return _tmpTrolley.Get();
}

void TradeWorker::TurnTo(HDir dir) {
    Worker::TurnTo(dir);
    if (ProgressSlider* slider = progress_slider.Get()) {
        engine::GameObject* object = slider->GetGameObject();
        // The absolute value makes the turn repeatable: turning left twice still gives -x, not a
        // flip back.
        const float x = std::fabs(object->localScale.x);
        object->localScale.x = dir == HDir::Left ? -x : x;
    }
}

// ---------------------------------------------------------------- views

void TradeWorker::PlayAnim(ShopperAnims anim) {
    if (Character* look = GetCharacter()) look->SetShopperAnim(anim);
}

void TradeWorker::ShowSlider(bool shown) {
    if (ProgressSlider* slider = progress_slider.Get()) {
        slider->SetActive(shown);
        slider->SetEnableCanvasGroup(shown);
    }
}

void TradeWorker::ShowTrolleyLoad(bool shown) {
    ::Trolley* trolley = Trolley();
    if (!trolley) return;
    if (shown) {
        // The trolley gets the amount as it is now, so m_CargoAmount must be updated before this
        // call.
        trolley->SetCargoAmount(m_CargoAmount);
        trolley->EnableCargo();
        trolley->EnableLabel();
    } else {
        trolley->DisableCargo();
        trolley->DisableLabel();
    }
}

void TradeWorker::SetWheels(bool turning) {
    if (::Trolley* trolley = Trolley()) trolley->EnableRotation = turning;
}

void TradeWorker::SetActiveCharacter(bool on) {
    Character* look = GetCharacter();
    if (!look) return;
    look->SetEnabledAnimation(on);
    look->GetGameObject()->SetActive(on);
}

void TradeWorker::Invisible() { SetActiveCharacter(false); }

void TradeWorker::Visible() {
    SetActiveCharacter(true);
    // The round went on while the look was hidden, so the animation is chosen anew from the
    // current state.
    RunAnimation();
}

void TradeWorker::RunAnimation() {
    const bool walking = _state == State::GoLift || _state == State::GoShop;
    PlayAnim(walking ? ShopperAnims::WalkCart : ShopperAnims::Stomp);
}

void TradeWorker::KillAnimation() {
    if (_activeTween) {
        // The member is emptied before Kill, so code reached from there finds no running tween;
        // the local keeps it alive during the call.
        auto running = std::move(_activeTween);
        running->Kill(false);
    }
}

bool TradeWorker::CheckDuration(double seconds, const char* what) {
    // Refuses infinity, NaN and negative times. After false the worker is already idle, so the
    // caller must return without starting a tween.
    if (std::isfinite(seconds) && seconds >= 0) return true;
    DebugExtension::LogError(*this, std::string(what) + " of the warehouse never ends (" + std::to_string(seconds) +
                                        " s): the worker stays idle");
    StartIdle();
    return false;
}

// ---------------------------------------------------------------- cycle

void TradeWorker::StartNewCycle() {
    DoGoLift();
    // Fires after the first step, so listeners see the worker walking, or idle if the walk's time
    // was refused.
    m_OnCycleStart.Invoke(*this);
}

void TradeWorker::StartIdle() {
    // Comes first, or the running tween could still move the worker or call the next step after it
    // was sent home.
    KillAnimation();
    if (::Trolley* trolley = Trolley()) {
        trolley->DisableCargo();
        trolley->DisableLabel();
        trolley->SetCargoAmount(BigIntegerWrapper());
        trolley->EnableRotation = false;
    }
    GetGameObject()->SetPosition(A1());
    _state = State::Idle;
    TurnTo(HDir::Left);
    PlayAnim(ShopperAnims::Idle);
    ShowSlider(false);
}

void TradeWorker::DoGoLift() {
    KillAnimation();
    ShowTrolleyLoad(false);
    SetWheels(true);
    GetGameObject()->SetPosition(A1());
    _state = State::GoLift;
    // Read once per round, so a change on the way does not affect the walk back.
    _cachedImagineBonus = GetImageineBonus();
    const double walk = static_cast<double>(MoveTime()) * _cachedImagineBonus;
    PlayAnim(ShopperAnims::WalkCart);
    ShowSlider(false);
    if (!CheckDuration(walk, "the walk to the lift")) return;
    _activeTween = BuildMoveTween(B1(), static_cast<float>(walk), [this] { DoLoadIn(); });
}

void TradeWorker::DoLoadIn() {
    SetWheels(false);
    _state = State::LoadIn;
    // Only a look: the ore is taken when the loading ends.
    LiftController* lift = LiftController::Instance();
    // Without a lift the amount is zero, so the worker turns back at once.
    const double work = GetWorkTime(lift ? lift->RequestResources(CachingMaxCargo()) : BigIntegerWrapper());
    if (!CheckDuration(work, "the loading")) return;
    // A wait of 0.05 s is skipped along with both its begin and end events, so neither is raised
    // without the other here.
    if (work < kTradeMinWait) {
        DoGoShop();
        return;
    }
    OnBeginLoadIn.Invoke(*this);
    // Only the slider depends on the look being shown; the wait below runs either way.
    if (IsLookShown(*this)) {
        ShowSlider(true);
        SetMineTimer(0);
    }
    PlayAnim(ShopperAnims::Idle);
    _activeTween = BuildWaitTween(static_cast<float>(work), [this] { LoadInComplete(); }, [this](float elapsed) { SetMineTimer(elapsed); });
}

void TradeWorker::LoadInComplete() {
    OnEndLoadIn.Invoke(*this);
    DoGoShop();
}

void TradeWorker::DoGoShop() {
    SetWheels(true);
    GetGameObject()->SetPosition(B2());
    _state = State::GoShop;
    LiftController* lift = LiftController::Instance();
    // Taken by a separate call from the one that timed the loading, so the amount may differ from
    // the one looked at then.
    if (lift) m_CargoAmount = m_CargoAmount + lift->LoadOutResources(CachingMaxCargo());
    ShowTrolleyLoad(m_CargoAmount.Sign() > 0);
    const double walk = static_cast<double>(MoveTime()) / _cachedImagineBonus;
    TurnTo(HDir::Right);
    PlayAnim(ShopperAnims::WalkCart);
    ShowSlider(false);
    if (!CheckDuration(walk, "the walk to the market")) return;
    _activeTween = BuildMoveTween(A2(), static_cast<float>(walk), [this] { DoLoadOut(); });
}

void TradeWorker::DoLoadOut() {
    SetWheels(false);
    _state = State::LoadOut;
    // An empty trolley needs 0 s, so the round completes at once, without unloading events.
    const double work = GetWorkTime(m_CargoAmount);
    if (!CheckDuration(work, "the unloading")) return;
    if (work < kTradeMinWait) {
        CompleteCycle();
        return;
    }
    OnBeginLoadOut.Invoke(*this);
    if (IsLookShown(*this)) {
        ShowSlider(true);
        SetMineTimer(0);
    }
    PlayAnim(ShopperAnims::Idle);
    _activeTween = BuildWaitTween(static_cast<float>(work), [this] { CompleteLoadOut(); }, [this](float elapsed) { SetMineTimer(elapsed); });
}

void TradeWorker::CompleteLoadOut() {
    // The load is still on the worker here; CompleteCycle clears it.
    OnEndLoadOut.Invoke(*this);
    CompleteCycle();
}

void TradeWorker::CompleteCycle() {
    // Dropped before the event, since a listener may start a new round whose tween a later reset
    // would lose.
    _activeTween.reset();
    SetWheels(false);
    ShowTrolleyLoad(false);
    // The line sells the load while it is still on the worker, and may send the worker again.
    m_OnCycleComplete.Invoke(*this);
    // DoGoShop adds to this amount, so a load left here would be sold again in the next round.
    m_CargoAmount = BigIntegerWrapper();
    // Needed even if the next round has begun: the worker still faces right from the way back, and
    // DoGoLift does not turn it.
    TurnTo(HDir::Left);
    ShowSlider(false);
}
