/*
 * Keeps the saved shaft records of the locations and binds those of the active one to the shaft
 * objects of the scene. Load repairs the save, LocationChanged selects the record and fetches the
 * configs, and AfterLocationChanged binds the shafts and places the buy block; they depend on each
 * other in that order. A purchase goes from the block through Buy, which charges the wallet, to
 * AddMine, which appends a record and binds it. The number of owned shafts is the length of the
 * saved list, read through GetMinesCount, which may first drop a shaft below a closed barrier.
 */
#include "production/Mines/MinesController.h"

#include <algorithm>
#include <fmt/format.h>

#include "core/CustomEventTrigger.h"
#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "platform/services/IAnalyticEvents.h"
#include "production/BalanceSettings/LocationsBalanceHolder.h"
#include "production/Locations.h"
#include "production/Mine/MineViewConfig.h"
#include "production/ProductionMaster.h"
#include "production/WorkerDataCalculator.h"

using MasterFSM::Operation;
using MasterFSM::OperationStatus;
using Utility::Datas::BigIntegerWrapper;

namespace {
// Null when there is no group or its view config is of another type; WalkDistance then falls back
// to 2.
const MineViewConfig* ShaftView(const ProdLineConfigsGroup* group) {
    return group ? dynamic_cast<const MineViewConfig*>(group->ViewConfig().get()) : nullptr;
}

// The walk a miner of `level` makes: the view's walk time at the table's walking speed. 2
// without a row for the level, as for a shaft without miners.
double WalkDistance(const ProductionLineConfig& table, int level, const MineViewConfig* view) {
    // The first row above the level wins, so rows have to be listed by rising Level. With rows 10
    // and 50, level 9 takes the first, level 10 the second, and level 50 none, which gives 2.
    if (view)
        for (const auto& row : view->timeMoovingMiners)
            if (row.Level > static_cast<float>(level)) return table.GetParamValueAtLevel(ProdParamType::MoveTime, level) * row.Time;
    return 2.0;
}

std::shared_ptr<const ProductionLineConfig> FindShaftTable(const LocationConfig* config, int id) {
    const LocationConfig::LineConfigs* lines = config ? config->ProductionLineConfigs() : nullptr;
    if (!lines) return nullptr;
    for (const auto& line : *lines)
        if (line && line->Key() == LineKey::Mine(id)) return line;
    return nullptr;
}

}  // namespace

int MinesController::PrestigeLevel() const { return m_Prestige ? m_Prestige->GetPrestigeLevel() : 0; }

// ---------------------------------------------------------------- start-up and persistence

OperationStatus MinesController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

OperationStatus MinesController::Initing() {
    Init();
    return MasterFSM::kDone;
}

void MinesController::Preload() {
    SetInstance(this);
    // The shafts' view configs are read as their own type from the location's view bundle.
    // Registered at every preload: an engine reset forgets the registration with the scene.
    LocationConfig::SetViewGetter(ProductionGroup::Mine, [](const std::string& path, ILocationsViewCollector& collector) {
        return std::static_pointer_cast<const SimpleLineViewConfig>(collector.GetLocationViewAsset<MineViewConfig>(path));
    });
    // This part runs at every preload, like the view getter above; the shafts' own Preload below
    // runs once.
    if (BuyMineBlock* block = buy_block.Get()) {
        m_SoftBuy = block->OnSoftBuy.Subscribe([this] { ListenSoftBuy(); });
        m_HardBuy = block->OnHardBuy.Subscribe([this] { ListenHardBuy(); });
    }
    if (m_Preloaded) return;
    m_Preloaded = true;
    for (MineLine* mine : AllMines()) mine->Preload();
}

