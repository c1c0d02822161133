/*
 * Keeps the player's super managers in two layers: saved records, sorted by production group in
 * m_ManagersData, and objects in m_Managers that join a record with its config and passive boosts.
 * Both layers share the same record, so a change made through an object is a change to the save
 * data. Preload publishes the instance and builds the view configurator, Load takes over the saved
 * records and empties the object list, and Init then rebuilds that list from the tables, so Load
 * belongs before Init. Hiring, discarding and the other work on lines goes through
 * ManagerController.
 */
#include "supermanagers/SuperManagersController.h"

#include <algorithm>

#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "data/Common/ConfigsProviding/ConfigOf.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsConfig.h"
#include "production/Locations.h"
#include "production/ProductionMaster.h"
#include "production/Managers/GroupManagersViewSettings.h"
#include "production/Managers/ManagerController.h"
#include "production/Managers/ManagerData.h"
#include "production/Managers/ManagerViewSettings.h"
#include "production/Managers/ManagersWindowViewSettings.h"
#include "supermanagers/ISuperManagerEquipment.h"
#include "supermanagers/ISuperManagerFigureLooks.h"
#include "supermanagers/ISuperManagerFragments.h"
#include "supermanagers/Effects/EffectKinds.h"
#include "supermanagers/Effects/SuperManagerPigPrefab.h"
#include "supermanagers/SuperManagerConstant.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Rewards/RewardType.h"
// The tables' parsers register with the container wherever the controller is linked.
#include "supermanagers/PassiveBoostConfigParser.h"
#include "supermanagers/SuperManagerPricesParsers.h"
#include "supermanagers/SuperManagersConfigParser.h"

using Common::ConfigsProviding::ConfigOf;

// ---------------------------------------------------------------- start-up and saves

MasterFSM::OperationStatus SuperManagersController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

// Missing constants count as switched off. In that case the tables are not even looked up, and
// Init gets null for both.
MasterFSM::OperationStatus SuperManagersController::Initing() {
    auto constants = ConfigOf<ConstantsBalance::ConstantsConfig>(m_Configs.Get());
    const bool enabled = constants && constants->GetValue<bool>(SuperManagerConstant::EnableModuleKey, false);
    if (!enabled) {
        Init(false, nullptr, nullptr);
        return MasterFSM::kDone;
    }
    Init(true, ConfigOf<SuperManagersConfig>(m_Configs.Get()), ConfigOf<PassiveBoostsConfig>(m_Configs.Get()));
    return MasterFSM::kDone;
}

void SuperManagersController::Init(bool enabled, std::shared_ptr<const SuperManagersConfig> config,
                                   std::shared_ptr<const PassiveBoostsConfig> passiveBoosts) {
    // The module needs both tables or stays off. Being switched off by the constants is a normal
    // state and is not logged as an error.
    if (!enabled || !config || !passiveBoosts) {
        if (enabled) DebugExtension::LogError(*this, std::string("the table ") + (config ? "PassiveBoosts" : "SuperManagers") + " is missing");
        SetEnableModule(false);
        return;
    }
    m_ManagersConfig = std::move(config);
    m_PassiveBoostConfig = std::move(passiveBoosts);
    // Both tables must be stored before this call: building an object looks up its config and
    // copies its boost rows, and without the boost table it would be built with no boosts.
    UpdateSuperManagers();
    SetEnableModule(true);
    // The effect engine reads the managers' tables, so it starts once they are in.
    if (m_Effects) m_Effects->Init(Managers(), this, m_Configs.Get());
    // The equipment the managers wear starts with them.
    if (m_Equipment) m_Equipment->Init(*this, Managers());
}

void SuperManagersController::SetEnableModule(bool isEnable) {
    m_IsEnableModule = isEnable;
    DebugExtension::Log(*this, "system is " + (isEnable ? SuperManagerConstant::On : SuperManagerConstant::Off));
}

