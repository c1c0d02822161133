/*
 * Keeps the save record of the locations and drives buying, entering and the income earned while a
 * location is not watched. Load has to supply m_Data first; until then lookups find no record and
 * GetSave returns null. A purchase ends in OnBought, which refreshes the buyable list and calls
 * SetLocation. Once the scenery is held, that stamps the old location as passive, offers what the
 * new one earned and makes it active. PostInit and focus gains go through Calculate, which credits
 * a short absence at once and offers a longer one. Collect pays an offer after Settle has closed
 * its period.
 */
#include "world/Locations/LocationsController.h"

#include <algorithm>
#include <cmath>

#include "core/DebugExtension.h"
#include "production/IEventMineView.h"
#include "platform/engine/Log.h"
#include "production/ILocationIncomeForTime.h"
#include "production/IMinesState.h"
#include "production/Locations.h"
#include "core/Hollin/Beans.h"
#include "platform/services/IAnalyticEvents.h"
#include "production/Interfaces/IManagerController.h"
#include "core/Hollin/Beans.h"
#include "production/Trade/ITradeController.h"
#include "world/Locations/ICollectMoneyWindow.h"
#include "world/Locations/IDownloadBundleNowWindow.h"
#include "world/Locations/IMapWindow.h"
#include "world/Rewards/GrantsJournal.h"

using MasterFSM::Operation;
using MasterFSM::OperationStatus;
using Utility::Datas::BigIntegerWrapper;

namespace {

// The production master's income figures; nothing is earned while it is not in the scene.
class NoIncome final : public ILocationIncomeForTime {
public:
    BigIntegerWrapper GetLocationIncomeForTime(const LocationKey&, const DateTime&, float) const override { return {}; }
    BigIntegerWrapper GetLocationIncomeForTimePassive(const LocationKey&, const DateTime&, float) const override { return {}; }
};

// Callers can ask for income without a null check. The fallback is static, so the returned
// reference stays valid after the call.
const ILocationIncomeForTime& IncomeOr(const ILocationIncomeForTime* income) {
    static const NoIncome none;
    return income ? *income : none;
}

// The islands whose next location may be bought, in the order they are offered.
constexpr Island kBuyableIslands[] = {Island::Island1,    Island::Island2,    Island::Island3,   Island::Island4,
                                      Island::Island5,    Island::Island6,    Island::Continent1, Island::Continent2,
                                      Island::Continent3, Island::WeekendIsland};
// The first location of every island but the first is always on offer.
constexpr LocationKey kFirstLocations[] = {
    {Island::Island2, Location::Location1},    {Island::Island3, Location::Location1},    {Island::Island4, Location::Location1},
    {Island::Island5, Location::Location1},    {Island::Island6, Location::Location1},    {Island::Continent1, Location::Location1},
    {Island::Continent2, Location::Location1}, {Island::Continent3, Location::Location1}, {Island::WeekendIsland, Location::Location1}};
// Also serves as the answer "nothing to buy" in the search for an island's next location, so
// CheckBuyable never lists this key. Load uses it as the place to fall back to.
constexpr LocationKey kFirstKey{Island::Island1, Location::Location1};

// Rounds to the nearest whole second for the log: 59.6 gives "60".
std::string Seconds(float seconds) { return std::to_string(static_cast<long long>(std::llround(seconds))); }

}  // namespace

LocationsController::LocationsController() = default;

LocationsController::~LocationsController() = default;

SoftCurrencyController* LocationsController::Soft() const { return SoftCurrencyController::Instance(); }

LocationsConfigController* LocationsController::Configs() const { return m_LocationsConfigController.Get(); }

// ---- State ----

LocationKey LocationsController::CurrentKey() const { return m_Data ? m_Data->active_location : LocationKey(); }

Island LocationsController::CurrentSoftIsland() const {
    Island island = CurrentIsland();
    return island == Island::EventLocation ? Island::Island1 : island;
}

// Null before Load as well as for an unknown key, so callers need one check for both cases.
LocationData* LocationsController::Find(const LocationKey& key) const { return m_Data ? m_Data->GetLocationData(key) : nullptr; }

std::vector<Island> LocationsController::PlayAbleIsland() const {
    std::vector<Island> islands;
    auto* configs = Configs();
    if (!configs) return islands;
    // An island counts through its first location: a later one being opened does not make it
    // playable.
    for (Island island : configs->PlayableIsland())
        if (const LocationData* record = Find({island, Location::Location1}); record && record->opened) islands.push_back(island);
    return islands;
}