void MinesController::Init() {
    // A controller that has been given no save starts with an empty record, as the steps below
    // need m_GlobalData.
    if (!m_GlobalData) Load(nullptr);
    // The balance factors start once a location has enough shafts; the holder has preloaded by now.
    if (auto* holder = CoreGameplay::BalanceSettings::LocationsBalanceHolder::Instance()) holder->SetMinesController(this);
    // Dropped first, so a repeated Init does not handle each event twice.
    m_Subscriptions.clear();
    if (IManagerController* managers = m_Managers.Get()) {
        m_Subscriptions.push_back(managers->OnEffectActivated().Subscribe(
            [this](LineKey key, const ProductionEffect* effect) { ListenManagerActivated(key, effect); }));
        m_Subscriptions.push_back(managers->OnEffectEnded().Subscribe(
            [this](LineKey key, const ProductionEffect* effect, const std::string&) { ListenMenegerEnded(key, effect); }));
        m_Subscriptions.push_back(managers->OnManagerPlaced().Subscribe([this](LineKey key, bool placed) { ListenManagerPlaced(key, placed); }));
    }
    if (IBlockersState* blockers = m_Blockers.Get())
        m_Subscriptions.push_back(blockers->OnBlockRemoved().Subscribe([this] { ValidateBuyBlock(); }));
    if (ProductionMaster* master = ProductionMaster::Instance())
        m_Subscriptions.push_back(master->OnIncomePerSecChanged.Subscribe([this] { ValidateBuyBlock(); }));
    if (IShopDoublers* shop = m_Shop.Get())
        m_Subscriptions.push_back(shop->OnX2ActiveBoostBuy().Subscribe([this] { ValidateBuyBlock(); }));
    if (ISoftCurrencyController* soft = m_SoftWallet.Get())
        m_Subscriptions.push_back(soft->AfterChangeValueEvent().Subscribe([this](const auto&, Island) { RecalculateMaxLevelsToUpgrade(); }));
    if (ICardsCollection* cards = m_Cards.Get()) {
        m_Subscriptions.push_back(cards->OnCardSelected().Subscribe([this](CharacterKey key) { ListenCardSelected(key); }));
        m_Subscriptions.push_back(cards->OnCardLevelUp().Subscribe([this](CharacterKey key) { ListenCardSelected(key); }));
    }
    m_ShaftSubscriptions.clear();
    for (MineLine* mine : AllMines()) {
        m_ShaftSubscriptions.push_back(mine->OnUpgradeMine.Subscribe([this](int shaft, int level) { MineUpgraded(shaft, level); }));
        m_ShaftSubscriptions.push_back(mine->OnUpgrade.Subscribe([this](int levels) { OnUpgrade.Invoke(levels); }));
    }
    if (BuyMineBlock* block = buy_block.Get()) block->Init();
    const LocationKey current = Locations::Current();
    // In this order: the second call binds shafts with the record and the configs that the first
    // has set.
    LocationChanged(current);
    AfterLocationChanged(current);
}

std::unique_ptr<Data> MinesController::GetSave() {
    if (!m_GlobalData) Load(nullptr);
    return m_GlobalData->Clone();
}

void MinesController::Load(std::unique_ptr<Data> data) {
    // Null `data` is a normal first start and is not logged; a record of another type is logged
    // and freed on return. Both lead to defaults.
    auto* record = dynamic_cast<GlobalData<MinesData>*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    if (record) {
        // Ownership moves from the base pointer to the typed one; without release() both would
        // delete the record.
        data.release();
        m_GlobalData.reset(record);
    } else {
        m_GlobalData = std::make_unique<GlobalData<MinesData>>();
        m_GlobalData->AddLocation(MinesData());
    }
    // A damaged file must not bind a shaft to the wrong slot or to a slot the scene lacks.
    for (MinesData& mines : m_GlobalData->Datas()) {
        // The position in the list serves as the shaft's id. Entries with ids 0, null and 2 become
        // two entries: the second is renumbered from 2 to 1, and the log tells 2 kept of 3.
        auto& lines = mines.lines_data;
        const std::size_t before = lines.size();
        lines.erase(std::remove(lines.begin(), lines.end(), nullptr), lines.end());
        if (lines.size() > static_cast<std::size_t>(m_MaxMinesCount)) lines.resize(m_MaxMinesCount);
        bool renumbered = false;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i]->id != static_cast<int>(i)) {
                lines[i]->id = static_cast<int>(i);
                renumbered = true;
            }
        if (lines.size() != before || renumbered)
            DebugExtension::LogError(*this, fmt::format("the shafts of {0} were damaged: {1} entries kept of {2}, numbered from 0",
                                                        mines.location.ToString(), lines.size(), before));
        mines.SwitchToBigInteger();
    }
    // The loaded list has not been checked against the barriers yet; the next GetMinesCount does
    // it.
    m_LocationKeyValidateMinesCount.reset();
}

std::shared_ptr<LocationConfig> MinesController::GetLocationConfig(const LocationKey& key) const {
    if (m_LocationConfigs) return m_LocationConfigs(key);
    if (LocationsConfigController* configs = m_LocationsConfigs.Get()) return configs->GetLocation(key);
    return nullptr;
}

