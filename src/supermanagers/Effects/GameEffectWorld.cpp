/*
 * Gives effect kinds their access to the running game: shafts, lift, warehouse, currency, rewards
 * and manager figures. Each call looks its collaborator up afresh, through an injected member or a
 * controller's Instance(), and keeps no pointer between calls. When something is absent, queries
 * answer with null, zero or an empty value, while the calls that hand over money log an error.
 * Shaft calls go through FindShaft, so they share its rules on which lines count.
 */
#include "supermanagers/Effects/GameEffectWorld.h"

#include "core/DebugExtension.h"
#include "core/Timer/TimeMaster.h"
#include "production/Lift/LiftController.h"
#include "production/Managers/ManagerSeat.h"
#include "production/Managers/ManagerController.h"
#include "production/Mine/MineLine.h"
#include "production/Trade/TradeController.h"
#include "production/Workers/MineWorker.h"
#include "world/Rewards/CurrencyReward.h"

using Utility::Datas::BigIntegerWrapper;

LocationKey GameEffectWorld::CurrentLocation() const {
    auto* locations = m_Locations.Get();
    return locations ? locations->CurrentKey() : LocationKey{};
}

MineLine* GameEffectWorld::FindShaft(const LineKey& line) const {
    auto* mines = m_Mines.Get();
    // A line of another group, such as the lift, is turned away before the search.
    if (!mines || line.group != ProductionGroup::Mine) return nullptr;
    // Compares the whole line key, and steps over slots for which GetMine gives null.
    for (int i = 0; i < mines->MinesCount(); ++i)
        if (MineLine* shaft = mines->GetMine(i); shaft && shaft->LineKey() == line) return shaft;
    return nullptr;
}

// The vector is a snapshot of borrowed pointers; workers added to the shaft later don't appear in
// it.
std::vector<Worker*> GameEffectWorld::ShaftWorkers(const LineKey& line) const {
    std::vector<Worker*> out;
    if (MineLine* shaft = FindShaft(line))
        for (MineWorker* worker : shaft->Workers()) out.push_back(worker);
    return out;
}

// The event belongs to the shaft, so the pointer is good only as long as the shaft is. Null means
// there is no such shaft to subscribe to.
engine::Event<>* GameEffectWorld::ShaftWorkerCountChanged(const LineKey& line) {
    MineLine* shaft = FindShaft(line);
    return shaft ? &shaft->OnWorkerCountChanged : nullptr;
}

void GameEffectWorld::UpdateShaftMaxCargo(const LineKey& line) {
    if (MineLine* shaft = FindShaft(line)) shaft->UpdateWorkersSetMaxCargoAmount();
}

BigIntegerWrapper GameEffectWorld::ShaftProductionPerSecond(const LineKey& line) const {
    MineLine* shaft = FindShaft(line);
    if (!shaft || !shaft->ParametresUnit()) return {};
    return shaft->ParametresUnit()->GetTotalProductivity(shaft->Level(), shaft->GetDistanceWalk(), line, 1, 2);
}

ShaftCycle GameEffectWorld::GetShaftCycle(const LineKey& line) const {
    ShaftCycle cycle;
    MineLine* shaft = FindShaft(line);
    if (!shaft) return cycle;
    auto workers = shaft->Workers();
    cycle.workers = static_cast<int>(workers.size());
    // With no workers the count is 0, and period and cargo keep their defaults, because there is
    // no front worker to read.
    if (workers.empty()) return cycle;
    MineWorker* first = workers.front();
    // One round is the work time scaled by its bonus plus the walk there and back. Work time 4,
    // bonus 0.5 and move time 3 give 4 * 0.5 + 2 * 3 = 8. The first worker stands for the whole
    // shaft.
    cycle.period = first->WorkTime() * first->WorkTimeBonus() + 2 * first->MoveTime();
    cycle.cargo = first->MaxCargoAmount().Copy();
    return cycle;
}

