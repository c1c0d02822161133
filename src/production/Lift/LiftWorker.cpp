/*
 * Runs the cabin's trip as a chain of timed steps, each started by the callback of the one before:
 * down to a shaft, load, then down again or up, and unload. One active tween and one shaft index
 * carry the whole progress, so a step must not be started while another is still running.
 * Durations come from the unit's speeds and are checked before a tween is built. At the end the
 * listener of the complete event decides whether the cabin starts again or idles, and the load is
 * cleared only after that event.
 */
#include "production/Lift/LiftWorker.h"

#include <algorithm>
#include <cmath>

#include "core/DebugExtension.h"
#include "production/Characters/Character.h"
#include "production/IMinesState.h"
#include "production/IProductContainer.h"
#include "production/Lift/LiftController.h"
#include "production/Mine/MineLine.h"
#include "core/Hollin/Beans.h"
#include "production/Interfaces/IPassiveBoostController.h"
#include "core/Hollin/Beans.h"

using Utility::Datas::BigIntegerWrapper;

namespace {
// A waiting step shorter than this runs at once.
constexpr double kMinWait = 0.1;
// The bucket of a shaft tips for this long while the cabin loads there.
constexpr float kBucketTurn = 0.1f;

// part / whole, 0 for an empty whole.
double Fraction(const BigIntegerWrapper& part, const BigIntegerWrapper& whole) {
    // An empty whole is caught first, so the callers never divide by zero.
    return whole.IsZero() ? 0.0 : BigIntegerWrapper::Divide(part, whole);
}
}  // namespace

// ---------------------------------------------------------------- set-up

void LiftWorker::Init(engine::GameObject* startPosition, std::shared_ptr<ProductionParamsUnit> parametres, const LocationKey& location,
                      const LineKey& line) {
    // The old trip is stopped before any field is reset; otherwise its callback could continue the
    // chain with the new state.
    KillAnimation();
    m_StartPosition = startPosition;
    Line = line;
    m_Parametres = std::move(parametres);
    m_Location = location;
    // The cargo of a trip belongs to the unit: computed again from the new one.
    m_IsMaxCargoAmount = false;
    m_State = State::Idle;
    if (startPosition) GetGameObject()->SetPosition(startPosition->GetPosition());
    m_CurrentPositionID = -1;
    ShowSlider(false);
    SetMineTimer(0);
    if (::BoxLiftSlider* boxes = m_BoxLiftSlider.Get()) boxes->SetNeededCargo(0);
    // This does not refresh m_FreeSpace. StartNewCycle does that before the first stop.
    SetCargoAmount(BigIntegerWrapper());
    if (FountainAnim* fountain = fountainAnim.Get()) fountain->StopAllTransactions();
}

void LiftWorker::SetCargoAmount(BigIntegerWrapper amount) {
    m_CargoAmount = std::move(amount);
    if (ContainerView* label = container_view.Get()) label->SetValue(m_CargoAmount);
}

// The result is a factor on the working time: a boost of 0.25 gives 0.75, and a boost of 1 or more
// gives 0, which makes loading and unloading immediate. Without a boost controller the factor is
// 1.
float LiftWorker::GetWorkTimeBonus() const {
    auto* passive = Hollin::Beans::Find<IPassiveBoostController>();
    const float boost = passive ? passive->GetBoostAtLocation(PassiveBoostType::SpeedWorkLift, Line, m_Location) : 0.0f;
    return std::max(0.0f, 1.0f - boost);
}

void LiftWorker::SetView(Character* newView, int) {
    // The lift has a single operator, so the passed id is ignored and entry 0 is used. The base is
    // told even about a null view.
    Worker::SetView(newView, 0);
    engine::GameObject* anchor = character_anchor.Get();
    if (!newView || !anchor) return;
    engine::GameObject* look = newView->GetGameObject();
    look->SetParent(anchor);
    look->localPosition = {0, 0, 0};
}

// ---------------------------------------------------------------- load

BigIntegerWrapper LiftWorker::CachingMaxCargo() {
    if (LiftController* lift = LiftController::Instance()) return lift->CachingMaxCargo();
    return MaxCargoAmount();
}

const BigIntegerWrapper& LiftWorker::FreeSpace() {
    // The starting value of -1 also falls below 1, so the first call computes the space. A value
    // of 1 or more is returned as cached, without looking at the cargo again.
    if (m_FreeSpace < 1) UpdateFreeSpace();
    return m_FreeSpace;
}

void LiftWorker::UpdateFreeSpace() { m_FreeSpace = CachingMaxCargo() - m_CargoAmount; }

bool LiftWorker::IsFull() { return CachingMaxCargo() - m_CargoAmount < 1; }

bool LiftWorker::IsLastLine() const {
    // Without any mines the answer is true, which sends the cabin back up.
    auto* mines = Hollin::Beans::Find<IMinesState>();
    // Also when shafts went away during the trip: the cabin never looks past the last one.
    return !mines || m_CurrentPositionID + 1 >= mines->MinesCount();
}