std::optional<std::vector<LocationKey>> LocationsController::OpenedLocationKeys() const {
    // No value means the data is not loaded yet; an empty list means it is loaded and nothing is
    // opened.
    if (!m_Data) return std::nullopt;
    std::vector<LocationKey> keys;
    for (const auto& record : m_Data->datas)
        if (record.opened) keys.push_back(record.key);
    return keys;
}

// Gives the same answer as IsLocationOpen, but a missing record is a quiet false here and a logged
// error there.
bool LocationsController::HasLocation(const LocationKey& key) const {
    const LocationData* record = Find(key);
    return record && record->opened;
}

bool LocationsController::IsLocationOpen(const LocationKey& key) const {
    const LocationData* record = Find(key);
    if (!record) {
        engine::Debug::LogError("LocationsController >> location == null");
        return false;
    }
    return record->opened;
}

AllLocationsOpen* LocationsController::FindAllOpen(Island island) {
    for (auto& flag : m_AllLocationsOpenOnIsland)
        if (flag.Island == island) return &flag;
    return nullptr;
}

// The cast only lets both versions share one search. That search changes nothing, and the result
// is const again.
const AllLocationsOpen* LocationsController::FindAllOpen(Island island) const {
    return const_cast<LocationsController*>(this)->FindAllOpen(island);
}

// The list alone does not decide, because FindNextLocation adds the first locations whether or not
// they are opened. The island's flag rules them out once the whole island is opened; an island
// without a flag is not ruled out.
bool LocationsController::IsLocationBuyable(const LocationKey& key) const {
    if (std::find(m_BuyableLocations.begin(), m_BuyableLocations.end(), key) == m_BuyableLocations.end()) return false;
    const AllLocationsOpen* flag = FindAllOpen(key.island);
    return !flag || !flag->AllLocationOpen;
}

int LocationsController::GetCountBoughtMinesAtIsland(Island island) const {
    if (!m_Data) {
        engine::Debug::LogError("LocationsController >> Data is null");
        return 0;
    }
    return static_cast<int>(
        std::count_if(m_Data->datas.begin(), m_Data->datas.end(), [island](const LocationData& r) { return r.key.island == island && r.opened; }));
}

// ---- Configs and icons ----

std::shared_ptr<LocationConfig> LocationsController::GetLocationConfig(const LocationKey& key) const {
    auto* configs = Configs();
    if (!configs) {
        DebugExtension::LogError(*this, "m_LocationsConfigController is null");
        return nullptr;
    }
    return configs->GetLocation(key);
}

std::shared_ptr<std::vector<std::shared_ptr<LocationConfig>>> LocationsController::GetBuyableLocationConfig() const {
    auto* configs = Configs();
    return configs ? configs->GetLocations(&m_BuyableLocations) : nullptr;
}

std::vector<std::shared_ptr<LocationConfig>> LocationsController::GetBuyableLocationDesigns() const {
    auto* configs = Configs();
    return configs ? configs->GetLocationDesigns(m_BuyableLocations) : std::vector<std::shared_ptr<LocationConfig>>{};
}

// No value means there is no price config, which keeps an unpriced location apart from one that
// costs 0.
std::optional<BigIntegerWrapper> LocationsController::GetLocationBuyPrice(const LocationKey& key) const {
    auto* configs = Configs();
    auto prestige = configs ? configs->GetPrestigeConfig(key) : nullptr;
    if (!prestige) return std::nullopt;
    return BigIntegerWrapper(prestige->OpenPrice());
}

// Here a missing config and a price of 0 look the same, unlike in GetLocationBuyPrice.
int LocationsController::GetPrestigeBuyPrice(const LocationKey& key) const {
    auto* configs = Configs();
    auto prestige = configs ? configs->GetPrestigeConfig(key) : nullptr;
    return prestige ? prestige->PricePrestigeLevel() : 0;
}

std::string LocationsController::GetSpriteCurrency(Island island) const {
    // The event island's icon is the running event's; without one, the island's own.
    if (island == Island::EventLocation)
        if (const auto* eventMine = m_EventMine.Get())
            if (std::string icon = eventMine->EventCurrencyIcon(); !icon.empty()) return icon;
    auto* configs = Configs();
    return configs ? configs->GetCurrentCurrency(island) : std::string();
}

std::string LocationsController::GetCurrentSpriteLotOfMoney(const LocationKey& key) const {
    auto* configs = Configs();
    return configs ? configs->GetCurrentLotOfMoneySprite(key) : std::string();
}

std::string LocationsController::GetCurrentSpriteCurrencyInstantCash(const LocationKey& key) const {
    auto* configs = Configs();
    return configs ? configs->GetCurrentCurrencyInstantCash(key) : std::string();
}