void MinesController::LocationChanged(const LocationKey& key) {
    if (!m_GlobalData) Load(nullptr);
    // A location visited for the first time gets an empty record, so there is active data for the
    // steps that follow.
    if (!m_GlobalData->HasLocation(key)) m_GlobalData->AddLocation(MinesData(key));
    m_GlobalData->SetActiveLocation(key);
    for (MineLine* mine : AllMines()) mine->Hide();
    // Emptied before the early return below, so a location without config does not go on with the
    // configs of the previous one. The list has a slot for each possible shaft, and a slot may
    // stay null.
    m_Configs.assign(m_MaxMinesCount, nullptr);
    m_LiftViewConfig = nullptr;
    std::shared_ptr<LocationConfig> config = GetLocationConfig(key);
    if (!config) {
        DebugExtension::LogError(*this, "no location config for " + key.ToString() + ", its shafts cannot be built");
        return;
    }
    ILocationsViewCollector* collector = m_ViewCollector.Get();
    // Fetched for shafts not bought yet, too: the price of the next one comes from its config.
    for (int id = 0; id < m_MaxMinesCount; ++id) m_Configs[static_cast<std::size_t>(id)] = config->GetConfigsGroup(LineKey::Mine(id), collector);
    if (auto lift = config->GetConfigsGroup(LineKey::Lift(), collector)) m_LiftViewConfig = lift->ViewConfig();
}

// Connects saved record `id` with scene shaft `id`. It does nothing when either is missing, so the
// record must be in the list before the call. LocationChanged must have filled m_Configs, since
// its slot is read directly.
void MinesController::BindShaft(int id) {
    MinesData* local = LocalData();
    MineLine* mine = Shaft(id);
    if (!local || !mine || id >= static_cast<int>(local->lines_data.size())) return;
    const auto& configs = m_Configs[static_cast<std::size_t>(id)];
    if (!configs) {
        DebugExtension::LogError(*this, "no line config for shaft " + std::to_string(id));
        return;
    }
    // The shaft gets the pointer from the saved list and not a copy, so its changes reach the next
    // GetSave.
    mine->SetMine(configs, local->lines_data[static_cast<std::size_t>(id)], m_LiftViewConfig, m_BalanceHolder.Get(), m_LocationsState.Get(),
                  m_Equipment.Get(), m_SuperManagers.Get(), m_Achievements.Get(), UnitNeighbours());
}

// Bound shafts and the temporary units of GetMineProductivity are given the same set, so both
// count with the same boosts.
ProductionParamsUnit::Neighbours MinesController::UnitNeighbours() const {
    return {m_PassiveBoosts.Get(), m_CardsController.Get(), m_Prestige.Get(), m_EffectHandlers.Get()};
}

void MinesController::AfterLocationChanged(const LocationKey&) {
    // The first count after a location change may remove a shaft, so it is taken before binding.
    const int count = GetMinesCount();
    for (int id = 0; id < count; ++id) BindShaft(id);
    ValidateBuyBlock();
    RecalculateMaxLevelsToUpgrade();
}

void MinesController::OnDestroy() {
    m_Subscriptions.clear();
    m_ShaftSubscriptions.clear();
    m_OnUpgraded.Clear();
    m_OnMineAdded.Clear();
    OnUpgrade.Clear();
    OnSwapsCard.Clear();
}

// ---------------------------------------------------------------- shafts

MinesData* MinesController::LocalData() const { return m_GlobalData ? m_GlobalData->ActiveData() : nullptr; }

// Empty slots are left out, so a position in the result is not a shaft id; Shaft(id) is the lookup
// by id.
std::vector<MineLine*> MinesController::AllMines() const {
    std::vector<MineLine*> out;
    for (const auto& mine : all_mines)
        if (MineLine* m = mine.Get()) out.push_back(m);
    return out;
}

MineLine* MinesController::Shaft(int id) const {
    if (id < 0 || id >= static_cast<int>(all_mines.size())) return nullptr;
    return all_mines[static_cast<std::size_t>(id)].Get();
}

// Checks against the largest possible number of shafts, not the owned ones or those in the scene,
// so callers still test what Shaft returns.
bool MinesController::ValidLine(int lineId) const {
    if (lineId >= 0 && lineId < m_MaxMinesCount) return true;
    DebugExtension::LogError(*this, fmt::format("wrong line if {0}", lineId));
    return false;
}