// Takes ownership of the record. No record at all quietly starts an empty collection; a record of
// another type is logged, freed and replaced by an empty one.
void SuperManagersController::Load(std::unique_ptr<Data> data) {
    if (auto* record = dynamic_cast<SuperManagersData*>(data.get())) {
        // Ownership is given up here and taken by the reset below; without the release both
        // pointers would delete the same object.
        data.release();
        m_ManagersData.reset(record);
    } else {
        if (data) DebugExtension::LogError(*this, std::string("not a super managers record: ") + data->RecordTypeName());
        m_ManagersData = std::make_unique<SuperManagersData>();
    }
    // A second record of one id would be upgraded and placed apart from the first, and the
    // other lookups would never see it.
    for (const auto& group : m_ManagersData->GroupsData()) {
        if (!group) continue;
        // Ids are compared within one group, and the first record wins: 5, 7, 5 is left as 5, 7.
        // Null records are removed in the same pass.
        std::vector<int> seen;
        std::erase_if(group->Data(), [&](const std::shared_ptr<SuperManagerData>& record) {
            if (!record) return true;
            if (std::find(seen.begin(), seen.end(), record->Id()) != seen.end()) {
                DebugExtension::LogError(*this, "super manager " + std::to_string(record->Id()) + " saved twice, the second record is dropped");
                return true;
            }
            seen.push_back(record->Id());
            return false;
        });
    }
    // The old objects still point at records of the previous save, so they go; UpdateSuperManagers
    // and GetSuperManager build new ones.
    m_Managers.clear();
}

// ---------------------------------------------------------------- collection

SuperManagersController::ManagerPtr SuperManagersController::BuildObject(std::shared_ptr<SuperManagerData> data, const SuperManagerConfig& config,
                                                                         bool isBuy) const {
    // The boosts and the info both need `data`, so they are made before the last line moves it
    // into the object.
    PassiveBoostsHolder holder(data, FindPassiveBoostConfigs(&config));
    ManagerInfo info = ConfigureInfo(*data, config);
    return std::make_shared<SuperManager>(std::move(data), config, std::move(holder), std::move(info), isBuy);
}

// Adds an object for a saved record that has none yet, marked as owned. It never removes objects,
// so it can be run again at any time after the tables are in.
void SuperManagersController::UpdateSuperManagers() {
    for (const auto& group : m_ManagersData->GroupsData()) {
        if (!group) {
            DebugExtension::LogError(*this, "ProductionGroupData is null");
            continue;
        }
        for (const auto& record : group->Data()) {
            if (!record) {
                DebugExtension::LogError(*this, "SuperManagerData is null");
                continue;
            }
            // An id that already has an object is skipped, which keeps ids unique in m_Managers.
            // The existing object is left as it is, its owned flag included.
            if (std::any_of(m_Managers.begin(), m_Managers.end(), [&](const ManagerPtr& m) { return m->Data()->Id() == record->Id(); })) continue;
            const SuperManagerConfig* config = FindConfigById(record->Id());
            // A record whose id is not in the table stays in the save but gets no object.
            if (!config) continue;
            m_Managers.push_back(BuildObject(record, *config, true));
        }
    }
}

// Finds the object by id or builds it on demand, also for a manager the player does not own; null
// means the id has no config. Building appends to m_Managers, so this must not be called from
// inside a loop over that list.
SuperManagersController::ManagerPtr SuperManagersController::GetSuperManager(int index) {
    ManagerPtr first;
    int count = 0;
    // The count goes on after the first hit, so that duplicates can be reported while the first
    // one is still returned.
    for (const auto& manager : m_Managers)
        if (manager->Data()->Id() == index && count++ == 0) first = manager;
    if (count > 1) DebugExtension::LogError(*this, "GetAllSuperManagers error return to index");
    if (first) return first;
    const SuperManagerConfig* config = FindConfigById(index);
    if (!config) return nullptr;
    std::shared_ptr<SuperManagerData> data = FindDataById(index, config->m_ProductionGroup);
    const bool owned = data != nullptr;
    // This record is not put into any saved group, so an unowned manager can be shown without
    // becoming part of the save. Line id -1 and an empty location mean it stands nowhere.
    if (!data) data = std::make_shared<SuperManagerData>(std::nullopt, index, config->m_Rarity, ::Sex::Female, LineKey(config->m_ProductionGroup, -1));
    ManagerPtr manager = BuildObject(std::move(data), *config, owned);
    m_Managers.push_back(manager);
    return manager;
}

