/*
 * Attaches each observer to one event of its source controller. The lambda subscribed in a
 * constructor either calls Notify directly or goes through a method that first checks the
 * location. Most events count as 1, while spending and shaft upgrades pass on their own amount.
 * Every constructor accepts a null source, which leaves the observer without a subscription.
 */
#include "progression/PlayerTasks/PlayerTaskObservers.h"

#include "progression/Boosters/BoosterController.h"

#include "production/Mines/MinesController.h"
#include "progression/Achievements/AchievementController.h"
#include "progression/Research/ResearchController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Locations/LocationsController.h"

namespace PlayerTask {

namespace {
// The shaft goes to the location that is active when it is added.
bool ActiveIsEventMine(const MinesController* mines) {
    // A null controller or absent local data counts as "not the event mine", so in that state an
    // added shaft goes to "Trunk".
    const MinesData* local = mines ? mines->LocalData() : nullptr;
    return local && local->location == EventLocationKey;
}
}  // namespace

AchievementObserver::AchievementObserver(AchievementController* source, std::string targetKey)
    : PlayerTaskObserver(std::move(targetKey)) {
    // The lambda holds a bare this pointer, which stays correct because the base class forbids
    // copying and so the observer keeps its address.
    if (source) m_Subscription = source->OnNewLevel.Subscribe([this] { OnNewLevel(); });
}

BoosterObserver::BoosterObserver(BoosterController* source, std::string targetKey) : PlayerTaskObserver(std::move(targetKey)) {
    // The event's float is ignored: each activation counts once, whatever its value.
    if (source) m_Subscription = source->OnBoosterActivate.Subscribe([this](float) { Notify(1); });
}

LevelUpResearchObserver::LevelUpResearchObserver(ResearchController* source, std::string targetKey) : PlayerTaskObserver(std::move(targetKey)) {
    if (source) m_Subscription = source->OnResearchUpgrade.Subscribe([this] { Notify(1); });
}

EventShaftObserver::EventShaftObserver(MinesController* source, std::string targetKey)
    : PlayerTaskObserver(std::move(targetKey)), m_MinesController(source) {
    if (source) m_Subscription = source->OnMineAdded().Subscribe([this](int) { OnMineAdded(); });
}

void EventShaftObserver::OnMineAdded() const {
    // The location is checked when the event fires, not when the observer is made, so one observer
    // stays right as the player moves between locations.
    if (ActiveIsEventMine(m_MinesController)) Notify(1);
}

HardCurrencyObserver::HardCurrencyObserver(HardCurrencyController* source, std::string targetKey)
    : PlayerTaskObserver(std::move(targetKey)) {
    // The whole price goes out in a single call: spending 50 notifies 50. The big integer is
    // passed on without narrowing.
    if (source)
        m_Subscription = source->OnBuy.Subscribe([this](const Utility::Datas::IReadOnlyBigIntegerWrapper& spent) { Notify(spent.Value()); });
}

LevelUpTrunkObserver::LevelUpTrunkObserver(MinesController* source, std::string targetKey)
    : PlayerTaskObserver(std::move(targetKey)) {
    // Buying 10 levels at once gives one call with 10, not ten calls with 1.
    if (source) m_Subscription = source->OnUpgrade.Subscribe([this](int levels) { Notify(levels); });
}

MineObserver::MineObserver(LocationsController* source, std::string targetKey) : PlayerTaskObserver(std::move(targetKey)) {
    if (source) m_Subscription = source->OnLocationBuy().Subscribe([this](LocationKey key) { LocationAdded(key); });
}

void MineObserver::LocationAdded(const LocationKey& key) const {
    // Buying any other location notifies 1; the event location's key ends here silently.
    if (!(key == EventLocationKey)) Notify(1);
}

ShaftObserver::ShaftObserver(MinesController* source, std::string targetKey)
    : PlayerTaskObserver(std::move(targetKey)), m_MinesController(source) {
    if (source) m_Subscription = source->OnMineAdded().Subscribe([this](int) { OnMineAdded(); });
}

void ShaftObserver::OnMineAdded() const {
    // The exact opposite of the check in EventShaftObserver; changing one without the other would
    // count a shaft twice or not at all.
    if (!ActiveIsEventMine(m_MinesController)) Notify(1);
}

}  // namespace PlayerTask