// Although const, this can shorten the saved list, but only on the first call after a load or a
// change of location; m_LocationKeyValidateMinesCount marks the location as checked.
int MinesController::GetMinesCount() const {
    MinesData* local = LocalData();
    const LocationKey current = Locations::Current();
    if (!m_LocationKeyValidateMinesCount || *m_LocationKeyValidateMinesCount != current) {
        m_LocationKeyValidateMinesCount = current;
        // A shaft past a block of five may stand only under an opened barrier; a save from
        // before the barrier was closed again (prestige) keeps one such shaft at most.
        const int n = local ? static_cast<int>(local->lines_data.size()) : 0;
        const IBlockersState* blockers = m_Blockers.Get();
        // With 6 shafts and no open barrier, 6 % 5 is 1 and 0 < 1, so the sixth goes and 5 remain.
        // With 5 or 10 the remainder is 0 and nothing is removed; BlockActive holds back the next
        // purchase there.
        if (blockers && n % MINES_IN_BLOCK > 0 && blockers->BlockersOpen() < n / MINES_IN_BLOCK) {
            DebugExtension::Log(*this, fmt::format("shaft {0} stands below a closed barrier and is removed", n));
            local->lines_data.pop_back();
        }
    }
    return local ? static_cast<int>(local->lines_data.size()) : 0;
}

// With 3 shafts, index 7 gives the third and -1 the first. Null is returned when no shaft is owned
// or when the scene slot is empty.
MineLine* MinesController::ClampedShaft(int shaft) {
    const int count = GetMinesCount();
    if (count == 0) return nullptr;
    return Shaft(std::clamp(shaft, 0, count - 1));
}

MineLine* MinesController::GetMine(int shaft) { return ClampedShaft(shaft); }

engine::GameObject* MinesController::GetLiftAnchor(int shaft) {
    MineLine* mine = ClampedShaft(shaft);
    return mine ? mine->lift_anchor.Get() : nullptr;
}

engine::GameObject* MinesController::GetLiftBottomAnchor(int shaft) {
    MineLine* mine = ClampedShaft(shaft);
    return mine ? mine->lift_bottom_anchor.Get() : nullptr;
}

IProductContainer* MinesController::GetContainer(int shaft) { return ClampedShaft(shaft); }

// The count is read from the record as it stands, without the barrier check of GetMinesCount; an
// unknown location has 0.
int MinesController::GetCountOpenShaftInMine(const LocationKey& location) const {
    if (!m_GlobalData) {
        DebugExtension::LogError(*this, "GlobalData is null");
        return 0;
    }
    const MinesData* record = m_GlobalData->GetLocationData(location);
    return record ? static_cast<int>(record->lines_data.size()) : 0;
}

int MinesController::GetActiveMinesAtLocation(const LocationKey& location) const {
    if (!m_GlobalData) return 0;
    for (const MinesData& record : m_GlobalData->Datas())
        if (record.Key() == location) return static_cast<int>(record.lines_data.size());
    return 0;
}

void MinesController::KillAnimations() {
    for (MineLine* mine : AllMines())
        for (MineWorker* worker : mine->Workers()) worker->KillAnimation();
}

// True only when the full number of shafts stands at the top level; a missing config or scene slot
// counts as not reached. The configs are those of the active location.
bool MinesController::AllLvlMaxed() const {
    if (static_cast<int>(all_mines.size()) < m_MaxMinesCount) return false;
    for (int id = 0; id < m_MaxMinesCount; ++id) {
        const auto& configs = id < static_cast<int>(m_Configs.size()) ? m_Configs[static_cast<std::size_t>(id)] : nullptr;
        const MineLine* mine = Shaft(id);
        if (!configs || !mine) return false;
        if (mine->Level() != configs->MaxLevels()) return false;
    }
    return true;
}

// ---------------------------------------------------------------- IProductionController

Worker* MinesController::GetWorker(int lineId) {
    if (!ValidLine(lineId)) return nullptr;
    MineLine* mine = Shaft(lineId);
    std::vector<MineWorker*> workers = mine ? mine->Workers() : std::vector<MineWorker*>{};
    if (workers.empty()) {
        DebugExtension::LogError(*this, "empty workers list");
        return nullptr;
    }
    return workers.front();
}