// Returns true only if the manager is new to the player; an unknown id and an owned manager both
// give false and change nothing in the save.
bool SuperManagersController::AddManager(int id) {
    const SuperManagerConfig* config = FindConfigById(id);
    if (!config) return false;
    ManagerPtr manager = GetSuperManager(id);
    if (!manager) return false;
    // Ownership is recorded twice, as a flag on the object and as a record in the saved group.
    // Either one is enough to count as owned.
    if (manager->IsBuy() || FindDataById(id, config->m_ProductionGroup)) {
        // Resetting it to level 1 and listing it twice would cost the player its upgrades.
        DebugExtension::Log(*this, "super manager " + std::to_string(id) + " is owned already: a duplicate, level and stars kept");
        return false;
    }
    // A manager that was removed earlier still has its old object and record, so the level is set
    // back to the start before it is listed again.
    manager->Data()->SetStartLevel();
    std::shared_ptr<SuperManagersData::Group> group = FindGroup(config->m_ProductionGroup);
    if (!group) {
        // Groups are created with their first manager, so a missing group simply means none was
        // added so far.
        group = std::make_shared<SuperManagersData::Group>(config->m_ProductionGroup);
        m_ManagersData->GroupsData().push_back(group);
    }
    // The group gets the same record the object holds, not a copy, so later upgrades through the
    // object end up in the save.
    group->Data().push_back(manager->Data());
    manager->SetIsBuy(true);
    UpdateSuperManagers();
    // Fired last, when the record is listed and the owned flag is set, so that listeners see the
    // finished state.
    OnAddSuperManager.Invoke();
    return true;
}

// Takes the record out of the save but keeps the object in m_Managers, marked as not owned. An id
// that is in no group is ignored without a log.
void SuperManagersController::RemoveManager(int index) {
    if (!m_ManagersData) return DebugExtension::LogError(*this, "m_ManagersData == null");
    for (const auto& group : m_ManagersData->GroupsData()) {
        if (!group) continue;
        auto& list = group->Data();
        // `it` is used again for the erase at the end, so nothing in between may add to or remove
        // from this list.
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& record) { return record && record->Id() == index; });
        if (it == list.end()) continue;
        std::shared_ptr<SuperManagerData> record = *it;
        // A manager the player no longer owns must not keep working a line, nor keep giving
        // its passive boosts there.
        if (record->IsUse()) {
            ManagerController* managers = Managers();
            if (managers) managers->DiscardManager(record, record->Line());
            // Covers the case where there is no ManagerController, or where the record is still
            // marked as in use after the discard.
            if (record->IsUse()) record->SetIsNotUse();
        }
        for (const auto& manager : m_Managers)
            if (manager->Data()->Id() == index) manager->SetIsBuy(false);
        list.erase(it);
        return;
    }
}

void SuperManagersController::ReplacementManager(int oldIndex, int newIndex) {
    // Without this test, replacing a manager by itself would remove it and add it again at the
    // start level.
    if (oldIndex == newIndex) return;
    RemoveManager(oldIndex);
    AddManager(newIndex);
}

// An empty predicate selects the whole list. That list can hold managers the player does not own,
// because GetSuperManager adds them, so a caller who wants owned ones has to test IsBuy.
std::vector<SuperManagersController::ManagerPtr> SuperManagersController::GetAllSuperManagers(
    const std::function<bool(const SuperManager&)>& predicate) const {
    std::vector<ManagerPtr> out;
    for (const auto& manager : m_Managers)
        if (!predicate || predicate(*manager)) out.push_back(manager);
    return out;
}

int SuperManagersController::GetCountBaySuperManager() const {
    return static_cast<int>(std::count_if(m_Managers.begin(), m_Managers.end(), [](const ManagerPtr& m) { return m->IsBuy(); }));
}

bool SuperManagersController::IsThereAreAllManagers() const {
    if (!m_ManagersData) {
        DebugExtension::LogError(*this, "IsThereAreAllManagers >>> m_ManagersData == null");
        return false;
    }
    // True as soon as the save has one group entry; which managers are in it is not looked at.
    return !m_ManagersData->GroupsData().empty();
}

