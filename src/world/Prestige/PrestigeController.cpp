/*
 * Keeps the prestige levels of the locations and carries out the reset that raises one. Load fills
 * m_GlobalData and builds m_Descriptions, whose entries hold an index into its records and a
 * price; m_CheapestDescription is an index into m_Descriptions. After a level changes they must be
 * brought up to date in that order: record, price, cheapest. Init connects the events: a purchase
 * adds a record, a balance change shows or hides the side button, a tap on it opens the
 * confirmation, and OnResetPrestige starts the reset.
 */
#include "world/Prestige/PrestigeController.h"

#include <algorithm>

#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "production/Lift/LiftController.h"
#include "production/LocationsConfigController.h"
#include "production/Mines/MinesController.h"
#include "platform/services/IAnalyticEvents.h"
#include "production/Interfaces/IManagerController.h"
#include "production/Interfaces/IResearchPrestigePrice.h"
#include "production/Trade/TradeController.h"
#include "world/Blockers/BlockController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/ICurrentLocation.h"
#include "world/Locations/LocationsController.h"
#include "world/Prestige/IPrestigeScreens.h"

using MasterFSM::Operation;
using MasterFSM::OperationStatus;
using Utility::Datas::BigIntegerWrapper;

namespace {

// Without the service the first location stands in, which is also the key of a default record.
LocationKey CurrentKey(const ICurrentLocation* locations) {
    return locations ? locations->CurrentKey() : LocationKey(Island::Island1, Location::Location1);
}

float PriceFactor(const IResearchPrestigePrice* research, Island island) {
    return research ? research->GetPrestiguePriceIsland(island) : 1.0f;
}

}  // namespace

// ---------------------------------------------------------------- start-up and persistence

OperationStatus PrestigeController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

OperationStatus PrestigeController::Initing() {
    Init();
    return MasterFSM::kDone;
}

void PrestigeController::Init() {
    // Data loaded earlier is kept; only a start without any gets the default record.
    if (!m_GlobalData) Load(nullptr);
    // Cleared first, so a repeated Init does not pile up a second set of subscriptions.
    m_Subscriptions.clear();
    m_Subscriptions.push_back(OnResetPrestige.Subscribe([this](LocationKey key) { ResetPrestige(key); }));
    if (auto* locations = m_LocationsController.Get())
        m_Subscriptions.push_back(locations->OnLocationBuy().Subscribe([this](LocationKey key) { ListenLocationBuy(key); }));
    if (auto* soft = m_SoftCurrencyController.Get())
        m_Subscriptions.push_back(soft->AfterChangeValue.Subscribe(
            [this](const Utility::Datas::IReadOnlyBigIntegerWrapper& balance, Island island) { ListenSoftCurrency(BigIntegerWrapper(balance), island); }));
    if (auto* screens = m_Screens.Get()) {
        screens->SetBuyPrestige([this] { ListenBuyPrestige(); });
        m_Subscriptions.push_back(screens->OnNotifyClicked().Subscribe([this](const std::string& type) { ListenEventButton(type); }));
        m_Subscriptions.push_back(screens->OnPrestigeWindowUnhidden().Subscribe([this] { SetDescriptions(); }));
    }
}

std::unique_ptr<Data> PrestigeController::GetSave() {
    if (!m_GlobalData) return nullptr;
    return m_GlobalData->Clone();
}

void PrestigeController::Load(std::unique_ptr<Data> data) {
    // Ownership moves only after the cast succeeds. Data of another type stays with the parameter,
    // is freed on return, and the default record is used as for null.
    auto* record = dynamic_cast<GlobalData<PresigeData>*>(data.get());
    if (record) {
        data.release();
        m_GlobalData.reset(record);
    } else {
        m_GlobalData = std::make_unique<GlobalData<PresigeData>>();
        m_GlobalData->AddLocation(PresigeData());
    }
    // Done before the descriptions are built, because their prices are worked out from these
    // levels.
    for (PresigeData& entry : m_GlobalData->datas)
        if (entry.prestige_level < 0) {
            DebugExtension::LogError(*this, "prestige level " + std::to_string(entry.prestige_level) + " of " + entry.location.ToString() +
                                                " in the save is below 0; it reads as 0");
            entry.prestige_level = 0;
        }
    // The old entries index the records that were just replaced, so they cannot be kept.
    m_Descriptions.clear();
    for (std::size_t i = 0; i < m_GlobalData->datas.size(); ++i) {
        const LocationKey key = m_GlobalData->datas[i].location;
        // Skipped records stay in the data, so the two lists do not line up: with a continent as
        // the second of three records, the descriptions 0 and 1 point to the records 0 and 2.
        if (IsContinent(key.island) || static_cast<int>(key.location) > static_cast<int>(m_LastDescribedLocation)) continue;
        AddDescription(i);
    }
    FindCheapestDesc();
}