std::string LocationsController::GetCurrentCurrencyIconByIndex(const LocationKey& key, int iconIndex) const {
    auto* configs = Configs();
    return configs ? configs->GetCurrentCurrencyIconByIndex(key, iconIndex) : std::string();
}

std::shared_ptr<const ParalaxConfig> LocationsController::GetParalaxConfigAtLocation(const LocationKey& key) {
    auto config = GetLocationConfig(key);
    if (!config) {
        DebugExtension::LogError(*this, "big locations m_LocationsConfigController doesn't contain location m_LocationsConfigController with location key " +
                                            key.ToString());
        return nullptr;
    }
    // The first loader registered answers, here and in the bridge, so both look at the same
    // bundles.
    ILocationsViewLoader* collector = m_ViewCollector.Size() > 0 ? m_ViewCollector[0] : nullptr;
    if (!collector) return nullptr;
    return collector->GetLocationViewAsset<ParalaxConfig>(m_AssetPathBuilder.Build(&config->AssetNamesCollection().m_ParalaxAssetName));
}

// The bridge keeps the config controller and the loader found at this moment; one that is
// registered later is used only after the bridge has been built again.
std::unique_ptr<LocationViewAssetsBridge> LocationsController::ConfigureViewAssetsBridge() {
    return std::make_unique<LocationViewAssetsBridge>(m_AssetPathBuilder, Configs(), m_ViewCollector.Size() > 0 ? m_ViewCollector[0] : nullptr);
}

// ---- Save ----

std::unique_ptr<GlobalLocationData> LocationsController::DefaultData() {
    auto data = std::make_unique<GlobalLocationData>();
    if (auto* configs = Configs())
        for (const LocationKey& key : configs->GetAllLocations()) data->AddLocation(LocationData(key));
    // A new game starts with the first listed location opened; the other records stay closed.
    if (!data->datas.empty()) data->datas.front().opened = true;
    return data;
}

// Needs m_Data to be set, as it makes no check of its own. Load sets it before coming here.
void LocationsController::CheckUpdateData(const LocationKey& key) {
    if (!m_Data->HasLocation(key)) m_Data->AddLocation(LocationData(key));
}

// Gives a closed record to each configured location that the save lacks, so that it can be found
// and bought. Records already there keep their state.
void LocationsController::SetDataWhithUpdate() {
    if (auto* configs = Configs())
        for (const LocationKey& key : configs->GetAllLocations()) CheckUpdateData(key);
}

void LocationsController::SetAllLocationsOpenOnIsland() {
    m_AllLocationsOpenOnIsland.clear();
    for (Island island : {Island::Island1, Island::Island2, Island::Island3, Island::Island4, Island::Island5, Island::Island6,
                          Island::Continent1, Island::Continent2, Island::Continent3, Island::WeekendIsland})
        m_AllLocationsOpenOnIsland.emplace_back(island, false);
}

std::unique_ptr<::Data> LocationsController::GetSave() {
    // Before the load there is nothing to keep, and nothing may overwrite the stored record.
    if (!m_Data) return nullptr;
    // While the player watches the active location its settled stamp follows the saves, so
    // that after a crash only the time since the last save counts as time away. A stamp
    // whose income is still offered or owed stays.
    const LocationKey active = CurrentKey();
    const bool unpaid = (m_OfferOpen && m_OfferKey == active) ||
                        (m_LastOfflineIncome.key == active && m_LastOfflineIncome.outcome == OfflineIncome::Outcome::Owed);
    // Moves the stamp forward only on a passive record; an active one keeps its empty stamp.
    if (!unpaid) ClearLocationCollected(active);
    // The caller gets a copy, so later changes to the live record do not reach the one being
    // saved.
    return m_Data->Clone();
}

void LocationsController::Load(std::unique_ptr<::Data> data) {
    // Null data also gives null here and leads to the defaults without an error; only a record of
    // another type is logged.
    auto* record = dynamic_cast<GlobalLocationData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    if (record) {
        // Ownership moves by hand because the two pointers differ in type. Without the release,
        // both would delete the same record.
        data.release();
        m_Data.reset(record);
    } else {
        m_Data = DefaultData();
    }
    if (!m_Data->HasLocation({Island::Island1, Location::Location5})) m_Data->AddLocation(LocationData({Island::Island1, Location::Location5}));
    SetDataWhithUpdate();
    if (!m_Data->HasLocation(m_Data->active_location)) {
        // A damaged record: the game goes on at the first location rather than nowhere.
        DebugExtension::LogError(*this, "no record of the active location " + m_Data->active_location.ToString() + ", back to " +
                                            kFirstKey.ToString());
        m_Data->active_location = kFirstKey;
        if (!m_Data->HasLocation(kFirstKey)) m_Data->AddLocation(LocationData(kFirstKey, true));
    }
    // The flags must be reset before the search, since FindNextLocation sets them from the records
    // and a later reset would lose that.
    SetAllLocationsOpenOnIsland();
    FindNextLocation();
}