bool SuperManagersController::IsThereAreManagers(ProductionGroup group) const {
    if (!m_ManagersData) {
        DebugExtension::LogError(*this, "IsThereAreManagers >>> m_ManagersData == null");
        return false;
    }
    return FindGroup(group) != nullptr;
}

// The pointer leads into the table held by m_ManagersConfig and is valid as long as that table is.
// If an id occurs twice in the table, the first row is used.
const SuperManagerConfig* SuperManagersController::FindConfigById(int id) const {
    if (m_ManagersConfig)
        for (const auto& config : m_ManagersConfig->Configs())
            if (config.m_Id == id) return &config;
    DebugExtension::LogError(*this, "doesn't find SuperManagerConfig");
    return nullptr;
}

const SuperManagerConfig* SuperManagersController::FindConfigByData(const SuperManagerData* managerData) const {
    if (!managerData) {
        DebugExtension::LogError(*this, "couldn't find SuperManagerConfig becauseSuperManagerData is null");
        return nullptr;
    }
    return FindConfigById(managerData->Id());
}

// Reads m_ManagersData without a null test, so callers that may run before there is a record have
// to test it first, as IsThereAreManagers does. A missing group is a normal answer and is not
// logged.
std::shared_ptr<SuperManagersData::Group> SuperManagersController::FindGroup(ProductionGroup group) const {
    for (const auto& entry : m_ManagersData->GroupsData())
        if (entry && entry->Group() == group) return entry;
    return nullptr;
}

// Searches the given group alone, so the caller has to pass the group from the manager's config,
// the one AddManager files it under.
std::shared_ptr<SuperManagerData> SuperManagersController::FindDataById(int id, ProductionGroup group) const {
    auto entry = FindGroup(group);
    if (!entry) return nullptr;
    for (const auto& record : entry->Data())
        if (record && record->Id() == id) return record;
    return nullptr;
}

// Matches by id rather than by address, so another record object with the same id leads to the
// same manager.
SuperManagersController::ManagerPtr SuperManagersController::FindManagerByData(const IManagerData* managerData) const {
    if (!managerData) {
        DebugExtension::LogError(*this, "SuperManagersData");
        return nullptr;
    }
    for (const auto& manager : m_Managers)
        if (manager->Data()->Id() == managerData->Id()) return manager;
    return nullptr;
}

std::vector<PassiveBoostConfig> SuperManagersController::FindPassiveBoostConfigs(const SuperManagerConfig* managerConfig) const {
    std::vector<PassiveBoostConfig> out;
    if (!managerConfig) {
        DebugExtension::LogError(*this, "couldn't find PassiveBoostConfigbecause SuperManagersConfig is null");
        return out;
    }
    if (!m_PassiveBoostConfig) return out;
    // The result follows the order of the ids in the config: 3, 1 gives the rows of 3 and then
    // those of 1. Ids without a row are skipped silently.
    for (int id : managerConfig->m_PassiveBoost)
        for (const auto& row : m_PassiveBoostConfig->Configs())
            if (row.m_Id == id) out.push_back(row);
    return out;
}

// The value grows in a straight line with the level: base 2 and increase 0.5 give 4 at level 4. A
// negative level counts as 0, and so does a record that is not a super manager's.
ManagerTypeParams SuperManagersController::GetEffectValue(const IManagerData& managerData, const SuperManagerConfig& config) {
    const auto* record = dynamic_cast<const SuperManagerData*>(&managerData);
    const int level = record ? std::max(record->Level(), 0) : 0;
    return {config.m_Rarity, config.m_BaseValueActiveBoost + config.m_IncreaseFromLevel * static_cast<float>(level),
            static_cast<float>(config.m_TimeActiveBoost), static_cast<float>(config.m_CooldownActiveBoost)};
}

// Works from the config directly, because BuildObject calls it before the object exists and could
// be found by its id.
ManagerInfo SuperManagersController::ConfigureInfo(const SuperManagerData& managerData, const SuperManagerConfig& config) const {
    return ManagerInfo(managerData.ManagerType(), config.m_ActiveBoost, managerData.Line().group, EffectInfluence::Small, GetEffectValue(managerData, config),
                       managerData.Id(), config.m_IconActiveBoostName);
}

