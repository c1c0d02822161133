/*
 * Runs the wheel as a repeating cycle, an open phase followed by a closed one, counted from a
 * start date kept in the wheel's data. Initing reads the constants and calls InitMechanic, the one
 * place that launches or stops the parts; it then arms a timer that calls it again at the next
 * phase change, and mine upgrades, prestige resets and new shafts lead back to it too. Launch
 * gives the tries a callback into Roll. Roll and TutorialRoll both end in Spin, which counts,
 * journals, shows and pays the slots, then requests one save.
 */
#include "events/FortuneWheel/FortuneWheelController.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "core/Hollin/Beans.h"
#include "core/Timer/TimeMaster.h"
#include "core/WeightedRandomSelection.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsConfig.h"
#include "events/FortuneWheel/FortuneWheelAdditionalRewardsController.h"
#include "events/FortuneWheel/FortuneWheelConfigsProvider.h"
#include "events/FortuneWheel/FortuneWheelControllerOfTrys.h"
#include "events/FortuneWheel/FortuneWheelDataController.h"
#include "events/FortuneWheel/FortuneWheelSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "production/IMinesState.h"
#include "production/Mines/MinesController.h"
#include "production/Interfaces/IPrestigeController.h"
#include "ui/Windows/IWindowsBundlesLoader.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowController.h"
#include "ui/Windows/WindowPrefab.h"
#include "world/Prestige/PrestigeController.h"
#include "world/Rewards/GrantsJournal.h"
#include "world/Rewards/IRewardCollectorsContainer.h"

using Utils::Timer::TimeMaster;