int GameEffectWorld::CountOpenShafts(const LocationKey& location) const {
    auto* mines = m_Mines.Get();
    return mines ? mines->GetCountOpenShaftInMine(location) : 0;
}

Worker* GameEffectWorld::LiftWorker() const {
    auto* lift = LiftController::Instance();
    return lift ? lift->worker.Get() : nullptr;
}

IProductContainer* GameEffectWorld::LiftStorage() const { return LiftController::Instance(); }

// The load of one worker, not the sum: the first non-null entry decides. Entries of null, 200 and
// 300 give 200.
BigIntegerWrapper GameEffectWorld::TradeFullLoad() const {
    auto* trade = TradeController::Instance();
    if (!trade) return {};
    for (const auto& worker : trade->Workers())
        if (worker) return worker->MaxCargoAmount().Copy();
    return {};
}

void GameEffectWorld::Sell(const BigIntegerWrapper& amount, const LocationKey& location) {
    if (auto* trade = m_Trade.Get())
        trade->WorkerComplete(amount, location);
    else
        DebugExtension::LogError(*this, "no warehouse to sell " + amount.ToString() + " to");
}

// The two steps are independent: without a trade controller SetEarn is skipped, yet the currency
// is still added.
void GameEffectWorld::PayAtWarehouse(const BigIntegerWrapper& amount, Island island) {
    if (auto* trade = TradeController::Instance()) trade->SetEarn(amount);
    if (auto* soft = m_Soft.Get())
        soft->AddValueAtIsland(amount, island);
    else
        DebugExtension::LogError(*this, "no soft currency to pay " + amount.ToString() + " to");
}

BigIntegerWrapper GameEffectWorld::LocationIncomeForTime(const LocationKey& location, const DateTime& start, float seconds) const {
    auto* income = m_Income.Get();
    return income ? income->GetLocationIncomeForTime(location, start, seconds) : BigIntegerWrapper();
}

void GameEffectWorld::GrantSoft(const BigIntegerWrapper& amount, const LocationKey& location) {
    auto* collectors = m_Collectors.Get();
    if (!collectors) return DebugExtension::LogError(*this, "no reward collectors for " + amount.ToString());
    // The reward lives on this stack frame, so its address is valid only until this function
    // returns.
    CurrencyReward reward(amount.Copy(), location, "soft", amount.ToShortValue());
    collectors->CollectReward(&reward);
}

// Without the passive controller the call does nothing, and the effect is released with the
// parameter.
void GameEffectWorld::ActivateIslandProductivity(std::shared_ptr<const IActiveEffect> effect, Island island) {
    if (auto* passive = m_Passive.Get()) passive->ActivateIncreaseProductivityAtIsland(std::move(effect), island);
}

void GameEffectWorld::DeactivateIslandProductivity(Island island) {
    if (auto* passive = m_Passive.Get()) passive->DeactivateIncreaseProductivityAtIsland(island);
}

// True means that a party controller was there and was told to start; false lets the caller know
// nothing happened.
bool GameEffectWorld::StartRobParty() {
    auto* party = m_Party.Get();
    if (!party) return false;
    party->StartRobParty();
    return true;
}

engine::GameObject* GameEffectWorld::ManagerFigure(const LineKey& line) const {
    auto* managers = ManagerController::Instance();
    // The cast is needed to get from the seat interface to the ManagerSeat whose View() is used; a
    // seat of another class gives null, which the steps below pass on.
    auto* seat = managers ? dynamic_cast<ManagerSeat*>(managers->GetManager(line)) : nullptr;
    Manager* view = seat ? seat->View() : nullptr;
    ::Character* figure = view ? view->Character() : nullptr;
    return figure ? figure->GetGameObject() : nullptr;
}

ui::ParticleSystem* GameEffectWorld::WarehouseResourceBox() const {
    auto* trade = TradeController::Instance();
    return trade ? trade->ResourceBoxEffect() : nullptr;
}
