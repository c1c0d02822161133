/*
 * Owns the player's saved record and builds the analytics properties and the reminders from it and
 * from neighbouring controllers. Load puts a record in place and GetSave hands out a copy of it.
 * Initing reads the two versions, counts the run, and only then sets m_IsInit, the flag
 * GetUserProperties checks before it gathers anything. The neighbours are asked again at each
 * call, so the properties follow their present state, while the versions stay as Initing found
 * them.
 */
#include "services/Player/PlayerController.h"

#include <nlohmann/json.hpp>

#include "ads/Interstitial/InterstitialController.h"
#include "ads/NoAds/NoAdsController.h"
#include "ads/Tickets/AdvertisingTicketController.h"
#include "continents/ContinentTasksController.h"
#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/ConstantsBalance/ConstantsConfig.h"
#include "equipment/EquipmentAnalytic.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "production/Locations.h"
#include "platform/services/IAnalyticEvents.h"
#include "core/Notifications/INotificationSwitch.h"
#include "services/Support/ISupportPlayerId.h"
#include "supermanagers/SuperManagersController.h"
#include "world/Currency/HardCurrencyController.h"

namespace {

std::string BuiltInVersion() {
    // A missing resource gives "0" without a log entry. Parsing runs with exceptions off, so
    // broken text becomes a discarded value that fails is_object and ends in the logged "0" below.
    auto text = engine::Resources::LoadText("Version");
    if (!text) return "0";
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_object() && json.contains("Version") && json["Version"].is_string()) return json["Version"].get<std::string>();
    engine::Debug::LogError("PlayerController >>> Version: no \"Version\" text");
    return "0";
}

std::int32_t IslandValue(const LocationKey& key) { return static_cast<std::int32_t>(key.island); }
std::int32_t LocationValue(const LocationKey& key) { return static_cast<std::int32_t>(key.location); }

// The higher island first, then the deeper location of that island.
bool IsHigher(const LocationKey& candidate, const LocationKey& current) {
    // The location counts only between equal islands: island 2, location 1 beats island 1,
    // location 9. Equal keys are not higher, so the earlier entry stays on a tie.
    if (IslandValue(candidate) != IslandValue(current)) return IslandValue(candidate) > IslandValue(current);
    return LocationValue(candidate) > LocationValue(current);
}

}  // namespace

std::unique_ptr<Data> PlayerController::GetSave() {
    // Stamped on each save, so the last save before the game closes is what leaves the exit time
    // in the record.
    m_Data->last_exit = SerializedDateTime::Now();
    return m_Data->Clone();
}

void PlayerController::Load(std::unique_ptr<Data> data) {
    // Ownership moves only once the cast has succeeded. Null data or a record of another type
    // fails the cast, is freed with the parameter, and a default record takes its place, so m_Data
    // is not null after this.
    if (auto* typed = dynamic_cast<PlayerData*>(data.get())) {
        data.release();
        m_Data.reset(typed);
    } else {
        m_Data = std::make_unique<PlayerData>();
    }
    // This replaces the loaded value, so the time of the previous run can't be read from the
    // record after Load.
    m_Data->last_run = SerializedDateTime::Now();
}

MasterFSM::OperationStatus PlayerController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus PlayerController::Initing() {
    // Without a provider, or when the config isn't found, the balance version keeps its initial
    // "0"; Value is read only after Success.
    if (auto* provider = m_Configs.Get()) {
        auto constants = provider->TryGetConfig<ConstantsBalance::ConstantsConfig>();
        if (constants.Success) m_BalanceVersion = constants.Value->BalanceVersion();
    }
    // An application version 1.4 with a built-in version "37" gives "1.4(37)".
    m_BuildVersion = engine::Application::Version() + "(" + BuiltInVersion() + ")";
    // Counted before the report below, so a new record, which starts at 0, reports TotalRuns as 1.
    ++m_Data->total_runs;
    // Initialised before the report, so the start of a run carries the player's properties
    // like every later event instead of an empty set.
    m_IsInit = true;
    if (auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>())
        analytics->LogEvent("StartRun", {{"TotalRuns", m_Data->total_runs}}, services::AnalyticType::ProductAnalytics);
    return MasterFSM::kDone;
}

int PlayerController::GetCountMineOpen() const {
    const auto* tasks = ContinentTasksController::Instance();
    return tasks ? tasks->GetMineIdLast() : 0;
}

int PlayerController::GetCountSuperManagersOpen() const {
    const auto* supers = SuperManagersController::Instance();
    return supers ? supers->GetCountBaySuperManager() : 0;
}

std::optional<LocationKey> PlayerController::MaxMine(const std::optional<std::vector<LocationKey>>& opened) {
    // No list at all is logged as an error, while an empty list is a normal answer; the caller
    // gets nullopt for both.
    if (!opened) {
        engine::Debug::LogError("PlayerController >>> locationsOpens is null");
        return std::nullopt;
    }
    if (opened->empty()) return std::nullopt;
    // The first entry is the starting value and doesn't pass the island check; the later ones must
    // be on Island6 or below to compete with it.
    LocationKey top = opened->front();
    for (std::size_t i = 1; i < opened->size(); ++i) {
        const LocationKey& key = (*opened)[i];
        if (IslandValue(key) > static_cast<std::int32_t>(Island::Island6)) continue;
        if (IsHigher(key, top)) top = key;
    }
    return top;
}

