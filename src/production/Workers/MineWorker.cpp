/*
 * Runs a miner's cycle as a chain of tweens: GoToMine ends in Dig, Dig in GoToLift, and GoToLift
 * in Complete, which reports the load. The chain stops there until StartNewCycle is called again.
 * m_State names the current step and m_ActiveTween holds its tween; the animation follows the
 * state, so a look that was hidden can be brought back in step. Durations are checked before a
 * tween is built.
 */
#include "production/Workers/MineWorker.h"
#include "production/Workers/WorkerLook.h"

#include <algorithm>
#include <cmath>

#include "core/DebugExtension.h"
#include "production/Characters/Character.h"
#include "production/Interfaces/IPassiveBoostController.h"
#include "core/Hollin/Beans.h"

using Utility::Datas::BigIntegerWrapper;

void MineWorker::Init(int id, engine::GameObject* a, engine::GameObject* b, std::shared_ptr<ProductionParamsUnit> parametres,
                      Character* view, const LocationKey& location, const LineKey& line) {
    m_Id = id;
    m_StartPoint = a;
    m_StopPoint = b;
    m_Parametres = std::move(parametres);
    m_Location = location;
    m_State = State::Idle;
    if (engine::GameObject* object = GetGameObject()) object->SetPosition(StartPoint());
    Line = line;
    SetView(view, -id);
    ShowSlider(false);
}

// Worker 0 stands on the point itself and the others are shifted by their id, so they do not
// overlap. A missing point counts as the world origin.
engine::Vector3 MineWorker::StartPoint() const {
    engine::Vector3 base = m_StartPoint ? m_StartPoint->GetPosition() : engine::Vector3{};
    return base + POSITION_OFFSET * static_cast<float>(m_Id);
}

engine::Vector3 MineWorker::StopPoint() const {
    engine::Vector3 base = m_StopPoint ? m_StopPoint->GetPosition() : engine::Vector3{};
    return base + POSITION_OFFSET * static_cast<float>(m_Id);
}

// A boost of 0.3 leaves 0.7 of the time; from 1 upwards the factor stays at 0 and the dig takes no
// time.
float MineWorker::GetWorkTimeBonus() const {
    auto* passive = Hollin::Beans::Find<IPassiveBoostController>();
    const float boost = passive ? passive->GetBoostAtLocation(PassiveBoostType::SpeedWorkCurrentShaft, Line, m_Location) : 0.0f;
    return std::max(0.0f, 1.0f - boost);
}

// A load of 100 at 20 per second with a factor of 0.7 takes 3.5 seconds.
float MineWorker::GetWorkTime() {
    const double cargo = GetMaxCargoAmount().Value().get_d();
    return static_cast<float>(cargo / RssPerSec() * GetWorkTimeBonus());
}

// Zero stands for "not asked yet", so once a nonzero bonus is stored, later changes go unseen
// until the field is zero again.
float MineWorker::CachedImagineBonus() {
    if (m_CacedImagineBonusLocal == 0) m_CacedImagineBonusLocal = GetImageineBonus();
    return m_CacedImagineBonusLocal;
}

void MineWorker::SetShowProgress(bool value) {
    ShowProgress = value;
    ShowSlider(value && m_State == State::Mine);
}

void MineWorker::ShowSlider(bool shown) {
    if (ProgressSlider* slider = progress_slider.Get()) {
        slider->SetActive(shown);
        slider->SetEnableCanvasGroup(shown);
    }
}

void MineWorker::KillAnimation() {
    if (m_ActiveTween) {
        // Moved out first, so the member is already empty while Kill runs.
        auto running = std::move(m_ActiveTween);
        running->Kill(false);
    }
}

// Rejects infinity, NaN and negative times, as a zero speed or rate can produce; zero itself
// passes. On false the worker is already idle, so the caller only has to return.
bool MineWorker::CheckDuration(float seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0) return true;
    DebugExtension::LogError(*this, std::string(what) + " of " + Line.ToString() + " never ends (" + std::to_string(seconds) +
                                        " s): the miner stays idle");
    m_ActiveTween.reset();
    m_State = State::Idle;
    if (Character* look = GetCharacter()) look->SetMinerAnim(MinerAnims::Idle);
    return false;
}