// ---------------------------------------------------------------- queries

int PrestigeController::GetPrestigeLevel(const LocationKey& key) const {
    // Event and continent locations count as level 0 even if a record exists; FindPrestigeLevel
    // does not make this exception.
    if (key.island == Island::EventLocation || IsContinent(key.island)) return 0;
    // A location opened before prestige was kept has no record yet: it stands at level 0.
    return FindPrestigeLevel(key).value_or(0);
}

int PrestigeController::GetPrestigeLevel() const { return GetPrestigeLevel(CurrentKey(m_CurrentLocation.Get())); }

// Keeps "no record" apart from "level 0", which GetPrestigeLevel merges.
std::optional<int> PrestigeController::FindPrestigeLevel(const LocationKey& key) const {
    const PresigeData* record = m_GlobalData ? m_GlobalData->GetLocationData(key) : nullptr;
    if (!record) return std::nullopt;
    return record->prestige_level;
}

// The level is the index into the factor table, held to its ends. With the factors 1, 2, 4, level
// 1 gives 2, level 5 gives 4 and level -1 gives 1. A missing config gives 1 without a message; an
// empty table gives 1 too, but can be logged.
float PrestigeController::BonusOf(const PrestigeConfig* config, int level, bool logOutside) {
    if (!config) return 1.0f;
    const std::vector<float>& table = config->PrestigeFactor();
    if (table.empty()) {
        if (logOutside)
            engine::Debug::LogError("PrestigeController >>> the prestige table of " + config->LocationKey().ToString() +
                                " has no bonus factors; the income is not multiplied");
        return 1.0f;
    }
    if (level >= 0 && level < static_cast<int>(table.size())) return table[static_cast<std::size_t>(level)];
    if (logOutside)
        engine::Debug::LogError("PrestigeController >>> prestige level " + std::to_string(level) + " of " + config->LocationKey().ToString() +
                            " is outside its bonus table of " + std::to_string(table.size()) + " entries; the nearest entry holds");
    return level < 0 ? table.front() : table.back();
}

float PrestigeController::GetPrestigeBonus(const LocationKey& key) const {
    auto config = GetPrestigeConfig(key);
    const int level = GetPrestigeLevel(key);
    // Asked for every worker's cycle: a level already reported is only looked up.
    const bool unreported = !m_ReportedLevels.contains({key, level}) && m_ReportedLevels.emplace(key, level).second;
    // The flag is true only the first time this key and level are asked for, so BonusOf logs a
    // level outside the table once and not at every call. The pair is noted whether or not there
    // was anything to log.
    return BonusOf(config.get(), level, unreported);
}

std::shared_ptr<PrestigeController::PrestigeConfig> PrestigeController::GetPrestigeConfig(const LocationKey& key) const {
    // A callback that is set takes the place of the config controller altogether, even when it
    // returns null.
    if (m_PrestigeConfigs) return m_PrestigeConfigs(key);
    auto* configs = m_LocationsConfigs.Get();
    return configs ? configs->GetPrestigeConfig(key) : nullptr;
}

std::shared_ptr<LocationConfig> PrestigeController::GetLocationConfig(const LocationKey& key) const {
    if (m_LocationConfigs) return m_LocationConfigs(key);
    auto* locations = m_LocationsController.Get();
    return locations ? locations->GetLocationConfig(key) : nullptr;
}

BigIntegerWrapper PrestigeController::GetPrestigePrice(const LocationKey& key, int level) const {
    auto config = GetPrestigeConfig(key);
    // -1 means there is no price; CanPrestige refuses negative prices, so a location without a
    // config cannot be reset for prestige.
    return config ? config->GetPrestigePrice(level) : BigIntegerWrapper(-1);
}

std::vector<int> PrestigeController::GetPrestigeLevels() const {
    std::vector<int> levels;
    if (m_GlobalData)
        for (const PresigeData& record : m_GlobalData->datas) levels.push_back(record.prestige_level);
    return levels;
}

int PrestigeController::GetAllPrestigeLevel() const {
    int total = 0;
    // Adds up the levels as recorded, without the exceptions GetPrestigeLevel makes for event and
    // continent locations.
    for (int level : GetPrestigeLevels()) total += level;
    return total;
}