// ---- Buyable locations ----

void LocationsController::FindNextLocation() {
    // CheckBuyable replaces the whole list, so the first locations have to be added after it. An
    // island with every record closed yields nothing in that search and is offered only through
    // its first location.
    CheckBuyable(std::vector<Island>(std::begin(kBuyableIslands), std::end(kBuyableIslands)));
    for (const LocationKey& key : kFirstLocations) m_BuyableLocations.push_back(key);
}

void LocationsController::CheckBuyable(const std::vector<Island>& islands) {
    // Emptied before the data check, so without data the list is empty rather than out of date.
    m_BuyableLocations = std::vector<LocationKey>();
    if (!m_Data) return;
    for (Island island : islands) {
        std::vector<const LocationData*> records;
        for (const auto& record : m_Data->datas)
            if (record.key.island == island) records.push_back(&record);
        LocationKey next = GetBгyableLocation(records);
        if (next != kFirstKey) m_BuyableLocations.push_back(next);
    }
}

// Finds the first record whose opened state differs from the one before it: opened, opened,
// closed, closed gives the third. If there is no such change, the island is wholly opened or
// wholly closed; its flag takes that state and kFirstKey is returned.
LocationKey LocationsController::GetBгyableLocation(const std::vector<const LocationData*>& locationDatas) {
    if (locationDatas.empty()) {
        DebugExtension::LogErrorMethod(*this, "locationDatas.Length == 0");
        return kFirstKey;
    }
    // Compares neighbours only, so the answer depends on the order of the records. A single record
    // has no neighbour and goes straight to the flag.
    for (std::size_t i = 1; i < locationDatas.size(); ++i)
        if (locationDatas[i]->opened != locationDatas[i - 1]->opened) return locationDatas[i]->key;
    const LocationData& first = *locationDatas.front();
    // Reached with all records closed as well as with all opened; the flag set below tells the two
    // apart.
    engine::Debug::Log("Все локации Куплены на " + ToString(first.key.island) + " острове");
    if (AllLocationsOpen* flag = FindAllOpen(first.key.island)) flag->AllLocationOpen = first.opened;
    return kFirstKey;
}

// ---- Buying and opening ----

LocationData* LocationsController::RecordToBuy(const LocationKey& key) {
    // The common gate of the three ways to buy. A null answer has been logged already, so the
    // callers simply stop.
    LocationData* record = Find(key);
    if (!record) {
        DebugExtension::LogError(*this, "no location " + key.ToString() + " to buy");
        return nullptr;
    }
    if (record->opened) {
        // Paying again for what the player owns would take the money and give nothing.
        DebugExtension::LogError(*this, "location " + key.ToString() + " is already opened, not bought again");
        return nullptr;
    }
    return record;
}

// Called only after the payment has gone through. The record is marked before the search and the
// event, so both already see the location as opened. SetLocation comes last and clears
// m_NotVisited if the player really gets in; without the scenery the mark stays.
void LocationsController::OnBought(const LocationKey& key, LocationData& record) {
    m_Data->last_opened_location = key;
    record.opened = true;
    record.m_NotVisited = true;
    FindNextLocation();
    m_OnLocationBuy.Invoke(key);
    ShowPopap(key);
    SetLocation(key);
}

void LocationsController::BuyLocation(const LocationKey& key, Island islandSoft) {
    LocationData* record = RecordToBuy(key);
    if (!record) return;
    auto price = GetLocationBuyPrice(key);
    SoftCurrencyController* soft = Soft();
    if (!price || !soft) {
        DebugExtension::LogError(*this, "location " + key.ToString() + " has no price or no wallet, not bought");
        return;
    }
    // The wallet refuses a negative price (with its error) and a short balance (with the
    // shortage popup); either way the purchase stops here.
    if (price->Sign() < 0 || !soft->CanBuyAtIsland(*price, islandSoft)) {
        soft->BuyByIsland(*price, islandSoft);
        return;
    }
    // The money is taken before the record is opened, and only once the balance is known to cover
    // a price that is not negative.
    soft->BuyByIsland(*price, islandSoft);
    OnBought(key, *record);
}