LineUpgradeButton* MinesController::GetUpgradeButton(int lineId) {
    MineLine* mine = ValidLine(lineId) ? Shaft(lineId) : nullptr;
    return mine ? mine->upgrade_button.Get() : nullptr;
}

Utility::UIElements::CustomEventTrigger* MinesController::GetProductionTrigger(int lineId) {
    MineLine* mine = ValidLine(lineId) ? Shaft(lineId) : nullptr;
    return mine ? mine->worker_click_catcher.Get() : nullptr;
}

int MinesController::GetLevelAtLine(int lineId) {
    // -1 marks an impossible line, 0 a valid one whose scene slot is empty.
    if (!ValidLine(lineId)) return -1;
    MineLine* mine = Shaft(lineId);
    return mine ? mine->Level() : 0;
}

int MinesController::GetMaxLevel(int lineId) {
    if (!ValidLine(lineId) || lineId >= static_cast<int>(m_Configs.size()) || !m_Configs[static_cast<std::size_t>(lineId)]) return -1;
    return m_Configs[static_cast<std::size_t>(lineId)]->MaxLevels();
}

BigIntegerWrapper MinesController::GetValueAtLine(int lineId) {
    MineLine* mine = ValidLine(lineId) ? Shaft(lineId) : nullptr;
    if (!mine || !mine->LineData()) return BigIntegerWrapper();
    return mine->LineData()->ContainerAmount().Copy();
}

std::vector<EffectAtLine> MinesController::GetAllEffects() {
    std::vector<EffectAtLine> effects;
    for (MineLine* mine : AllMines())
        if (auto effect = mine->GetEffectAtLine()) effects.push_back(std::move(*effect));
    return effects;
}

// ---------------------------------------------------------------- productivity

BigIntegerWrapper MinesController::GetMineProductivity(const LocationKey& location, const MinesData& record, int id, double scale,
                                                       const WorkerDataCalculator& research, ProductionParamsUnit::Reading& reading) const {
    const IManagerController* managers = m_Managers.Get();
    const LineKey line = LineKey::Mine(id);
    // A shaft without a placed manager counts as 0 in the income.
    if (!managers || !managers->HasPlacedManager(location, line)) return BigIntegerWrapper();
    // `id` must lie within the record's list, as it does in the loop of SumOfShafts.
    const int level = record.lines_data[static_cast<std::size_t>(id)]->level;
    const ProdLineConfigsGroup* active = id < static_cast<int>(m_Configs.size()) ? m_Configs[static_cast<std::size_t>(id)].get() : nullptr;
    std::shared_ptr<const ProductionLineConfig> table;
    double distance = 2.0;
    if (location == Locations::Current()) {
        // The active location has bound shafts, so the walk comes from the shaft itself; 2 stays
        // when the slot is empty.
        if (active) table = active->ParamsConfig();
        if (const MineLine* mine = Shaft(id)) distance = mine->GetDistanceWalk();
    } else {
        // Another location is counted with its own level table, not the active one's; its view
        // bundle may not be held, so the walk takes the active location's view timings.
        table = FindShaftTable(GetLocationConfig(location).get(), id);
        if (table) distance = WalkDistance(*table, level, ShaftView(active));
    }
    if (!table) {
        DebugExtension::LogError(*this, "no level table for shaft " + std::to_string(id) + " at " + location.ToString());
        return BigIntegerWrapper();
    }
    // Built for this one count, since shafts of other locations have no scene object with a unit
    // of its own.
    const ProductionParamsUnit unit(table, &research, ProductionGroup::Mine, m_BalanceHolder.Get(), m_Equipment.Get(), m_SuperManagers.Get(),
                                    m_Achievements.Get(), UnitNeighbours());
    return unit.GetTotalProductivity(level, distance, line, m_DefaultCountWorks, m_DefaultCountMoves, location, scale, reading);
}

BigIntegerWrapper MinesController::GetProductivity(const LocationKey& location) { return SumOfShafts(location, 1); }

// The factor 10 is passed down into the calculation of each shaft instead of being applied to the
// finished sum.
BigIntegerWrapper MinesController::GetProductivityTenths(const LocationKey& location) { return SumOfShafts(location, 10); }