// For records that may or may not belong to a known manager. An unknown id gets a neutral info
// with empty parameters and no icon instead of an error.
ManagerInfo SuperManagersController::ConfigureInfo(const IManagerData& managerData) const {
    ManagerPtr manager = FindManagerByData(&managerData);
    if (!manager)
        return ManagerInfo(managerData.ManagerType(), ProdParamType::MoveTime, managerData.Line().group, EffectInfluence::Small, {}, managerData.Id(), "");
    const SuperManagerConfig& config = manager->ManagerConfig();
    return ManagerInfo(managerData.ManagerType(), config.m_ActiveBoost, managerData.Line().group, EffectInfluence::Small, manager->GetManagerTypeParams(),
                       managerData.Id(), config.m_IconActiveBoostName);
}

// Repeats the formula of the controller's GetEffectValue, so a change to one has to be made in
// both. The level is read on each call, which lets an upgrade show without rebuilding the object.
float SuperManager::GetEffectValue() const {
    return m_ManagerConfig.m_BaseValueActiveBoost + m_ManagerConfig.m_IncreaseFromLevel * static_cast<float>(std::max(m_Data->Level(), 0));
}

ManagerTypeParams SuperManager::GetManagerTypeParams() const {
    return {m_ManagerConfig.m_Rarity, GetEffectValue(), static_cast<float>(m_ManagerConfig.m_TimeActiveBoost),
            static_cast<float>(m_ManagerConfig.m_CooldownActiveBoost)};
}

// ---------------------------------------------------------------- rewards

::RewardType SuperManagersController::GetRewardType() const { return ::RewardType::SuperManager; }

// The reward's id is the manager's id. The two unnamed arguments have no effect, and a manager the
// player already owns brings nothing.
void SuperManagersController::AddReward(const RewardRef& reward, int, bool) { AddManager(reward.ID()); }

// ---------------------------------------------------------------- placement

ManagerController* SuperManagersController::Managers() const { return ManagerController::Instance(); }

// A match needs the record to be in use and both line and location to agree, since the same line
// key can occur at several locations. Null means the line has no super manager.
std::shared_ptr<SuperManagerData> SuperManagersController::FindManagerDataByLineKey(const LocationKey& location, const LineKey& line) const {
    for (const auto& group : m_ManagersData->GroupsData()) {
        if (!group) {
            DebugExtension::LogError(*this, "ProductionGroupData is null");
            continue;
        }
        if (group->Group() != line.group) continue;
        for (const auto& record : group->Data()) {
            if (!record) {
                DebugExtension::LogError(*this, "SuperManagerData is null");
                continue;
            }
            if (record->IsUse() && record->Line() == line && record->GetLocationKey() == location) return record;
        }
    }
    return nullptr;
}

// Goes from the line to the record and from there by id to the object, for the current location
// alone.
SuperManagersController::ManagerPtr SuperManagersController::FindSuperManagerByLineKey(const LineKey& line) const {
    auto record = FindManagerDataByLineKey(Locations::Current(), line);
    return record ? FindManagerByData(record.get()) : nullptr;
}

std::shared_ptr<IManagerData> SuperManagersController::GetPlacedManager(const LineKey& line) {
    return FindManagerDataByLineKey(Locations::Current(), line);
}

std::shared_ptr<IManagerData> SuperManagersController::GetPlacedManager(const LocationKey& location, const LineKey& line) {
    return FindManagerDataByLineKey(location, line);
}

// Selects by location alone and, unlike the look-up by line, does not ask whether the record is in
// use.
std::vector<std::shared_ptr<IManagerData>> SuperManagersController::GetAllManagersAtLocation(const LocationKey& location) {
    std::vector<std::shared_ptr<IManagerData>> out;
    for (const auto& group : m_ManagersData->GroupsData()) {
        if (!group) continue;
        for (const auto& record : group->Data())
            if (record && record->GetLocationKey() == location) out.push_back(record);
    }
    return out;
}