// Here the caller sets the price, and the wallet is told whether the purchase is free. The
// callback runs last, after the attempt to enter the location, and not at all if the purchase is
// refused.
void LocationsController::BuyLocation(const BigIntegerWrapper& price, const LocationKey& key, Island islandSoft,
                                      const std::function<void()>& completeCallback, bool isFree) {
    LocationData* record = RecordToBuy(key);
    SoftCurrencyController* soft = Soft();
    if (!record || !soft) return;
    if (!soft->TryBuyByIsland(BigIntegerWrapper(price), islandSoft, isFree)) return;
    OnBought(key, *record);
    if (completeCallback) completeCallback();
}

bool LocationsController::TryBuyLocation(const LocationKey& key, Island islandSoft) {
    LocationData* record = RecordToBuy(key);
    if (!record) return false;
    auto price = GetLocationBuyPrice(key);
    SoftCurrencyController* soft = Soft();
    // The checks run from left to right, so the wallet is asked only when there is a price. A true
    // result means paid and opened; the player may still be outside if the scenery is not held.
    if (!price || !soft || !soft->TryBuyByIsland(*price, islandSoft, false)) return false;
    OnBought(key, *record);
    return true;
}

// Opens without payment, and unlike OnBought it shows no popup and leaves last_opened_location
// alone. For a location already opened the buy event is not repeated, and only the switch is
// tried.
void LocationsController::OpenLocation(const LocationKey& key) {
    LocationData* record = Find(key);
    if (!record) {
        DebugExtension::LogError(*this, "no location " + key.ToString() + " to open");
        return;
    }
    if (!record->opened) {
        record->opened = true;
        record->m_NotVisited = true;
        m_OnLocationBuy.Invoke(key);
    }
    SetLocation(key);
}

void LocationsController::OpenEventLocation() {
    // The wallet and the listeners are told, but no record is changed here and the player is not
    // moved.
    const LocationKey key(Island::EventLocation, Location::Location1);
    if (auto* soft = Soft()) soft->AddOpenLocation(key);
    engine::Debug::Log("_Дебаг открываю новую локацию");
    engine::Debug::Log("_Дебаг " + ToString(key.location) + ToString(key.island));
    m_OnLocationBuy.Invoke(key);
}

void LocationsController::OpenWeekendLocation() {
    const LocationKey key(Island::WeekendIsland, Location::Location1);
    if (auto* soft = Soft()) soft->AddOpenLocation(key);
    m_OnLocationBuy.Invoke(key);
}

void LocationsController::OpenAllLocation() {
    if (!m_Data) return;
    // The keys are collected first and announced afterwards, so a listener that changes the
    // records cannot disturb the loop, and the first listener already sees every location opened.
    std::vector<LocationKey> keys;
    for (auto& record : m_Data->datas) {
        record.opened = true;
        record.m_NotVisited = true;
        keys.push_back(record.key);
    }
    for (const LocationKey& key : keys) m_OnLocationBuy.Invoke(key);
}

void LocationsController::ShowPopap(const LocationKey& key) {
    if (auto* newLocations = m_NewLocations.Get()) newLocations->ShowNewLocationWindow(key);
}

// ---- Switching ----

bool LocationsController::CheckDownloadBundle(const LocationKey& key) {
    // Covers a switch that is asked for before Init has built the bridge.
    if (!m_ViewAssetBridge) m_ViewAssetBridge = ConfigureViewAssetsBridge();
    if (m_ViewAssetBridge->HasAssetsForLocation(key)) return true;
    if (auto* window = m_DownloadNotice.Get()) {
        if (!window->IsOpen()) window->Show();
    } else {
        DebugExtension::Log(*this, "the scenery of " + key.ToString() + " is still downloading");
    }
    // With empty callbacks the finished download does not resume the switch: SetLocation has to be
    // called again.
    m_ViewAssetBridge->Load(key, nullptr, nullptr);
    return false;
}