LocationKey PlayerController::MaxContinentMine(const std::optional<std::vector<LocationKey>>& opened) {
    // Unlike MaxMine, this takes a missing list quietly, as if it were empty. The search begins at
    // the second entry and keeps only continent keys; if there are none, the result is a default
    // LocationKey rather than nullopt, so callers can use it without a test.
    std::optional<LocationKey> top;
    if (opened)
        for (std::size_t i = 1; i < opened->size(); ++i) {
            const LocationKey& key = (*opened)[i];
            if (!IsContinent(key.island)) continue;
            if (!top || IsHigher(key, *top)) top = key;
        }
    return top.value_or(LocationKey{});
}

std::optional<LocationKey> PlayerController::GetMaxMine() const { return MaxMine(Locations::OpenedLocations()); }

LocationKey PlayerController::GetMaxContinentMine() const { return MaxContinentMine(Locations::OpenedLocations()); }

std::map<std::string, nlohmann::json> PlayerController::GetUserProperties() const {
    std::map<std::string, nlohmann::json> properties;
    if (!m_IsInit) return properties;
    // The two open counts go out as text, while the ad, ticket and equipment counts further down
    // are numbers; changing either form changes the type the analytics receive.
    properties["c_mine_open"] = std::to_string(GetCountMineOpen());
    properties["supermanagers_open"] = std::to_string(GetCountSuperManagersOpen());
    properties["balance_version"] = m_BalanceVersion;
    properties["bundle_vesion"] = m_BuildVersion;
    auto top = GetMaxMine();
    // With no opened location the key is still present, holding JSON null.
    properties["Top_Mine"] = top ? nlohmann::json(top->ToString()) : nlohmann::json();
    properties["Top_Emerald_Mine"] = GetMaxContinentMine().ToString();
    properties["traffic_source"] = engine::PlayerPrefs::GetString(kTrafficSourceKey, "organic");
    auto* hard = HardCurrencyController::Instance();
    auto copy = hard ? hard->CurrencyValue() : nullptr;
    properties["cash"] = copy ? copy->ToString() : "0";
    std::string supportId;
    if (auto* support = m_Support.Get()) supportId = support->PlayerId();
    properties["Support_User_Id"] = supportId;
    // The counters of the ads and the equipment; a controller that is not there counts nothing.
    auto* rewarded = NoAdsController::Instance();
    properties["total_ads"] = rewarded ? rewarded->ShowCount() : 0;
    auto* interstitials = m_Interstitials.Get();
    properties["Inter_total"] = interstitials ? interstitials->ShowCount() : 0;
    auto* tickets = m_Tickets.Get();
    properties["TicketCount"] = tickets ? tickets->TicketCount() : 0;
    auto* equipment = m_Equipment.Get();
    // Each step tests the pointer before it, so a missing controller, parameter set or analytic
    // ends as a null analytic and gives 0 here and for the three reagent counts.
    const ParametersEquipment* parameters = equipment ? equipment->GetParametersEquipment() : nullptr;
    const EquipmentAnalytic* analytic = parameters ? parameters->Analytic : nullptr;
    properties["Item_craft_upgrade"] = analytic ? analytic->GetItemCraftUpgrade() : 0;
    // The rare reagents' rarity ends in a Cyrillic "у", as the reagent table spells it.
    const std::pair<const char*, const char*> reagents[] = {{"Reagents_Common", "Common"}, {"Reagents_Rare", "Rar\u0443"}, {"Reagents_Zedo", "Zedo"}};
    for (const auto& [property, rarity] : reagents) properties[property] = analytic ? analytic->GetCountReagentsToType(rarity) : 0;
    return properties;
}

std::optional<std::vector<PushInfo>> PlayerController::GetPushes() {
    auto* notifications = m_Notifications.Get();
    // With no switch, or with notifications turned off, the answer is nullopt rather than an empty
    // list.
    if (!notifications || !notifications->NeedSendNotification()) return std::nullopt;
    // Taken once, so all the reminders count from the same moment: hour 8 is eight hours after it
    // and hour 20 twenty hours after it.
    const DateTime tomorrow = PushInfo::NextDay();
    struct Reminder {
        int hour;
        const char* title;
        const char* text;
        std::int32_t repeat;
    };
    // The table holds localization keys, which are looked up at each call. The four "come back"
    // rows repeat with PushInfo::DAY; the daily reward row has repeat 0.
    static constexpr Reminder kReminders[] = {
        {8, "Push_ComeBackToGame1_Title", "Push_ComeBackToGame1_Description", PushInfo::DAY},
        {12, "Push_ComeBackToGame2_Title", "Push_ComeBackToGame2_Description", PushInfo::DAY},
        {16, "Push_ComeBackToGame3_Title", "Push_ComeBackToGame3_Description", PushInfo::DAY},
        {20, "Push_ComeBackToGame4_Title", "Push_ComeBackToGame4_Description", PushInfo::DAY},
        {0, "Push_DailyReward21_Title", "Push_DailyReward30_Description", 0},
    };
    std::vector<PushInfo> pushes;
    for (const Reminder& reminder : kReminders)
        pushes.push_back({tomorrow + std::chrono::hours(reminder.hour), TextLocalizer::Localize(reminder.title),
                          TextLocalizer::Localize(reminder.text), reminder.repeat});
    return pushes;
}