// Works on the records directly and, unlike RemoveManager, does not call DiscardManager for them.
void SuperManagersController::ResetManagersAtLocation(const LocationKey& location) {
    for (const auto& group : m_ManagersData->GroupsData()) {
        if (!group) continue;
        for (const auto& record : group->Data())
            if (record && record->GetLocationKey() == location) record->SetIsNotUse();
    }
}

// Reaches only managers that have an object in m_Managers; other ids are ignored. It does not take
// the item from a previous wearer, so that has to be done separately.
void SuperManagersController::EquipEquipment(int indexManager, int indexEquipment) {
    for (const auto& manager : m_Managers)
        if (manager->ManagerConfig().m_Id == indexManager) return manager->Data()->SetIndexEquipment(indexEquipment);
}

// Index -1 stands for wearing nothing.
void SuperManagersController::RemoveEquipment(int indexManager) { EquipEquipment(indexManager, -1); }

// An item is meant to have one wearer. If several are found, this is logged and the first is
// returned; asking for -1 would match managers whose equipment was removed.
SuperManagersController::ManagerPtr SuperManagersController::GetSuperManagerToEquipment(int equipmentIndex) const {
    ManagerPtr first;
    int count = 0;
    for (const auto& manager : m_Managers)
        if (manager->Data()->IndexEquipment() == equipmentIndex && count++ == 0) first = manager;
    if (count > 1) DebugExtension::LogError(*this, "The item is equipped to more than one manager");
    return first;
}

// ---------------------------------------------------------------- prices and upgrades