void LocationsController::SetLocation(const LocationKey& key) {
    // Comes before any change, so without the scenery the player stays where he is and only the
    // download is started.
    if (!CheckDownloadBundle(key)) return;
    if (!Find(key)) {
        DebugExtension::LogError(*this, "no location " + key.ToString() + " to enter");
        return;
    }
    if (auto* managers = m_Managers.Get()) managers->RemoveAllEffects();
    // The record is looked up again at each use, not kept in a pointer, because the calls in
    // between run code that may change the records.
    Find(key)->m_NotVisited = false;
    const LocationKey old = CurrentKey();
    // Listeners of this event still find the old location as the current one, since
    // active_location changes only below.
    m_OnLocationLeave.Invoke(old);
    // Starts the old location's passive period. If the player re-enters the current location, old
    // and key are the same: the fresh stamp gives next to no time, and SetActive clears it further
    // down.
    if (LocationData* left = Find(old)) left->SetPassive();
    m_Data->active_location = key;
    if (auto* mines = m_Mines.Get()) mines->KillAnimations();
    if (auto* trade = m_Trade.Get()) trade->KillAnimations();
    // SelectLocation is subscribed to this event, so the receivers hear of the change here, while
    // the entered location still carries its passive stamp.
    m_OnLocationChange.Invoke(key);
    auto* map = m_Map.Get();
    if (map) map->Close();
    // Has to come before SetActive, which erases the stamp that the income is counted from.
    CheckCollectOnSwitch(key);
    // Cleared only after the check above, which reads it.
    m_IsCanOpenCollectWindow = false;
    if (LocationData* entered = Find(key)) entered->SetActive();
    if (old.island != key.island) m_OnChangeIsland.Invoke(key.island);
    m_OnAfterLocationChange.Invoke(key);
    // The map window is asked for again because listeners have run since the pointer was fetched.
    if ((map = m_Map.Get())) map->RemoveFromStack();
}

void LocationsController::SelectLocation(const LocationKey& key) {
    // Both rounds use the list taken here. Each receiver has finished LocationChanged before the
    // first one gets AfterLocationChanged, so the second round can build on the first.
    const auto receivers = m_locationChangeRecivers.Items();
    for (auto* receiver : receivers) receiver->LocationChanged(key);
    for (auto* receiver : receivers) receiver->AfterLocationChanged(key);
}

// ---- Passive income ----

float LocationsController::GetLocationPassiveTime(const LocationKey& key) const {
    const LocationData* record = Find(key);
    // An active location has no stamp and so no passive time.
    if (!record || !record->becomes_passive_time) return 0;
    const DateTime stamp = record->becomes_passive_time->Data();
    // An unreadable stamp reads as the zero date: that is damage, not two thousand years away.
    if (stamp == ZeroDate()) return 0;
    // A device clock set back before the stamp earns nothing rather than a debt.
    const double seconds = SpanToSeconds(DeviceClock::Now() - stamp);
    return seconds > 0 ? static_cast<float>(seconds) : 0.0f;
}

BigIntegerWrapper LocationsController::GetLocationPassiveCollected(const LocationKey& key) const {
    const float seconds = GetLocationPassiveTime(key);
    // The exact comparison works because GetLocationPassiveTime returns a plain 0 when there is
    // nothing to count. Longer times are not capped here, unlike in Calculate.
    if (seconds == 0) return BigIntegerWrapper();
    return IncomeOr(m_Income.Get()).GetLocationIncomeForTime(key, DeviceClock::Now() - SecondsToSpan(seconds), seconds);
}

void LocationsController::ClearLocationCollected(const LocationKey& key) {
    // Restarts the period from now instead of ending it. An active record is skipped, because a
    // stamp would turn it passive.
    if (LocationData* record = Find(key); record && !record->Active()) record->SetPassive();
}

void LocationsController::ClearAllLocationsCollected() {
    if (!m_Data) return;
    for (const auto& record : m_Data->datas)
        if (record.opened) ClearLocationCollected(record.key);
}

LocationsController::BigIntegerWrapper LocationsController::CollectPassive(const std::vector<LocationKey>& keys, double multiplier) {
    BigIntegerWrapper total;
    SoftCurrencyController* soft = Soft();
    if (!m_Data || !soft) return total;
    std::vector<LocationKey> paid;
    for (const LocationKey& key : keys) {
        const LocationData* record = Find(key);
        // A key listed twice is paid once: its period was closed by the first payment.
        if (!record || !record->opened || record->Active() || std::find(paid.begin(), paid.end(), key) != paid.end()) continue;
        // Counted before Settle, which moves the stamp to now and would leave nothing to count.
        const BigIntegerWrapper earned = GetLocationPassiveCollected(key);
        paid.push_back(key);
        Settle(key);
        if (earned.Sign() <= 0) continue;
        const BigIntegerWrapper credited = earned * multiplier;
        // The money goes to the island of the location that earned it, which need not be the one
        // in play. With 500 earned and a multiplier of 2, the wallet gets 1000.
        soft->AddValueAtIsland(credited, key.island);
        total += credited;
        DebugExtension::Log(*this, "passive income " + credited.ToString() + " collected at " + key.ToString());
    }
    // One save covers the whole list. It is also asked for when periods were closed without any
    // income, since their stamps have moved.
    if (!paid.empty()) m_OnForceSave.Invoke();
    return total;
}