BigIntegerWrapper MinesController::SumOfShafts(const LocationKey& location, double scale) const {
    const MinesData* record = m_GlobalData ? m_GlobalData->GetLocationData(location) : nullptr;
    BigIntegerWrapper sum;
    if (!record) return sum;
    // Every shaft reads the same research, card, prestige and achievements: each is asked once
    // for the sum (the income's count runs every second).
    const WorkerDataCalculator research = WorkerDataCalculator::RegisteredNow();
    // Shared by the shafts of this sum and dropped with it, so the next count starts with a new
    // one.
    ProductionParamsUnit::Reading reading;
    for (int id = 0; id < static_cast<int>(record->lines_data.size()); ++id)
        sum += GetMineProductivity(location, *record, id, scale, research, reading);
    return sum;
}

// Asks the bound shaft's own unit and so works for the active location alone; SumOfShafts goes
// through units built from the records instead.
BigIntegerWrapper MinesController::GetCurrentMineProductivity(int id) {
    if (AllMines().empty()) {
        DebugExtension::LogError(*this, "all_mines is null or empty");
        return BigIntegerWrapper();
    }
    const IManagerController* managers = m_Managers.Get();
    if (!managers || !managers->HasPlacedManager(LineKey::Mine(id))) return BigIntegerWrapper();
    MineLine* mine = Shaft(id);
    if (!mine || !mine->ParametresUnit()) {
        DebugExtension::LogError(*this, "allMines.ParametresUnit is null");
        return BigIntegerWrapper();
    }
    return mine->ParametresUnit()->GetTotalProductivity(mine->Level(), mine->GetDistanceWalk(), LineKey::Mine(id), m_DefaultCountWorks,
                                                        m_DefaultCountMoves);
}

// ---------------------------------------------------------------- prestige

void MinesController::ResetPrestige(const LocationKey& key) {
    MinesData* record = m_GlobalData ? m_GlobalData->GetLocationData(key) : nullptr;
    if (!record) return;
    record->ResetDataForPrestige();
    // For another location the saved record is all there is to reset here; its shafts are not
    // bound to the scene.
    if (key != Locations::Current()) return;
    // The shaft objects still hold the old records: their miners stop and they leave the scene,
    // but for the first slot, where the block offers shaft 1 again.
    KillAnimations();
    for (MineLine* mine : AllMines()) mine->Hide();
    if (MineLine* first = Shaft(0)) first->Show();
    ValidateBuyBlock();
}

// ---------------------------------------------------------------- buying shafts

bool MinesController::BlockActive() const {
    const IBlockersState* blockers = m_Blockers.Get();
    if (!blockers) return false;
    const int n = GetMinesCount();
    // With 5 shafts, 5 / 5 = 1 barrier must be open, with 10 shafts 2; otherwise the next purchase
    // is blocked. At 3 or 7 shafts no barrier is due, nor at 0 or at the full number.
    return n > 0 && n % MINES_IN_BLOCK == 0 && n < m_MaxMinesCount && blockers->BlockersOpen() != n / MINES_IN_BLOCK;
}

BigIntegerWrapper MinesController::GetSoftPrice() const {
    const int n = GetMinesCount();
    const ProdLineConfigsGroup* configs = n < static_cast<int>(m_Configs.size()) ? m_Configs[static_cast<std::size_t>(n)].get() : nullptr;
    if (!configs || !configs->ParamsConfig() || configs->ParamsConfig()->infos.empty()) return BigIntegerWrapper();
    const BigIntegerWrapper cost(configs->ParamsConfig()->infos.front().cost);
    const IPassiveBoostController* passive = m_PassiveBoosts.Get();
    const double boost = passive ? passive->GetBoostAtLocation(PassiveBoostType::ReducedCoastShaft, Locations::Current()) : 0.0;
    // A boost of 0.25 turns 1000 into 750; from a boost of 1 on the price stays at 0 instead of
    // going negative.
    return cost * std::max(0.0, 1.0 - boost);
}

BigIntegerWrapper MinesController::GetHardPrice() const {
    auto* prices = m_HardPrices.Get();
    if (!prices) return BigIntegerWrapper(CoreGameplay::ShaftHardPrice::ShaftHardPriceController::m_PriceWithoutConfig);
    return prices->GetCost(GetMinesCount());
}