std::shared_ptr<const ContinentCurrencyPrice> SuperManagersController::GetUpdatePrice(int level, ManagerRarity rarity) const {
    auto table = ConfigOf<SuperManagerUpdatePrices>(m_Configs.Get());
    // The rarity's numeric value is the column of the price table, so the order of the enum and of
    // the columns must agree. It is checked against the range because the access below is not.
    const int column = static_cast<int>(rarity);
    if (!table || table->SuperManagerPricesList().empty() || column < 0 || column >= kManagerRarityCount) {
        DebugExtension::LogError(*this, ">> !result.Success: no level price, the manager cannot be upgraded");
        return nullptr;
    }
    const auto& rows = table->SuperManagerPricesList();
    const int n = static_cast<int>(rows.size());
    // Level 1 uses the first row, and levels outside the table use the last one. With 3 rows,
    // level 3 gives row 2, and levels 0 and 4 give row 2 as well.
    const int row = (level <= 0 || level > n) ? n - 1 : level - 1;
    return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

std::shared_ptr<const ContinentCurrencyPrice> SuperManagersController::GetStarPrice(int level, ManagerRarity rarity) const {
    auto table = ConfigOf<SuperManagerStarPrices>(m_Configs.Get());
    const int column = static_cast<int>(rarity);
    // Here the level is the row index itself, counted from 0, and there is no fallback to the last
    // row: with 5 rows, level 4 has a price and level 5 gives null.
    if (!table || level < 0 || level >= static_cast<int>(table->SuperManagerPricesList().size()) || column < 0 || column >= kManagerRarityCount) {
        DebugExtension::LogError(*this, ">> !result.Success: no star price for " + std::to_string(level));
        return nullptr;
    }
    return table->SuperManagerPricesList()[static_cast<std::size_t>(level)][static_cast<std::size_t>(column)];
}

// Everything that can refuse the upgrade is tested before the payment, and the payment is the last
// step that can fail. A false result therefore means that no level was added.
bool SuperManagersController::TryLevelUp(int id) {
    ManagerPtr manager = GetSuperManager(id);
    if (!manager || !manager->IsBuy()) return false;
    SuperManagerData& data = *manager->Data();
    if (data.Level() >= SuperManagerConstant::MaxLevel) return false;
    // The price is looked up with the level before the upgrade, so going from level 1 to 2 costs
    // what the first row says.
    std::shared_ptr<const ContinentCurrencyPrice> price = GetUpdatePrice(data.Level(), data.Rarity());
    if (!price) return false;
    auto* gems = ContinentCurrencyController::Instance();
    if (!gems) {
        DebugExtension::LogError(*this, "no gem wallets: the manager cannot be upgraded");
        return false;
    }
    if (!gems->TryBuy(price->Value, price->Type, nullptr)) return false;
    data.AddLevel();
    // Logged after AddLevel, so the entry carries the new level together with the price paid for
    // it.
    m_Analytic.LogUpgradePaid(id, data.Rarity(), *price, data.Level(), data.Stars());
    return true;
}

// Stars are paid for with the manager's own fragments instead of gems. As with levels, the star is
// added only after the payment has gone through.
bool SuperManagersController::TryAddStar(int id) {
    ManagerPtr manager = GetSuperManager(id);
    if (!manager || !manager->IsBuy()) return false;
    SuperManagerData& data = *manager->Data();
    const int needed = SuperManagerConstant::FragmentsForNextStar(data.Stars());
    // Zero or less means there is no further star to buy; without this test the spending would be
    // asked for no fragments.
    if (needed <= 0) return false;
    if (!m_Fragments || !m_Fragments->TrySpendFragments(id, needed)) return false;
    data.AddStar();
    // The log call needs a price, but no gems change hands here, so it gets one with an empty
    // value.
    m_Analytic.LogUpgradePaid(id, data.Rarity(), ContinentCurrencyPrice{ContinentCurrencyType::BlueGems, {}}, data.Level(), data.Stars());
    return true;
}

// Raises an owned manager without any payment and without an entry in the analytics.
void SuperManagersController::SetMaxLevelAndStars(int id) {
    ManagerPtr manager = GetSuperManager(id);
    if (!manager || !manager->IsBuy()) return;
    manager->Data()->SetMaxStar();
    manager->Data()->SetMaxLevel();
}

// ---------------------------------------------------------------- looks and window cards

std::shared_ptr<EffectConfig> SuperManagersController::GetEffectConfig(const IManagerData& data) {
    if (m_EffectConfigs.empty()) {
        DebugExtension::LogError(*this, ">> m_EffectConfigs.GetEffectConfigs.Length == 0");
        return nullptr;
    }
    // The first config of the same rarity is taken, and if there is none, the first of the list.
    // The caller gets a copy, so changes to it do not reach m_EffectConfigs.
    for (const auto& config : m_EffectConfigs)
        if (config.ManagerRarity() == data.Rarity()) return std::make_shared<EffectConfig>(config);
    return std::make_shared<EffectConfig>(m_EffectConfigs.front());
}

Character* SuperManagersController::CreateCharacter(const IManagerData& data, engine::GameObject* parent) {
    ManagerController* managers = Managers();
    if (!managers) return nullptr;
    // Until super managers have figures of their own they wear a regular manager's of their
    // group, rarity and sex.
    ManagerData look;
    look.group = data.Line().group;
    look.line_id = std::max(data.Line().id, 0);
    look.rarity = data.Rarity();
    look.sex = data.Sex();
    Character* character = managers->CreateCharacter(look, parent);
    // A manager with the piggy bank carries its pig.
    if (auto manager = character ? GetSuperManager(data.Id()) : nullptr) {
        const auto& effects = manager->ManagerConfig().m_ActiveEffects;
        // The effect name is compared exactly, and the table parser neither trims it nor changes
        // its case, so the cell has to contain it in this form.
        if (std::any_of(effects.begin(), effects.end(), [](const ActiveEffectSuperManager& e) { return e.IndexEffect == "PiggyBank"; }))
            SuperManagerPigPrefab::Attach(character);
        // Runs after the pig is attached, so the figure is complete when it is dressed.
        if (m_FigureLooks) m_FigureLooks->Dress(*character, *manager);
    }
    return character;
}

// Finds the equipment service on each call and uses no member of the controller, which lets the
// button state getter call it without an object.
std::optional<ButtonState> SuperManagersController::EquipmentSlot(int id) {
    auto* equipment = Hollin::Beans::Find<ISuperManagerEquipment>();
    return equipment ? equipment->GetIEquipmentButtonStateConfig(id) : std::nullopt;
}

// Like the two window methods below, returns null as long as Preload has not built the
// configurator.
std::shared_ptr<ManagerViewSettings> SuperManagersController::ConfigureManagerViewSettings(const IManagerData& data) {
    return m_SuperManagerViewConfigurator ? m_SuperManagerViewConfigurator->Configure(data) : nullptr;
}

std::shared_ptr<ManagersWindowViewSettings> SuperManagersController::GetWindowView() {
    // No line means the full collection, unowned managers included.
    return m_SuperManagerViewConfigurator ? m_SuperManagerViewConfigurator->Configure(std::nullopt) : nullptr;
}

std::shared_ptr<ManagersWindowViewSettings> SuperManagersController::ConfigureWindowSettings(::ManagerType, const LineKey& line) {
    // The manager type is ignored, since this class deals with one type only. A line id below 0 is
    // passed on as it is and leaves the arrival animations untouched.
    return m_SuperManagerViewConfigurator ? m_SuperManagerViewConfigurator->Configure(std::optional<LineKey>(line)) : nullptr;
}

// The instance is set on every call, while the configurator is built once and then kept with its
// getters and callbacks.
void SuperManagersController::Preload() {
    SetInstance(this);
    if (m_SuperManagerViewConfigurator) return;
    // Turns a ManagerController method into a callback that looks the controller up when it is
    // called. The controller therefore need not exist yet at this point, and without one the call
    // does nothing.
    auto operation = [](void (ManagerController::*call)(const std::shared_ptr<IManagerData>&, const LineKey&)) {
        return [call](const std::shared_ptr<IManagerData>& record, const LineKey& line) {
            if (auto* controller = ManagerController::Instance()) (controller->*call)(record, line);
        };
    };
    // Also looked up at the time of the call, so the window shows current figures; without a
    // production master the text of a default number is shown.
    auto productivity = [](ProductionGroup group) {
        return [group]() -> std::string {
            auto* production = ProductionMaster::Instance();
            return (production ? production->GetProductionLineProductivity(group) : Utility::Datas::BigIntegerWrapper()).ToShortValue();
        };
    };
    // The getters capture this reference instead of `this` and test it before use, giving an empty
    // answer when it is unset.
    engine::Ref<SuperManagersController> self(this);
    SuperManagerViewConfigurator::Getters getters;
    getters.managerByLineKey = [self](const LineKey& line) { return self ? self->FindSuperManagerByLineKey(line) : nullptr; };
    getters.managerInfo = [self](const IManagerData& data) { return self ? self->ConfigureInfo(data) : ManagerInfo(); };
    // Hands out the live list, not a copy, so managers added later are seen. The pointer must not
    // be kept beyond the controller's life, and the list must not grow while it is being walked.
    getters.allManagers = [self]() -> const std::vector<ManagerPtr>* { return self ? &self->m_Managers : nullptr; };
    getters.icon = [self](const IManagerData& data) { return self ? self->GetIcon(data) : std::string(); };
    getters.effectIcon = [self](const IManagerData& data) { return self ? self->GetEffectIcon(data) : std::string(); };
    getters.buttonState = [](int id) { return EquipmentSlot(id); };
    getters.activeBoostDescription = [self](const SuperManager& manager) {
        return self ? self->GetSmallActiveBoostsDescription(&manager).m_SmallDescription : std::string();
    };
    getters.liftProductivity = productivity(ProductionGroup::Lift);
    getters.tradeProductivity = productivity(ProductionGroup::Trade);
    getters.minesProductivity = productivity(ProductionGroup::Mine);
    getters.alreadyAssignedPopup = [self] { return self ? self->m_AlreadyAssignedPopup : ManagerViewSettings::AlreadyAssignedAction(); };
    // The order has to follow the fields of Callbacks: activate, hire, discard, sell. All four
    // have the same type, so a swapped pair would still compile and put the wrong action behind a
    // button.
    SuperManagerViewConfigurator::Callbacks callbacks{operation(&ManagerController::ActivateManager), operation(&ManagerController::HireManager),
                                                      operation(&ManagerController::DiscardManager), operation(&ManagerController::SellManager)};
    // The sprite name is copied here, so a later change to m_EffectButtonSprite does not reach the
    // configurator.
    m_SuperManagerViewConfigurator = std::make_unique<SuperManagerViewConfigurator>(m_EffectButtonSprite, std::move(getters), std::move(callbacks));
}