void LocationsController::Settle(const LocationKey& key) {
    // A period of passive income is paid once: the location and the period's start name it.
    if (const LocationData* record = Find(key); record && !record->Active() && GetLocationPassiveTime(key) > 0)
        GrantsJournal::Record("offline", key.ToString() + " from " + record->becomes_passive_time->data);
    // Must follow the journal entry, which quotes the stamp that this call overwrites.
    ClearLocationCollected(key);
}

void LocationsController::Report(const LocationKey& key, float seconds, const BigIntegerWrapper& amount, OfflineIncome::Outcome outcome) {
    m_LastOfflineIncome = OfflineIncome{key, seconds, amount, outcome};
}

void LocationsController::CalculatedAfkEarn() {
    try {
        Calculate();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("_Ошибка ") + e.what());
        // Calculate is tried once more after half a second, and a second failure is only logged.
        // The reference is tested before use in case the controller is gone by then.
        engine::Ref<LocationsController> self(this);
        // Bound to this controller, the retry dies with it.
        tween::Tween::DelayedCall(
            0.5f,
            [self] {
                if (!self) return;
                try {
                    self.Get()->Calculate();
                } catch (const std::exception& again) {
                    engine::Debug::LogError(std::string("_Ошибка ") + again.what());
                }
            },
            true)
            ->SetTarget(this);
    }
}

void LocationsController::Calculate() {
    // Ends in one of three ways: a short absence is credited at once, a longer one is offered in
    // the window, and with the map open the offer waits.
    if (!m_Data) return;
    const LocationKey key = CurrentKey();
    LocationsConfigController* configs = Configs();
    float seconds = GetLocationPassiveTime(key);
    // Without a config controller both limits are 0: the time is cut to 0, and as 0 is not less
    // than 0 the branch for short absences is not taken.
    const float maxTime = configs ? configs->MaxTimeEarn() : 0.0f;
    // With a limit of 7200, an absence of 10000 s counts as 7200 s, and the start passed on below
    // becomes 7200 s before now.
    if (seconds > maxTime) seconds = maxTime;
    const BigIntegerWrapper amount =
        IncomeOr(m_Income.Get()).GetLocationIncomeForTimePassive(key, DeviceClock::Now() - SecondsToSpan(seconds), seconds);
    DebugExtension::Log(*this, "offline for " + Seconds(seconds) + " s at " + key.ToString() + ": " + amount.ToString());
    // The comparison is strict, so an absence of exactly the minimum goes on to the window.
    if (seconds < (configs ? configs->MinTimeEarn() : 0.0f)) {
        // The period is closed before the money moves: a second focus gain or the retry finds
        // nothing left to pay, and the forced save writes both together.
        Settle(key);
        if (amount.Sign() > 0) {
            if (auto* soft = Soft()) soft->AddValue(amount);
            DebugExtension::Log(*this, "offline income " + amount.ToString() + " for " + Seconds(seconds) + " s credited at " + key.ToString());
            m_OnForceSave.Invoke();
        }
        Report(key, seconds, amount, amount.Sign() > 0 ? OfflineIncome::Outcome::Credited : OfflineIncome::Outcome::None);
        return;
    }
    // Drops a flag left by an earlier run, so it is set again only for the amount found now.
    m_IsCanOpenCollectWindow = false;
    auto* map = m_Map.Get();
    if (map && map->MapIsOpen()) {
        // The flag lifts the minimum time in CheckCollectOnSwitch at the next switch. Nothing is
        // paid and the stamp stays as it is.
        m_IsCanOpenCollectWindow = amount.Sign() > 0;
        Report(key, seconds, amount, m_IsCanOpenCollectWindow ? OfflineIncome::Outcome::WaitsForMap : OfflineIncome::Outcome::None);
        return;
    }
    if (amount.Sign() > 0) Offer(key, amount, seconds);
    else Report(key, seconds, amount, OfflineIncome::Outcome::None);
}

void LocationsController::CheckCollectOnSwitch(const LocationKey& key) {
    // The whole passive time counts here, without the cap that Calculate applies, and the income
    // is asked for through the method that is not the passive one.
    const float seconds = GetLocationPassiveTime(key);
    const BigIntegerWrapper amount =
        IncomeOr(m_Income.Get()).GetLocationIncomeForTime(key, DeviceClock::Now() - SecondsToSpan(seconds), seconds);
    // The time must exceed the minimum: with a minimum of 60, 60 s brings no offer and 61 s does.
    // The flag set while the map was open replaces the time test, but an amount of 0 is still not
    // offered.
    if ((seconds > m_MinTimeEarn || m_IsCanOpenCollectWindow) && amount.Sign() > 0) Offer(key, amount, seconds);
}