// Descriptions hold an index and not a pointer, since adding a location can move the records. The
// result should not be kept across an AddLocation for the same reason.
const PresigeData* PrestigeController::DataOf(const PrestigeDescription& description) const {
    if (!m_GlobalData || description.RecordIndex >= m_GlobalData->datas.size()) return nullptr;
    return &m_GlobalData->datas[description.RecordIndex];
}

const PrestigeDescription* PrestigeController::GetDescriptionByKey(const LocationKey& key) const {
    for (const PrestigeDescription& description : m_Descriptions)
        if (description.Key == key) return &description;
    return nullptr;
}

const PrestigeDescription* PrestigeController::CheapestDescription() const {
    if (!m_CheapestDescription || *m_CheapestDescription >= m_Descriptions.size()) return nullptr;
    return &m_Descriptions[*m_CheapestDescription];
}

bool PrestigeController::CanPrestige(const LocationKey& key) const {
    // The price at the present level is that of the next step. Zero is allowed; a negative price
    // means there is no next step.
    return GetPrestigePrice(key, GetPrestigeLevel(key)) >= BigIntegerWrapper(0);
}

// ---------------------------------------------------------------- descriptions

void PrestigeController::AddDescription(std::size_t recordIndex) {
    const PresigeData& record = m_GlobalData->datas[recordIndex];
    // The price is a snapshot for the level at this moment, so whoever changes the level must call
    // RefreshPrices afterwards.
    m_Descriptions.push_back({GetLocationConfig(record.location), record.location, recordIndex,
                              GetPrestigePrice(record.location, record.prestige_level)});
}

void PrestigeController::RefreshPrices(const LocationKey& key) {
    for (PrestigeDescription& description : m_Descriptions)
        if (description.Key == key)
            if (const PresigeData* record = DataOf(description)) description.PrestigePrice = GetPrestigePrice(key, record->prestige_level);
}

void PrestigeController::FindCheapestDesc() {
    // A location whose price table has ended cannot be bought, so it is never the one the
    // side button offers.
    m_CheapestDescription.reset();
    BigIntegerWrapper cheapest;
    for (std::size_t i = 0; i < m_Descriptions.size(); ++i) {
        const PrestigeDescription& description = m_Descriptions[i];
        if (description.Key.island == Island::EventLocation || description.IsMaxed()) continue;
        // The island's research factor only weighs the comparison: 100 at factor 0.5 counts as 50
        // and beats 80 at factor 1, while the stored price stays 100.
        BigIntegerWrapper scaled = description.PrestigePrice * PriceFactor(m_PrestigePrice.Get(), description.Key.island);
        // The first candidate is taken without a comparison, as cheapest holds no price yet. On a
        // tie the earlier description stays.
        if (!m_CheapestDescription || scaled < cheapest) {
            m_CheapestDescription = i;
            cheapest = std::move(scaled);
        }
    }
}

void PrestigeController::ListenLocationBuy(const LocationKey& key) {
    // Continents get no record here, and a purchase before any data is loaded is ignored.
    if (IsContinent(key.island) || !m_GlobalData) return;
    m_GlobalData->AddLocation(PresigeData(key, 0));
    // Relies on AddLocation putting the new record last.
    AddDescription(m_GlobalData->datas.size() - 1);
    FindCheapestDesc();
}

// ---------------------------------------------------------------- side button

void PrestigeController::ListenSoftCurrency(const BigIntegerWrapper& balance, Island) {
    auto* screens = m_Screens.Get();
    const PrestigeDescription* cheapest = CheapestDescription();
    if (cheapest && cheapest->Key.island == Island::EventLocation) return;
    const PresigeData* record = cheapest ? DataOf(*cheapest) : nullptr;
    const LocationKey current = CurrentKey(m_CurrentLocation.Get());
    // The button is for the cheapest location, and only while the player is there. At equal
    // factors, standing at a location that costs 100 while another costs 80 hides it even with a
    // balance of 150. A balance equal to the price is enough.
    const bool show = cheapest && record && !cheapest->IsMaxed() && balance >= cheapest->PrestigePrice &&
                      record->prestige_level <= m_MaxNotifyLevel && cheapest->Key == current &&
                      static_cast<int>(current.island) <= static_cast<int>(Island::Island6);
    if (!screens) return;
    if (show) screens->ShowNotify(m_SpecialNotifyType, event_icon);
    else screens->HideNotify(m_SpecialNotifyType);
}