namespace MetaGame::FortuneWheel {

namespace {

constexpr const char* kPopupAsset = "FortuneWheelPopup";

// Whole seconds from 1970-01-01 00:00:00 to the date's clock value, truncated toward zero.
std::int64_t SecondsOf(DateTime date) { return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count(); }

void Log(const std::string& message) { engine::Debug::Log("FortuneWheelController >>> " + message); }
void LogError(const std::string& message) { engine::Debug::LogError("FortuneWheelController >>> " + message); }

}  // namespace

MasterFSM::OperationStatus FortuneWheelController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

void FortuneWheelController::OnDestroy() {
    m_AwaitTimer.KillTimer();
    // The loader knows this subscription by the controller's address, so it is withdrawn before
    // that address goes stale.
    if (auto* loader = m_BundlesLoader.Get()) loader->Unsubscribe(this);
}

bool FortuneWheelController::ReadConstants() {
    auto* configs = m_Configs.Get();
    auto constants = configs ? configs->TryGetConfig<ConstantsBalance::ConstantsConfig>() : Utility::Datas::Result<std::shared_ptr<ConstantsBalance::ConstantsConfig>>{};
    if (!constants.Success || !constants.Value) {
        LogError("constants config is null");
        return false;
    }
    if (!constants.Value->GetValue<bool>("EnableFortuneWheel", false)) {
        Log("off mechanic from constants");
        return false;
    }
    m_EnablePeriod = constants.Value->GetValue<float>("FortuneWheelEnableTimePeriod", 0.0f);
    m_DisablePeriod = constants.Value->GetValue<float>("FortuneWheelDisableTimePeriod", 0.0f);
    m_TargetOpenShaft = constants.Value->GetValue<int>("FortuneWheelLineOpen", 0);
    // A cycle without a length cannot be placed in: the wheel stays closed rather than divide by zero
    // or rearm its timer without end.
    const float cycle = m_EnablePeriod + m_DisablePeriod;
    // One period alone may be zero: 0 and 60 make a wheel that is never open, 60 and 0 one that
    // never closes. Both being zero is refused, because CyclePosition takes a remainder by their
    // sum.
    if (!std::isfinite(cycle) || !(cycle > 0) || m_EnablePeriod < 0 || m_DisablePeriod < 0) {
        LogError("the open and closed periods (" + std::to_string(m_EnablePeriod) + ", " + std::to_string(m_DisablePeriod) +
                 ") make no cycle: the wheel stays closed");
        return false;
    }
    return true;
}

MasterFSM::OperationStatus FortuneWheelController::Initing() {
    Preload();
    // A wheel that is switched off still reports kDone, so the state machine moves on.
    // m_SwitchedOn then stays false, which makes InitMechanic return at once and IsOpen answer
    // false.
    if (!ReadConstants()) return MasterFSM::kDone;
    m_SwitchedOn = true;
    // Comes before InitMechanic, because a launch takes the slots and the try modules from this
    // provider; before its Init they are null.
    if (auto* provider = m_WheelConfigs.Get()) provider->Init();
    else LogError("no config provider: the wheel has no slots");
    if (auto* additional = m_AdditionalRewards.Get()) additional->LaunchMechanic();
    if (auto* view = m_View.Get()) view->InitMechanic();
    InitMechanic();
    engine::Ref<FortuneWheelController> self(this);
    if (MinesController* mines = MinesController::Instance())
        m_UpgradedSubscription = mines->OnUpgraded().Subscribe([self](int, int) {
            if (self) self->InitMechanic();
        });
    if (PrestigeController* prestige = PrestigeController::Instance())
        m_PrestigeSubscription = prestige->ResetPrestigeLocation.Subscribe([self](LocationKey) {
            if (self) self->InitMechanic();
        });
    if (auto* view = m_View.Get())
        view->SetTutorialAction([self] {
            if (self) self->TutorialRoll();
        });
    return MasterFSM::kDone;
}

// Either condition is enough. With a target of 5 shafts, 3 open shafts and prestige level 0 stay
// locked, while no shafts and prestige level 1 unlock. A missing mines state counts as 0 shafts, a
// missing prestige controller as level 0.
bool FortuneWheelController::IsUnlocked() const {
    const auto* mines = m_Mines.Get();
    const int count = mines ? mines->GetCountOpenShaftInMine(m_TargetLounchLocationKey) : 0;
    const auto* prestige = m_Prestige.Get();
    const int prestigeLevel = prestige ? prestige->FindPrestigeLevel(m_TargetLounchLocationKey).value_or(0) : 0;
    return prestigeLevel > 0 || count >= m_TargetOpenShaft;
}

float FortuneWheelController::CyclePosition() const {
    const std::int64_t elapsed = SecondsOf(TimeMaster::Now()) - SecondsOf(m_StartDate);
    // With periods of 60 and 60, 150 seconds after the start give position 30, inside the open
    // phase, and 200 give 80, inside the closed one. fmod keeps the sign of the elapsed time, so a
    // start ahead of the clock gives a negative position.
    return std::fmod(static_cast<float>(elapsed), m_EnablePeriod + m_DisablePeriod);
}

DateTime FortuneWheelController::CycleStart() const {
    const double period = static_cast<double>(m_EnablePeriod) + static_cast<double>(m_DisablePeriod);
    if (!(period > 0)) return m_StartDate;
    const double elapsed = static_cast<double>(SecondsOf(TimeMaster::Now()) - SecondsOf(m_StartDate));
    // With periods of 60 and 60 and 250 seconds elapsed, floor(250 / 120) is 2, so the cycle began
    // 240 seconds after the start. Doubles keep whole seconds exact here, which matters because
    // the result becomes part of the journal key in Spin.
    return m_StartDate + SecondsToSpan(std::floor(elapsed / period) * period);
}

bool FortuneWheelController::IsOpen() const {
    if (!m_SwitchedOn || m_StartDate == ZeroDate()) return false;
    // A start ahead of the clock would give a negative position, which the comparison below would
    // take for the open phase, so it is ruled out first.
    if (SecondsOf(TimeMaster::Now()) < SecondsOf(m_StartDate)) return false;
    return CyclePosition() < m_EnablePeriod;
}

void FortuneWheelController::WatchShafts() {
    auto* mines = m_Mines.Get();
    if (!mines) return;
    engine::Ref<FortuneWheelController> self(this);
    m_ShaftSubscription = mines->OnMineAdded().Subscribe([self](int) {
        if (self) self->OnShaftAdded();
    });
}

// Waits for the shaft that reaches the target: with a target of 5, the fourth is ignored and the
// fifth triggers the evaluation. The subscription is given up first, and InitMechanic takes no new
// one because the count is no longer short.
void FortuneWheelController::OnShaftAdded() {
    const auto* mines = m_Mines.Get();
    if (!mines || mines->GetCountOpenShaftInMine(m_TargetLounchLocationKey) < m_TargetOpenShaft) return;
    m_ShaftSubscription = {};
    InitMechanic();
}

// May be called at any time and repeatedly. During an open phase each call launches again, which
// builds a new mechanic and new try modules, while the counts of spins and purchases live in the
// saved data and carry on.
void FortuneWheelController::InitMechanic() {
    if (!m_SwitchedOn) return;
    const auto* mines = m_Mines.Get();
    if (!mines || mines->GetCountOpenShaftInMine(m_TargetLounchLocationKey) < m_TargetOpenShaft) WatchShafts();
    const bool unlocked = IsUnlocked();
    auto* data = m_Data.Get();
    // Read once, at the first evaluation that finds the wheel unlocked; until then the zero date
    // keeps IsOpen false. Without a stored date the cycle starts now, at position 0, so a newly
    // unlocked wheel opens at once if its open period is above zero.
    if (unlocked && m_StartDate == ZeroDate()) {
        const auto stored = data ? data->GetStartDate() : std::nullopt;
        m_StartDate = stored ? stored->Data() : TimeMaster::Now();
    }
    if (unlocked && IsOpen()) Launch();
    else Stop();
    ArmTimer();
}

void FortuneWheelController::Launch() {
    if (auto* loader = m_BundlesLoader.Get()) {
        engine::Ref<FortuneWheelController> self(this);
        loader->Subscribe(this, [self] {
            if (self) self->Announce();
        });
    }
    std::shared_ptr<Scripts::Weights::IWeightedRandomSelection> selection =
        m_SelectionFactory ? m_SelectionFactory() : std::make_shared<Scripts::Weights::WeightedRandomSelection>();
    m_Mechanic = std::make_unique<Mechanic::FortuneWheelMechanic>(std::make_unique<Mechanic::SlotSelector>(std::move(selection)),
                                                                  std::make_unique<Mechanic::SlotCollector>(m_Collectors.Get()));
    Log("launch mechanic");
    auto* data = m_Data.Get();
    // Written at the first launch and left alone afterwards, so later sessions count their phases
    // from the same moment. ClearData also reads the presence of this date as the sign that the
    // wheel has ever been launched.
    if (data && !data->GetStartDate()) {
        data->SetStartDate(SerializedDateTime(m_StartDate));
        data->RequestSave();
    }
    auto* provider = m_WheelConfigs.Get();
    m_Mechanic->SetSlotsConfig(provider ? provider->GetSlotsConfig() : nullptr);
    engine::Ref<FortuneWheelController> self(this);
    // The view is launched after the tries, whose Launch builds the modules and hands them to
    // their view.
    if (auto* tries = m_Tries.Get())
        tries->Launch([self](int count, int index, const Utility::Datas::BigIntegerWrapper& price) {
            if (self) self->Roll(count, index, price);
        });
    if (auto* view = m_View.Get()) view->LaunchMechanic();
}

void FortuneWheelController::Stop() {
    Log("stop mechanic");
    engine::Ref<FortuneWheelController> self(this);
    // The view gets the clearing as a callback and decides when it runs; without a view it runs
    // right here.
    auto clear = [self] {
        if (self) self->ClearData();
    };
    if (auto* view = m_View.Get()) view->StopMechanic(clear);
    else clear();
}

void FortuneWheelController::ArmTimer() {
    m_AwaitTimer.KillTimer();
    const float s = CyclePosition();
    // Seconds left in the current phase. With periods of 60 and 60, position 45 gives 60 - 45 = 15
    // until closing, and position 80 gives 60 - (80 - 60) = 40 until the next opening.
    const float t = s < m_EnablePeriod ? m_EnablePeriod - s : m_DisablePeriod - (s - m_EnablePeriod);
    engine::Ref<FortuneWheelController> self(this);
    // The first callback passes the running timer to the view for its countdown; the second
    // evaluates the wheel again when the time is up, and that evaluation arms the next timer.
    m_AwaitTimer.SetTimer(
        0, t,
        [self] {
            if (!self) return;
            if (auto* view = self->m_View.Get()) view->TickTimer(self->m_AwaitTimer);
        },
        [self] {
            if (self) self->InitMechanic();
        });
    Log("create timer [" + std::to_string(t) + "]");
}

void FortuneWheelController::Announce() {
    auto* loader = m_BundlesLoader.Get();
    std::shared_ptr<Utility::IDataLoader> bundle = loader ? loader->GetLoader() : nullptr;
    auto* data = m_Data.Get();
    if (data && data->GetWasOpenFortuneWheelInThisCycle()) return;
    // The loader may call back long after Launch subscribed, when the phase has already ended, so
    // the phase is checked again here.
    if (!IsOpen()) return;
    WindowController* windows = WindowController::Instance();
    if (!bundle || !windows) return LogError("the windows bundle or the window manager is missing: no announcement");
    // One popup serves every open phase: the window manager registers a window class once.
    if (!m_PopupComponent) {
        std::shared_ptr<WindowPrefab> prefab = WindowPrefab::Load(*bundle, kPopupAsset);
        engine::GameObject* object = prefab ? prefab->Instantiate(windows->GetParent()) : nullptr;
        IFortuneWheelPopup* popup = object ? object->GetComponent<IFortuneWheelPopup>() : nullptr;
        // The popup interface is not itself a Window, hence the cast across. It gives null for a
        // null popup as well, so the single test below covers a missing prefab, object or
        // component, and the object made in vain is destroyed.
        auto* window = dynamic_cast<Window*>(popup);
        if (!window) {
            if (object) engine::GameObject::Destroy(object);
            return LogError(std::string("the windows bundle has no ") + kPopupAsset + ": no announcement");
        }
        windows->AddWindow(window);
        m_FortuneWheelPopupWindow = popup;
        m_PopupComponent = window;
    }
    auto* window = dynamic_cast<Window*>(m_PopupComponent.Get());
    if (!window) return;
    engine::Ref<FortuneWheelController> self(this);
    // The popup is a raw pointer to the same object that m_PopupComponent tracks, so it is used
    // only after the cast above has found that object alive. The popup gets the rest of the open
    // phase: 15 seconds at position 45 of 60.
    m_FortuneWheelPopupWindow->Init(RefTimer(m_EnablePeriod - CyclePosition()), [self] {
        if (!self) return;
        if (auto* view = self->m_View.Get()) view->OpenMechanic();
    });
    window->Show();
    LoadedWindow.Invoke();
    // Set only after the popup was shown. The failures above return earlier and leave the flag
    // unset, so a later call can still announce this phase.
    if (data) {
        data->SetWasOpenFortuneWheelInThisCycle(true);
        data->RequestSave();
    }
}

void FortuneWheelController::ClearData() {
    auto* data = m_Data.Get();
    if (!data) return;
    // A wheel never launched holds nothing a player did: its greeting flag set here reaches the
    // disk with the next pass, and a start that ends before one sets it again.
    const bool launched = data->GetStartDate().has_value();
    // Must be worked out before the resets below, which would wipe what it compares. Stop runs at
    // each evaluation in a closed phase, and this keeps the repeated ones from requesting a save
    // when nothing was left to clear.
    const bool changed = data->GetAllCountOfTrys() != 0 || !data->GetDataOfTrys()->ModulesData.empty() || data->GetWasOpenFortuneWheelInThisCycle() ||
                         (launched && !data->GetIsShowSpinSpinYouWin());
    data->SetAllCountOfTrys(0);
    if (auto* tries = m_Tries.Get()) tries->StopMechanic();
    if (auto* additional = m_AdditionalRewards.Get()) additional->RestartData();
    data->SetIsShowSpinSpinYouWin(true);
    data->SetWasOpenFortuneWheelInThisCycle(false);
    if (changed) data->RequestSave();
}

void FortuneWheelController::Spin(const Mechanic::SlotList& slots, int index, const std::string& cost) {
    auto* data = m_Data.Get();
    std::vector<int> ids;
    for (const auto& slot : slots) {
        if (!slot) continue;
        ids.push_back(slot->GetId());
        if (!data) continue;
        // Raised before the journal entry, so the first spin of a cycle is number 1. ClearData
        // sets the count back to 0, so numbers recur from cycle to cycle and the cycle's start
        // tells them apart.
        data->SetAllCountOfTrys(data->GetAllCountOfTrys() + 1);
        // The cycle and the spin's count in it name the payment: a spin paid twice repeats it.
        GrantsJournal::Record("wheel", fmt::format("cycle {0} spin {1}", FormatRoundTrip(CycleStart()), data->GetAllCountOfTrys()));
        LogEvent("wheel_event_roll", {{"reward", slot->GetId()}, {"roll_n", data->GetAllCountOfTrys()}, {"cost", cost}});
    }
    // The view takes the spins first, so that the counters it keeps for the wheel's stop are
    // held before the prizes are paid; both happen in this frame and reach the disk together.
    if (auto* view = m_View.Get()) view->StartRoll(&ids, index);
    else if (data) data->NotShowedRewards().insert(data->NotShowedRewards().end(), ids.begin(), ids.end());
    m_Mechanic->CollectSlots();
    if (auto* additional = m_AdditionalRewards.Get()) additional->OnAddedTrys(index == -1 ? 1 : index);
    // The rewards, the count and the queue reach the disk together, before the player sees them.
    if (data) data->RequestSave();
}

void FortuneWheelController::Roll(int trysCount, int index, const Utility::Datas::BigIntegerWrapper& price) {
    if (trysCount <= 0) return engine::Debug::LogError("FortuneWheelController >>> trys count are equal or less of zero " + std::to_string(trysCount));
    if (!m_Mechanic) return LogError("the wheel is not launched: no spin");
    // The price of one spin, for the event log: 500 paid for 10 tries is logged as 50. The check
    // of trysCount above also keeps this division from a zero divisor. Videos pass a price of zero
    // and are logged as "0".
    const std::string cost = price == 0 ? std::string("0") : (price / trysCount).ToShortValue();
    auto slots = m_Mechanic->SelectSlots(trysCount);
    if (!slots) return;
    Spin(*slots, index, cost);
}

void FortuneWheelController::TutorialRoll() {
    if (!m_Mechanic) return LogError("the wheel is not launched: no tutorial spin");
    // Asks for a fixed slot instead of drawing one. From here on it is an ordinary spin, counted,
    // journaled and paid like the others; -1 says that no try module paid for it.
    auto slots = m_Mechanic->GetSlot(m_TutorialSlotId);
    if (!slots) return;
    Spin(*slots, -1, "tutorial");
}

}  // namespace MetaGame::FortuneWheel