double LiftWorker::GetWorkTime(const BigIntegerWrapper& amount) {
    // No ore takes no time even when the speed is 0, where the division would give NaN.
    if (amount.IsZero()) return 0;
    const BigIntegerWrapper cargo = CachingMaxCargo();
    const double speed = RssPerSec();
    if (cargo.IsZero()) return amount.Value().get_d() / speed * GetWorkTimeBonus();
    // For an amount of 50, a cargo of 200, a speed of 10 and a bonus of 0.75 this is 0.25 * 20 *
    // 0.75 = 3.75 seconds.
    return Fraction(amount, cargo) * (cargo.Value().get_d() / speed) * GetWorkTimeBonus();
}

// ---------------------------------------------------------------- cycle

void LiftWorker::StartNewCycle() {
    KillAnimation();
    UpdateFreeSpace();
    DoGoNext();
    m_OnCycleStart.Invoke(*this);
}

void LiftWorker::StartIdle() {
    m_State = State::Idle;
    PlayAnim(LifterAnims::Idle);
}

bool LiftWorker::CheckDuration(double seconds, const char* what) {
    // A speed of 0 makes a duration infinite or NaN, and both fail here. On false the caller must
    // return at once, since the cabin has already been set idle.
    if (std::isfinite(seconds) && seconds >= 0) return true;
    DebugExtension::LogError(*this, std::string(what) + " of the lift never ends (" + std::to_string(seconds) + " s): the cabin stays idle");
    m_ActiveTween.reset();
    m_State = State::Idle;
    PlayAnim(LifterAnims::Idle);
    return false;
}

void LiftWorker::DoGoNext() {
    m_State = State::GoDown;
    const int shaft = ++m_CurrentPositionID;
    auto* mines = Hollin::Beans::Find<IMinesState>();
    engine::GameObject* anchor = mines ? mines->GetLiftAnchor(shaft) : nullptr;
    if (!anchor) {
        DebugExtension::LogError(*this, "no shaft " + std::to_string(shaft) + " to stop at");
        // The step is taken back so that DoGoBack counts only shafts that were reached. If shaft 2
        // is missing, the index returns to 1 and the way up lasts two MoveTime.
        --m_CurrentPositionID;
        DoGoBack();
        return;
    }
    const double walk = MoveTime();
    if (!CheckDuration(walk, "the way down")) return;
    m_ActiveTween = BuildMoveYTween(anchor->GetPosition().y, static_cast<float>(walk), [this] { DoLoadIn(); });
    CheckRotation();
}

void LiftWorker::DoLoadIn() {
    m_State = State::LoadIn;
    auto* mines = Hollin::Beans::Find<IMinesState>();
    IProductContainer* container = mines ? mines->GetContainer(m_CurrentPositionID) : nullptr;
    // This only asks how much the shaft would give, to time the wait. The ore moves in
    // AfterLoadIn, so a wait that is killed leaves the cargo as it was.
    m_LoadInRequest = container ? container->RequestResources(FreeSpace()) : BigIntegerWrapper();
    const double work = GetWorkTime(m_LoadInRequest);
    if (!CheckDuration(work, "the loading")) return;
    // A request above zero can only come from a container found through `mines`, so the pointer is
    // not null here.
    if (!m_LoadInRequest.IsZero())
        if (MineLine* mine = mines->GetMine(m_CurrentPositionID)) mine->PlayAnimBukket(static_cast<float>(work), kBucketTurn);
    if (work < kMinWait) {
        AfterLoadIn();
        return;
    }
    PlayAnim(LifterAnims::LiftLoad);
    m_ActiveTween = BuildWaitTween(static_cast<float>(work), [this] { AfterLoadIn(); }, [this](float elapsed) { SetLoadInTimer(elapsed); });
}

void LiftWorker::AfterLoadIn() {
    // What fits now: ore the shaft received during the wait is taken as well.
    auto* mines = Hollin::Beans::Find<IMinesState>();
    IProductContainer* container = mines ? mines->GetContainer(m_CurrentPositionID) : nullptr;
    const BigIntegerWrapper taken = container ? container->LoadOutResources(FreeSpace()) : BigIntegerWrapper();
    SetCargoAmount(m_CargoAmount + taken);
    // With a cargo of 100, a load of 30 and 70 taken, the load becomes 100 and the space 70 - 70 =
    // 0. IsFull then compares load and cargo itself and does not use this field.
    m_FreeSpace = FreeSpace() - taken;
    SetLoad();
    // With three shafts the last index is 2, and 2 + 1 >= 3 sends the cabin up even if it is not
    // full.
    if (IsFull() || IsLastLine()) DoGoBack();
    else DoGoNext();
}

