/*
 * Runs the treasures from saved record to announcement. Load installs the record, Start merges the
 * table into it and subscribes to the progress observers, and their callbacks then feed
 * UpdateInfo. A step reached there is announced, queued for the window, reported to analytics and
 * signalled through OnNewLevel. The queue is drained by TryGetNewAchievement, while the bonus
 * total is summed from the treasures on demand.
 */
#include "progression/Achievements/AchievementController.h"

#include "core/CompositeFormat.h"
#include "core/DebugExtension.h"
#include "core/TextLocalizer.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "production/Mines/MinesController.h"
#include "platform/services/IAnalyticEvents.h"
#include "core/Hollin/Beans.h"
#include "progression/Achievements/IAchievementScreens.h"
// The table's parser registers with the container wherever the controller is linked.
#include "progression/Achievements/AchievementParser.h"
#include "progression/PlayerTasks/PlayerTaskObserversController.h"

namespace PlayerTask {

namespace {
const LocationKey kFirstMine{Island::Island1, Location::Location1};
}  // namespace

MasterFSM::OperationStatus AchievementController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

// A missing provider or a failed lookup leaves the config null, which Start accepts, so this stage
// finishes either way.
MasterFSM::OperationStatus AchievementController::Initing() {
    std::shared_ptr<const AchievementConfig> config;
    if (auto* provider = m_ConfigsProvider.Get()) {
        auto result = provider->TryGetConfig<AchievementConfig>();
        if (result.Success) config = result.Value;
    }
    Start(std::move(config));
    return MasterFSM::kDone;
}

// The rows are merged first, because the merge can add treasures or change their keys, and the
// subscriptions and the window below work from the resulting list.
void AchievementController::Start(std::shared_ptr<const AchievementConfig> config) {
    // Without the table the saved treasures keep their saved rows and go on counting.
    if (config) m_Data->CreateOrUpdateData(config->Achievements());
    else DebugExtension::LogError(*this, "the table Achievement is missing: the saved treasures keep their rows");

    auto* observers = m_Observers.Get();
    if (!observers) DebugExtension::LogError(*this, "no player-task observers: no treasure advances");
    for (const auto& achievement : m_Data->Achievements()) {
        IPlayerTaskObserver* observer = observers ? observers->GetObserver(achievement->TargetId()) : nullptr;
        if (!observer) continue;
        // The callback holds a Ref and tests it, so an event that arrives after the controller is
        // gone does nothing.
        engine::Ref<AchievementController> self(this);
        observer->Subscribe([self](const std::string& key, const mpz_class& amount) {
            if (self) self->UpdateInfo(key, amount);
        });
    }
    if (auto* window = m_Window.Get()) window->Init(*this, m_Data->Achievements());
}

// Null data falls back to defaults silently, while a record of another type is logged first.
void AchievementController::Load(std::unique_ptr<Data> data) {
    auto* record = dynamic_cast<AchievementData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    if (record) {
        // A unique_ptr to the base cannot be downcast by moving, so ownership is released and
        // handed over through the cast pointer.
        data.release();
        m_Data.reset(record);
        m_Data->Validate();
    } else {
        m_Data = std::make_unique<AchievementData>();
        m_Data->SetDefault();
    }
}

// Percentages add up and do not compound: treasures granting 30 and 15 give 45.
float AchievementController::GetTotalBonus() const {
    float total = 0;
    if (!m_Data) return total;
    for (const auto& achievement : m_Data->Achievements()) total += achievement->TotalReward();
    return total;
}

std::shared_ptr<Achievement> AchievementController::GetAchievement(const std::string& key) const {
    const auto& map = m_Data->AchievementsMap();
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

bool AchievementController::TryGetNewAchievement(std::shared_ptr<Achievement>& achievement) {
    achievement = nullptr;
    if (m_NewAchievements.empty()) return false;
    achievement = m_NewAchievements.front();
    m_NewAchievements.pop_front();
    return true;
}

void AchievementController::UpdateInfo(const std::string& id, const mpz_class& amount) {
    std::shared_ptr<Achievement> achievement = GetAchievement(id);
    if (!achievement) {
        DebugExtension::LogError(*this, "achievement " + id + " not found");
        return;
    }
    // A finished treasure has a target of 0, so without this return each further event would count
    // as another step.
    if (achievement->IsComplete()) return;
    achievement->UpdateValue(achievement->Value() + Utility::Datas::BigIntegerWrapper(amount));
    // With a target of 100, progress 90 and an amount of 250, the level rises by one and progress
    // restarts at 0.
    if (achievement->Value() >= Utility::Datas::BigIntegerWrapper(achievement->TargetValue())) {
        // One step per event, however large; what is left over is not carried.
        achievement->UpdateValue({});
        achievement->UpdateLevel(achievement->Level() + 1);
        // The level is already raised, so adding 1 turns its zero-based index into the step number
        // players see: level 0 is announced as step 1.
        Announce(*achievement, achievement->Level() + 1);
        // The queue shares the treasure instead of copying it. Two steps of one treasure queue it
        // twice, and both entries show its latest level.
        m_NewAchievements.push_back(achievement);
        if (auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>())
            analytics->LogEvent("Treasure_done", {{"Type", achievement->TargetId()}, {"Level", achievement->Level()}}, services::AnalyticType::ProductAnalytics);
        OnNewLevel.Invoke();
    }
    // The tile is refreshed after plain progress too, not only after a step.
    RefreshTile(id);
}

// An open window takes precedence over the popup, so a step is not announced in both. With neither
// present the step still counts and is queued.
void AchievementController::Announce(const Achievement& achievement, int step) {
    auto* window = m_Window.Get();
    if (window && window->IsActiveAndEnabled()) {
        // The step reached now joins the queue after this, so the window presents it later.
        window->CheckNewAchievement();
        return;
    }
    if (auto* popup = m_TopPopup.Get()) {
        const std::string text = CompositeFormat::Format(TextLocalizer::Localize(m_NewAchievementString),
                                                         {achievement.GetAchievementInfo().Name(), std::to_string(step)});
        popup->Announce(achievement.TargetId(), text);
    }
}

void AchievementController::RefreshTile(const std::string& id) {
    if (auto* window = m_Window.Get()) window->UpdateView(id);
}

// Level -1 adds 0 and level 2 adds 3, so the sum is zero only while no treasure has reached a
// step.
int AchievementController::StepsReached() const {
    int steps = 0;
    for (const auto& achievement : m_Data->Achievements()) steps += achievement->Level() + 1;
    return steps;
}

// Any missing link on the way to the first mine's record counts as no shafts.
int AchievementController::ShaftsInFirstMine() const {
    auto* mines = m_Mines.Get();
    const auto* global = mines ? mines->GetGlobalData() : nullptr;
    const MinesData* first = global ? global->GetLocationData(kFirstMine) : nullptr;
    return first ? static_cast<int>(first->lines_data.size()) : 0;
}

void AchievementController::OnClick() {
    auto* window = m_Window.Get();
    if (!window) {
        DebugExtension::LogError(*this, "no treasures window in the scene");
        return;
    }
    // One step reached is enough to open the window, whatever the number of shafts. Otherwise 4
    // shafts keep it closed and 5 open it.
    if (StepsReached() <= 0 && ShaftsInFirstMine() < m_MinMines) {
        window->ShowClosed();
    } else if (m_Data->IsShowed()) {
        window->ShowPlain();
    } else {
        window->ShowFirst();
        // The flag is kept in the saved record, so the first-time presentation is not repeated on
        // later clicks.
        m_Data->SetIsShowed(true);
    }
}

// The level is written as given, without comparing progress to a target. Each treasure is queued
// and raises OnNewLevel once, even when the level jumps several steps.
void AchievementController::SetLevel(int level) {
    for (const auto& achievement : m_Data->Achievements()) {
        achievement->UpdateValue({});
        achievement->UpdateLevel(level);
        Announce(*achievement, level + 1);
        m_NewAchievements.push_back(achievement);
        OnNewLevel.Invoke();
        RefreshTile(achievement->TargetId());
    }
}

}  // namespace PlayerTask