// Listeners are told after the walk has been set up, so they see the new state.
void MineWorker::StartNewCycle() {
    GoToMine();
    m_OnCycleStart.Invoke(*this);
}

void MineWorker::StartIdle() {
    KillAnimation();
    m_State = State::Idle;
    if (Character* look = GetCharacter()) look->SetMinerAnim(MinerAnims::Idle);
    m_OnCycleStart.Invoke(*this);
}

void MineWorker::GoToMine() {
    KillAnimation();
    m_State = State::GoMine;
    if (Character* look = GetCharacter()) look->SetMinerAnim(MinerAnims::Walk);
    const float walk = MoveTime() / CachedImagineBonus();
    if (!CheckDuration(walk, "the walk")) return;
    m_ActiveTween = BuildMoveTween(StopPoint(), walk, [this] { Dig(); });
}

void MineWorker::Dig() {
    m_State = State::Mine;
    if (Character* look = GetCharacter()) look->SetAnim(WorkEquipment);
    if (ShowProgress && IsLookShown(*this)) {
        ShowSlider(true);
        // Clears the fill left from the previous dig.
        SetMineTimer(0);
    }
    const float work = GetWorkTime();
    if (!CheckDuration(work, "the dig")) return;
    m_ActiveTween = BuildWaitTween(work, [this] { GoToLift(); }, [this](float elapsed) { SetMineTimer(elapsed); });
}

void MineWorker::GoToLift() {
    auto* passive = Hollin::Beans::Find<IPassiveBoostController>();
    const float boost =
        passive ? passive->GetBoostAtLocation(PassiveBoostType::IncreaseProductivityCurrentShaft, Line, m_Location) : 0.0f;
    // The factor never drops below 1: a boost of 0.5 gives 1.5 times the load, a negative one the
    // plain load.
    m_CargoAmount = GetMaxCargoAmount() * std::max(1.0, static_cast<double>(boost) + 1.0);
    m_State = State::GoLift;
    const float walk = MoveTime() / CachedImagineBonus();
    ShowSlider(false);
    TurnTo(HDir::Left);
    if (Character* look = GetCharacter()) look->SetAnim(walk_bag_key);
    if (!CheckDuration(walk, "the walk")) return;
    m_ActiveTween = BuildMoveTween(StartPoint(), walk, [this] { Complete(); });
}

void MineWorker::Complete() {
    // Dropped before the listeners run: one of them may start the next cycle, and a later reset
    // would throw away its new tween.
    m_ActiveTween.reset();
    m_OnCycleComplete.Invoke(*this);
    // Emptied only now, so the listeners can still read the load.
    m_CargoAmount = BigIntegerWrapper();
    TurnTo(HDir::Right);
}

void MineWorker::PlayStateAnimation() {
    Character* look = GetCharacter();
    if (!look) return;
    switch (m_State) {
        case State::Idle: look->SetMinerAnim(MinerAnims::Idle); break;
        case State::Mine: look->SetAnim(WorkEquipment); break;
        case State::GoMine: look->SetMinerAnim(MinerAnims::Walk); break;
        case State::GoLift: look->SetAnim(walk_bag_key); break;
    }
}

// Only the look is switched off; the state and the running tween are left alone.
void MineWorker::Invisible() {
    Character* look = GetCharacter();
    if (!look) return;
    look->SetEnabledAnimation(false);
    look->GetGameObject()->SetActive(false);
}

void MineWorker::Visible() {
    Character* look = GetCharacter();
    if (!look) return;
    look->GetGameObject()->SetActive(true);
    look->SetEnabledAnimation(true);
    // The state may have moved on while the look was hidden, so the animation is picked afresh.
    PlayStateAnimation();
}