void LocationsController::Offer(const LocationKey& key, const BigIntegerWrapper& amount, float seconds) {
    auto config = GetLocationConfig(key);
    // Asked of the table at each offer: a headless run puts its own collector in front of the window.
    auto* window = Hollin::Beans::Find<ICollectMoneyWindow>();
    if (!window || !config) {
        // Nothing is paid without the window, and the stamp stays where it was.
        DebugExtension::Log(*this, "no collection window: offline income " + amount.ToString() + " for " + Seconds(seconds) + " s at " +
                                       key.ToString() + " stays owed");
        Report(key, seconds, amount, OfflineIncome::Outcome::Owed);
        return;
    }
    // The new number makes earlier callbacks stale: once offer 4 replaces offer 3, a collect call
    // carrying 3 is refused.
    const int offer = ++m_OfferSerial;
    // The offer is marked open before the window is called, so a window that collects at once
    // finds it payable.
    m_OfferOpen = true;
    m_OfferKey = key;
    DebugExtension::Log(*this, "offline income " + amount.ToString() + " for " + Seconds(seconds) + " s offered at " + key.ToString());
    Report(key, seconds, amount, OfflineIncome::Outcome::Offered);
    // The window may keep the callback longer than this controller lives; the reference then tests
    // false and nothing happens.
    engine::Ref<LocationsController> self(this);
    window->SetLocation(*config, amount, seconds, Hollin::Beans::Find<services::IAnalyticEvents>(),
                        [self, offer, key](const BigIntegerWrapper& credited) {
                            if (self) self.Get()->Collect(offer, key, credited);
                        });
    window->Show();
}

void LocationsController::Collect(int offer, const LocationKey& key, const BigIntegerWrapper& credited) {
    // The number catches an offer that was replaced, and the flag catches a second call for the
    // same offer.
    if (offer != m_OfferSerial || !m_OfferOpen) {
        DebugExtension::LogError(*this, "offline income offer at " + key.ToString() + " was paid or replaced already, nothing credited");
        return;
    }
    // Closed before any money moves, so a further call made while the wallet is being credited is
    // turned away.
    m_OfferOpen = false;
    Settle(key);
    // Pays the amount the window decided on, which may differ from the one offered, to the island
    // of the offer's location even if the player has moved on since.
    if (auto* soft = Soft()) soft->AddValueAtIsland(credited, key.island);
    DebugExtension::Log(*this, "offline income " + credited.ToString() + " collected at " + key.ToString());
    Report(key, m_LastOfflineIncome.seconds, credited, OfflineIncome::Outcome::Collected);
    // Asked for last, so that the save holds both the settled period and the money.
    m_OnForceSave.Invoke();
}

// ---- Lifecycle ----

void LocationsController::Preload() {
    // Done in the PreInit stage, so the controller can be reached through its instance before its
    // own Init has run.
    SetInstance(this);
}

OperationStatus LocationsController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

void LocationsController::Init() {
    // Built anew even if an early switch has made a bridge already, so that it takes up the config
    // controller and loader present now.
    m_ViewAssetBridge = ConfigureViewAssetsBridge();
    // Connects the receivers to the change event, so SetLocation reaches them without calling
    // SelectLocation itself.
    m_SelectLocation = m_OnLocationChange.Subscribe([this](const LocationKey& key) { SelectLocation(key); });
}

OperationStatus LocationsController::Initing() {
    Init();
    return MasterFSM::kDone;
}

// The time away is settled once every participant of the scene has initialised: the lines
// of the location learn their level tables in their own Initing, which comes after this
// controller's, and an income counted before that is nothing.
OperationStatus LocationsController::PostInit() {
    CalculatedAfkEarn();
    return MasterFSM::kDone;
}

void LocationsController::OnFocus(bool focused) {
    if (focused) {
        CalculatedAfkEarn();
        return;
    }
    // No money moves on losing focus: the stamp set here is the start from which Calculate
    // measures at the next gain.
    if (LocationData* active = Find(CurrentKey())) active->SetPassive();
}

void LocationsController::BeforeExit() {
    // Leaves the same stamp as a loss of focus. The next start can count from it only if the
    // record is saved after this call.
    if (LocationData* active = Find(CurrentKey())) active->SetPassive();
}