void MinesController::ValidateBuyBlock() {
    BuyMineBlock* block = buy_block.Get();
    const int n = GetMinesCount();
    const bool notLast = n < static_cast<int>(m_Configs.size());
    const bool barrier = BlockActive();
    auto giveConfigs = [&] {
        if (!notLast) return;
        if (MineLine* next = Shaft(n)) next->SetProdLineConfigsGroup(m_Configs[static_cast<std::size_t>(n)]);
    };
    if (notLast && !barrier) {
        if (block) block->ShowButtons();
        giveConfigs();
    } else if (Locations::Current().island == Island::EventLocation && n == 0) {
        // With no shaft in the event location the block is shown even when the normal conditions
        // fail; otherwise no first shaft could be bought there.
        DebugExtension::LogError(*this, fmt::format("Fix show button notLast = {0} m_BlockController.BlockActive = {1}", notLast, barrier));
        if (block) block->ShowButtons();
        giveConfigs();
    } else {
        if (block) block->HideButtons();
        return;
    }
    if (!block) return;
    // The block moves to the place of the shaft it sells; after a purchase this takes it to the
    // following slot.
    if (MineLine* slot = Shaft(n)) block->GetGameObject()->SetPosition(slot->GetGameObject()->GetPosition());
    // Also compares the new prices with the wallets and starts or ends the hint for a free shaft.
    block->SetPrice(GetSoftPrice(), GetHardPrice());
}

// The limit, the config and the barrier are tested before the wallet is charged; nothing below
// gives money back.
void MinesController::Buy(bool hard) {
    const int n = GetMinesCount();
    if (n >= m_MaxMinesCount || n >= static_cast<int>(m_Configs.size()) || !m_Configs[static_cast<std::size_t>(n)]) {
        DebugExtension::LogError(*this, "no shaft " + std::to_string(n + 1) + " to buy");
        return;
    }
    if (BlockActive()) {
        // A purchase that was under way when the barrier closed the location is not charged.
        DebugExtension::LogError(*this, "shaft " + std::to_string(n + 1) + " lies below a rock barrier, not bought");
        ValidateBuyBlock();
        return;
    }
    // The price the block shows, which it confirmed the wallet covers; it is checked again,
    // as the wallet may have changed during the block's animation.
    BuyMineBlock* block = buy_block.Get();
    // A copy and not a reference: AddMine leads to SetPrice, which overwrites the block's prices,
    // while the analytics must report what was paid.
    BigIntegerWrapper price = hard ? (block ? block->HardPrice() : GetHardPrice()) : (block ? block->SoftPrice() : GetSoftPrice());
    if (hard) {
        IHardCurrencyController* wallet = m_HardWallet.Get();
        if (!wallet || !wallet->CanBuy(price)) {
            if (wallet) wallet->Buy(price, m_AnalyticType, "nothing");
            // The block hid its buttons for the animation; this brings them back after the failed
            // purchase.
            ValidateBuyBlock();
            return;
        }
        wallet->Buy(price, m_AnalyticType, "nothing");
    } else {
        ISoftCurrencyController* wallet = m_SoftWallet.Get();
        if (!wallet || !wallet->CanBuy(price)) {
            if (wallet) wallet->Buy(price);
            ValidateBuyBlock();
            return;
        }
        wallet->Buy(price);
    }
    // Added first, so the count the analytics read already includes the new shaft.
    AddMine();
    SendShaftAnalytics(hard, price);
}

void MinesController::ListenSoftBuy() { Buy(false); }

void MinesController::ListenHardBuy() { Buy(true); }

// Adds the next shaft without a charge, which is up to the caller.
void MinesController::AddMine() {
    MinesData* local = LocalData();
    const int id = GetMinesCount();
    if (!local || id >= m_MaxMinesCount || id >= static_cast<int>(all_mines.size())) {
        DebugExtension::LogError(*this, "a location has at most " + std::to_string(m_MaxMinesCount) + " shafts");
        return;
    }
    auto data = std::make_shared<ProductionLineData>();
    data->id = id;
    // Must come before BindShaft, which ignores an id beyond the list.
    local->lines_data.push_back(data);
    BindShaft(id);
    // Raised after the binding, so listeners can already reach the shaft through GetMine.
    m_OnMineAdded.Invoke(id);
    ValidateBuyBlock();
    // Reported from 1: the first shaft has id 0 and level 0 and is sent as shaft 1, level 1.
    SendMineUp(id + 1, 1);
}

// Adds four shafts free of charge; at the limit AddMine logs and adds nothing.
void MinesController::AddMineX5() {
    for (int i = 0; i < 4; ++i) AddMine();
}