void LiftWorker::DoGoBack() {
    m_State = State::GoUp;
    // The way up is one move, but it costs one MoveTime for each shaft passed: from shaft 2 at 2
    // seconds each it lasts 6 seconds. At index -1 it lasts 0.
    const double walk = static_cast<double>(MoveTime()) * (m_CurrentPositionID + 1);
    if (!CheckDuration(walk, "the way up")) return;
    PlayAnim(LifterAnims::Idle);
    // Without a start position the cabin stays in place, and the step still leads on to the
    // unloading.
    const engine::Vector3 target = m_StartPosition ? m_StartPosition->GetPosition() : GetGameObject()->GetPosition();
    m_ActiveTween = BuildMoveTween(target, static_cast<float>(walk), [this] { DoLoadOut(); });
    CheckRotation();
}

void LiftWorker::DoLoadOut() {
    m_State = State::LoadOut;
    const double work = GetWorkTime(m_CargoAmount);
    if (!CheckDuration(work, "the unloading")) return;
    if (work < kMinWait) {
        CompleteCycle();
        return;
    }
    if (FountainAnim* fountain = fountainAnim.Get()) fountain->CreateTransaction(1, GetGameObject()->GetPosition());
    PlayAnim(LifterAnims::Idle);
    m_ActiveTween = BuildWaitTween(static_cast<float>(work), [this] { CompleteCycle(); }, [this](float elapsed) { SetLoadOutTimer(elapsed); });
}

void LiftWorker::CompleteCycle() {
    // The index and the tween are cleared before the event because its listener may call
    // StartNewCycle, which sets both anew. Clearing them afterwards would wipe out the trip just
    // begun.
    m_CurrentPositionID = -1;
    m_ActiveTween.reset();
    // The line takes the load while it is still in the cabin, and may send the cabin again.
    m_OnCycleComplete.Invoke(*this);
    SetCargoAmount(BigIntegerWrapper());
    // A cycle started inside the event computed its free space with the old load still aboard. For
    // a full cabin of 100 that gave 0; now that the load is gone it becomes 100.
    UpdateFreeSpace();
}

void LiftWorker::KillAnimation() {
    if (m_ActiveTween) {
        // The member is emptied before Kill, so code that runs during the kill finds no active
        // tween.
        auto running = std::move(m_ActiveTween);
        running->Kill(false);
    }
}

// ---------------------------------------------------------------- views

void LiftWorker::PlayAnim(LifterAnims anim) {
    if (Character* look = GetCharacter()) look->SetLiftAnim(anim);
}

void LiftWorker::ShowSlider(bool shown) {
    if (ProgressSlider* slider = progress_slider.Get()) {
        slider->SetActive(shown);
        slider->SetEnableCanvasGroup(shown);
    }
}

void LiftWorker::SetLoad() {
    const double share = Fraction(m_CargoAmount, CachingMaxCargo());
    // A load of one percent or less leaves the bar and the boxes as they are.
    if (share <= 0.01) return;
    ShowSlider(true);
    ShowLoad(static_cast<float>(share));
}

void LiftWorker::ShowBoxesLoad() {
    if (::BoxLiftSlider* boxes = m_BoxLiftSlider.Get()) boxes->SetNeededCargo(static_cast<float>(Fraction(m_CargoAmount, CachingMaxCargo())));
}

void LiftWorker::ShowLoad(float share) {
    SetMineTimer(share);
    if (::BoxLiftSlider* boxes = m_BoxLiftSlider.Get()) boxes->SetNeededCargo(share);
}

void LiftWorker::SetLoadInTimer(float elapsed) {
    if (elapsed != 0) ShowSlider(true);
    const BigIntegerWrapper cargo = CachingMaxCargo();
    // `elapsed` is the finished share of the wait, and the cargo still holds the load from before
    // this stop. With a cargo of 100, a load of 20 and a request of 40, the halfway point shows
    // 0.4 * 0.5 + 0.2 = 0.4.
    ShowLoad(static_cast<float>(Fraction(m_LoadInRequest, cargo) * elapsed + Fraction(m_CargoAmount, cargo)));
}

void LiftWorker::SetLoadOutTimer(float elapsed) {
    if (elapsed == 1) {
        ShowSlider(false);
        return;
    }
    ShowLoad(static_cast<float>(Fraction(m_CargoAmount, MaxCargoAmount()) - elapsed));
}

void LiftWorker::CheckRotation() {
    // Wheels whose object is gone are dropped first, because the loop below uses each reference
    // without a check.
    wheels.erase(std::remove_if(wheels.begin(), wheels.end(), [](const engine::Ref<CircleRotation>& wheel) { return !wheel; }),
                 wheels.end());
    for (auto& wheel : wheels) wheel->RotateCircle(m_State);
}

void LiftWorker::Update() {
    if (m_State == State::GoDown || m_State == State::GoUp) CheckRotation();
}

void LiftWorker::OnDestroy() {
    // The tween callbacks hold a raw `this`, so the running step must end before the worker does.
    KillAnimation();
    if (FountainAnim* fountain = fountainAnim.Get()) fountain->StopAllTransactions();
}