void PrestigeController::ListenEventButton(const std::string& type) {
    // The event reports taps on side buttons of other types as well.
    if (type != m_SpecialNotifyType) return;
    const PrestigeDescription* cheapest = CheapestDescription();
    auto* screens = m_Screens.Get();
    // The location is the cheapest one at the moment of the tap, not the one for which the button
    // was shown.
    if (cheapest && screens) screens->ShowPrestigeConfirm(cheapest->Key);
}

void PrestigeController::ListenBuyPrestige() {
    // Only pays the hard currency reward; lines and level are changed by ResetPrestige, which has
    // its own event.
    if (auto* hard = m_HardCurrencyController.Get()) hard->AddValue(BigIntegerWrapper(m_ValueReward));
}

// ---------------------------------------------------------------- windows

void PrestigeController::ShowWindow() {
    if (auto* screens = m_Screens.Get()) screens->SetPrestigeWindow(*this, true);
}

void PrestigeController::SetDescriptions() {
    if (auto* screens = m_Screens.Get()) screens->SetPrestigeWindow(*this, false);
}

// ---------------------------------------------------------------- the reset

void PrestigeController::ResetLines(const LocationKey& key) {
    // Resets what each controller holds for the location and skips those not present. The prestige
    // record is left alone, so callers decide whether the level changes.
    if (auto* mines = m_Mines.Get()) mines->ResetPrestige(key);
    if (auto* lift = m_Lift.Get()) lift->ResetPrestige(key);
    if (auto* trade = m_Trade.Get()) trade->ResetPrestige(key);
    if (auto* managers = m_ManagerController.Get()) managers->ResetPrestige(key);
    if (auto* blocks = m_Blocks.Get()) blocks->ResetPrestige(key);
}

bool PrestigeController::ResetPrestige(const LocationKey& key) {
    if (!m_GlobalData) Load(nullptr);
    // Has to come before ResetLines, so that a refusal leaves everything as it was. It asks only
    // whether a next price exists, not what the balance is.
    if (!CanPrestige(key)) {
        DebugExtension::LogError(*this, "no further prestige of " + key.ToString() + " in its price table; nothing is reset");
        return false;
    }
    ResetLines(key);
    PresigeData* record = m_GlobalData->GetLocationData(key);
    // A location opened before prestige was kept gets its record here, at level 0, so that the
    // step below makes it 1.
    if (!record) {
        m_GlobalData->AddLocation(PresigeData(key, 0));
        // Fetched after the insertion, which may have moved the records.
        record = &m_GlobalData->datas.back();
    }
    ++record->prestige_level;
    // The reset lines and the new level go to disk in one pass: a crash before it leaves the
    // old location at its old level, never one without the other.
    m_OnForceSave.Invoke();
    if (auto* locations = m_LocationsController.Get()) locations->SetLocation(key);
    if (auto* screens = m_Screens.Get()) screens->CloseAllWindows();
    // The next price follows the new level at once, so the side button never offers the
    // price of a level already done.
    RefreshPrices(key);
    // The raised price can hand the place to another location: if this one goes from 100 to 500,
    // one at 300 becomes the cheapest.
    FindCheapestDesc();
    // Reads the level again and so must follow the increment: the first prestige is reported as 1.
    SetAnalytics(key);
    // Hidden whatever the new price is; the next balance change decides anew whether it shows.
    if (auto* screens = m_Screens.Get()) screens->HideNotify(m_SpecialNotifyType);
    // Raised last, so listeners find the new level, prices and cheapest location in place.
    ResetPrestigeLocation.Invoke(key);
    return true;
}

// Clears the lines without raising the level, so the prices stay valid. Unlike ResetPrestige it
// asks for no save and does not switch the location.
void PrestigeController::ResetLocation(const LocationKey& key) {
    ResetLines(key);
    if (auto* screens = m_Screens.Get()) screens->CloseAllWindows();
    FindCheapestDesc();
}

void PrestigeController::ResetEvent(const LocationKey& key) { ResetLines(key); }

void PrestigeController::SetAnalytics(const LocationKey& key) const {
    const int level = GetPrestigeLevel(key);
    DebugExtension::Log(*this, "MineID " + std::to_string(static_cast<int>(key.location)) + " + \n PrestigeNumber " + std::to_string(level));
    auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>();
    if (!analytics) return;
    // MineID is the location's number alone, without its island, and PrestigeNumber is sent as
    // text.
    nlohmann::json parameters{{"MineID", static_cast<int>(key.location)}, {"PrestigeNumber", std::to_string(level)}};
    analytics->LogEvent("Prestige", parameters, services::AnalyticType::ProductAnalytics);
}