void MinesController::UpdateAllShaft() {
    const int count = GetMinesCount();
    for (int id = 0; id < count; ++id)
        if (MineLine* mine = Shaft(id)) mine->BuyUpgradeCheart(10);
}

void MinesController::RecalculateMaxLevelsToUpgrade() {
    for (MineLine* mine : AllMines()) mine->RecalculateMaxLevelsToUpgrade();
}

// ---------------------------------------------------------------- events of the shafts and the others

void MinesController::MineUpgraded(int shaftIndex, int level) {
    m_OnUpgraded.Invoke(shaftIndex, level);
    // Shaft 0 reaching level 4 is sent as shaft 1, level 5.
    SendMineUp(shaftIndex + 1, level + 1);
}

void MinesController::ListenManagerActivated(const LineKey& key, const ProductionEffect* effect) {
    if (key.group != ProductionGroup::Mine) return;
    if (MineLine* mine = Shaft(key.id)) mine->SetManagerEffect(effect, key);
}

void MinesController::ListenMenegerEnded(const LineKey& key, const ProductionEffect* effect) {
    if (key.group != ProductionGroup::Mine) return;
    if (MineLine* mine = Shaft(key.id)) mine->RemoveManagerEffect(effect, key);
}

void MinesController::ListenManagerPlaced(const LineKey& key, bool placed) {
    // Placing a manager sets the idle miners to work; taking one away is ignored here.
    if (key.group != ProductionGroup::Mine || !placed) return;
    if (MineLine* mine = Shaft(key.id)) mine->ActivateIdleWorkers();
}

void MinesController::ListenCardSelected(const CharacterKey& key) {
    if (key.group != ProductionGroup::Mine) return;
    const int count = GetMinesCount();
    for (int id = 0; id < count; ++id)
        if (MineLine* mine = Shaft(id)) mine->SwapCard(key);
    // Raised once after the loop, so listeners run when the owned shafts have all been given the
    // card.
    OnSwapsCard.Invoke();
}

// ---------------------------------------------------------------- analytics

void MinesController::SendMineUp(int shaftId, int level) const {
    auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>();
    if (!analytics) return;
    const LocationKey current = Locations::Current();
    nlohmann::json parameters = nlohmann::json::object();
    // Mine_Id carries the location and Mine_type the island; the shaft has its own Shaft_id, which
    // the callers count from 1.
    parameters["Mine_Id"] = static_cast<int>(current.location);
    parameters["Mine_type"] = static_cast<int>(current.island);
    parameters["Type"] = m_AnalyticType;
    parameters["Shaft_id"] = shaftId;
    parameters["Level"] = level;
    parameters["Prestige"] = PrestigeLevel();
    analytics->LogEvent("Mine_up", parameters, services::AnalyticType::ProductAnalytics);
}

void MinesController::SendShaftAnalytics(bool hard, const BigIntegerWrapper& price) const {
    const LocationKey current = Locations::Current();
    // The event location sends no shaft events here, while SendMineUp does report it.
    if (current.island == Island::EventLocation) return;
    auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>();
    if (!analytics) return;
    // AddMine has run, so the count is the number of the new shaft: the third one is sent as
    // Shaft3.
    const int count = GetCountOpenShaftInMine(current);
    DebugExtension::Log(*this, fmt::format("Shaft {0}", count));
    nlohmann::json shaft = nlohmann::json::object();
    shaft["MineID"] = static_cast<int>(current.location);
    shaft["PrestigeNumber"] = PrestigeLevel();
    shaft["Level"] = 1;
    shaft["UnlockPerCash"] = hard;
    shaft["UpgradeMultiply"] = 1;
    analytics->LogEvent(fmt::format("Shaft{0}", count), shaft, services::AnalyticType::ProductAnalytics);

    DebugExtension::Log(*this, "shaft_open");
    nlohmann::json open = nlohmann::json::object();
    // Island 1 with location 2 becomes 1.2.
    open["mine_id"] = fmt::format("{0}.{1}", static_cast<int>(current.island), static_cast<int>(current.location));
    open["shaft_n"] = count;
    open["currency"] = hard ? "hard" : "soft";
    // Sent as text, since a big number may exceed the built-in number types.
    open["value"] = price.ToString();
    open["prestige_n"] = PrestigeLevel();
    analytics->LogEvent("shaft_open", open, services::AnalyticType::ProductAnalytics);
}
