/*
 * Hands out location configs, completing them with generated line configs on the way, and answers
 * balance, prestige and currency questions. Its sources are the big locations config, which comes
 * through BigLocations(), and the templates and prestige tables, which come from the configs
 * provider; each is fetched on first need and then held. The two ReadAhead methods only start work
 * early, and the ordinary getters collect the result. Line configs can be added only once the
 * balance bundle is loaded, so a config requested earlier is returned as it is and completed by a
 * later request.
 */
#include "production/LocationsConfigController.h"

#include "core/DebugExtension.h"
#include "platform/tasks/ThreadPool.h"
#include "production/Locations.h"

using CoreGameplay::BalancePrestige::PrestigeConfig;
using CoreGameplay::BalancePrestige::PrestigeConfigs;
using CoreGameplay::BalanceTemplate::AllBalanceTemplateConfig;

// The key whose prestige table stands in for locations that have none of their own.
LocationsConfigController::LocationsConfigController() : m_DefaultPrestigeLocationKey(Island::Island1, Location::Location2) {}

const std::shared_ptr<BigLocationsConfig>& LocationsConfigController::BigLocations() {
    // The flag marks that a load was tried, not that it succeeded. A load that gave null is
    // therefore not repeated on each call, and the null is returned from then on.
    if (!m_BigLocationsConfig && !m_BigLocationsConfigLoaded) {
        m_BigLocationsConfigLoaded = true;
        // get() blocks until a reading still in progress ends, and leaves the future invalid, so
        // the result can be taken just once. With no reading started, the asset is loaded here on
        // the calling thread.
        m_BigLocationsConfig = m_BigLocationsAhead.valid() ? m_BigLocationsAhead.get().Take() : BigLocationsConfig::Load();
    }
    return m_BigLocationsConfig;
}

void LocationsConfigController::ReadBigLocationsAhead() {
    // Nothing to start when a config is set, a load was already tried or a reading is waiting to
    // be taken.
    if (m_BigLocationsConfig || m_BigLocationsConfigLoaded || m_BigLocationsAhead.valid()) return;
    // The reading shares its work with the thread pool, which (with the task scheduler it
    // registers in the engine) must come to be on this thread, not on the reading's.
    tasks::ThreadPool::Get();
    // The lambda captures nothing, so the worker does not touch this controller; the result
    // reaches it only through the future. The launch policy forces a real thread, since a deferred
    // task would run only inside get() and save no time.
    m_BigLocationsAhead = std::async(std::launch::async, [] { return BigLocationsConfig::Read(); });
}

void LocationsConfigController::ReadTemplatesAhead() {
    // Returning early leaves no mark, so a call made before the bundle is loaded can simply be
    // repeated later.
    if (m_AllBalanceTemplateConfig || !m_ConfigsProvider || !BalanceBundleLoaded()) return;
    m_ConfigsProvider->ReadAhead<AllBalanceTemplateConfig>();
}

// The pointer is borrowed: the member keeps the templates alive, and callers here use it only
// within one call. A failed fetch is not remembered, so the next call asks the provider again,
// unlike BigLocations().
AllBalanceTemplateConfig* LocationsConfigController::Templates() {
    if (!m_AllBalanceTemplateConfig && m_ConfigsProvider) {
        auto result = m_ConfigsProvider->TryGetConfig<AllBalanceTemplateConfig>();
        if (result.Success) m_AllBalanceTemplateConfig = result.Value;
    }
    return m_AllBalanceTemplateConfig.get();
}

bool LocationsConfigController::BalanceBundleLoaded() { return m_LoadRequester && m_LoadRequester->GetLoadedData(m_BalanceBundle) != nullptr; }

// The location is resolved at each call, so the same line can give another config after the player
// moves.
std::shared_ptr<ProductionLineConfig> LocationsConfigController::GetBalanceTemplateConfig(const LineKey& line) {
    return GetBalanceTemplateConfig(Locations::Current(), line);
}

std::shared_ptr<ProductionLineConfig> LocationsConfigController::GetBalanceTemplateConfig(const LocationKey& location, const LineKey& line) {
    auto* templates = Templates();
    return templates ? templates->GetBalanceTemplateConfig(location, line) : nullptr;
}

std::shared_ptr<const AllBalanceTemplateConfig::LineConfigs> LocationsConfigController::GetAllBalanceTemplateConfigs(const LocationKey& location) {
    auto* templates = Templates();
    return templates ? templates->GetBalanceTemplateConfigs(location) : nullptr;
}

bool LocationsConfigController::CheckThereBalance(const LocationKey& location) {
    auto* templates = Templates();
    return templates && templates->CheckThereBalance(location);
}

// Works on the config in place and returns the same pointer, so every holder of that config sees
// the added lines.
std::shared_ptr<LocationConfig> LocationsConfigController::GetLocationConfig(std::shared_ptr<LocationConfig> config, const LocationKey& key) {
    if (!config) {
        DebugExtension::LogError(*this, "locationConfig == null");
        return nullptr;
    }
    // The order matters: a config that already has its data is returned without looking at the
    // bundle, and without the bundle neither branch below runs. Choosing the defaults that early
    // would fill the config before its generated lines could be looked up.
    if (config->CheckDataExistence() || !BalanceBundleLoaded()) return config;
    if (CheckThereBalance(key)) {
        // The shared pointer stays in a local so that the raw pointer passed on is valid for the
        // whole call.
        auto lines = GetAllBalanceTemplateConfigs(key);
        config->SetProdConfigs(lines.get());
    } else {
        config->SetDefaultConfigs();
    }
    return config;
}

std::shared_ptr<LocationConfig> LocationsConfigController::GetLocation(const LocationKey& key) {
    // The call is also what fills m_BigLocationsConfig, which is used directly below; the member
    // must not be read before it.
    if (!BigLocations()) {
        DebugExtension::LogError(*this, "m_BigLocationsConfig == null");
        return nullptr;
    }
    return GetLocationConfig(m_BigLocationsConfig->GetLocation(key), key);
}

std::shared_ptr<LocationConfig> LocationsConfigController::GetSoftLocation(const LocationKey& key) {
    if (!BigLocations()) {
        DebugExtension::LogError(*this, "m_BigLocationsConfig == null");
        return nullptr;
    }
    return GetLocationConfig(m_BigLocationsConfig->GetSoftLocation(key), key);
}

// Null, empty and unloaded cases each log their own message and give null, so a non-null result
// always comes from a non-empty key list.
std::shared_ptr<std::vector<std::shared_ptr<LocationConfig>>> LocationsConfigController::GetLocations(const std::vector<LocationKey>* keys) {
    if (!BigLocations()) {
        DebugExtension::LogError(*this, "m_BigLocationsConfig == null");
        return nullptr;
    }
    if (!keys) {
        DebugExtension::LogError(*this, "keys == null");
        return nullptr;
    }
    if (keys->empty()) {
        DebugExtension::LogError(*this, "keys.Count == 0");
        return nullptr;
    }
    auto configs = std::make_shared<std::vector<std::shared_ptr<LocationConfig>>>(m_BigLocationsConfig->GetLocations(*keys));
    // Each config is completed under its own key rather than the key at the same position in the
    // list, so the order of the result does not matter. The returned pointer can be dropped
    // because the completion happens in place.
    for (auto& config : *configs) GetLocationConfig(config, config->Location());
    return configs;
}

std::vector<std::shared_ptr<LocationConfig>> LocationsConfigController::GetLocationDesigns(const std::vector<LocationKey>& keys) {
    // Without the big config the list is empty and nothing is logged, unlike in GetLocations.
    return BigLocations() ? m_BigLocationsConfig->GetLocations(keys) : std::vector<std::shared_ptr<LocationConfig>>{};
}

std::shared_ptr<LocationConfig> LocationsConfigController::GetLocationDesign(const LocationKey& key) {
    if (!BigLocations()) {
        DebugExtension::LogError(*this, "m_BigLocationsConfig == null");
        return nullptr;
    }
    auto config = m_BigLocationsConfig->GetLocation(key);
    if (!config) DebugExtension::LogError(*this, "locationConfig == null");
    return config;
}

IslandBlock LocationsConfigController::GetLocationsAtIsland(Island island) {
    return BigLocations() ? m_BigLocationsConfig->GetLocationsAtIsland(island) : IslandBlock{};
}

std::vector<LocationKey> LocationsConfigController::GetAllLocations() {
    return BigLocations() ? m_BigLocationsConfig->GetAllLocations() : std::vector<LocationKey>{};
}

// From here on, the plain lookups answer a missing big config with a neutral value (0, an empty
// list or an empty string) and log nothing.
float LocationsConfigController::MinTimeEarn() { return BigLocations() ? m_BigLocationsConfig->MinTimeEarn() : 0; }
float LocationsConfigController::MaxTimeEarn() { return BigLocations() ? m_BigLocationsConfig->MaxTimeEarn() : 0; }
std::vector<Island> LocationsConfigController::PlayableIsland() {
    return BigLocations() ? m_BigLocationsConfig->PlayableIsland() : std::vector<Island>{};
}

std::string LocationsConfigController::GetCurrentCurrency(const LocationKey& key) {
    return BigLocations() ? m_BigLocationsConfig->GetCurrentCurrency(key) : std::string();
}
std::string LocationsConfigController::GetCurrentCurrency(Island island) {
    return BigLocations() ? m_BigLocationsConfig->GetCurrentCurrency(island) : std::string();
}
std::string LocationsConfigController::GetCurrentLotOfMoneySprite(const LocationKey& key) {
    return BigLocations() ? m_BigLocationsConfig->GetCurrentLotOfMoneySprite(key) : std::string();
}
std::string LocationsConfigController::GetCurrentCurrencyIconByIndex(const LocationKey& key, int index) {
    return BigLocations() ? m_BigLocationsConfig->GetCurrentCurrencyIconByIndex(key, index) : std::string();
}
std::string LocationsConfigController::GetCurrentCurrencyInstantCash(const LocationKey& key) {
    return BigLocations() ? m_BigLocationsConfig->GetCurrentCurrencyInstantCash(key) : std::string();
}

std::shared_ptr<PrestigeConfigs> LocationsConfigController::GetPrestigeConfigs() {
    // Only a success is kept, so a request made too early does not block later ones.
    if (!m_PrestigeConfigs && m_ConfigsProvider) {
        auto result = m_ConfigsProvider->TryGetConfig<PrestigeConfigs>();
        if (result.Success) m_PrestigeConfigs = result.Value;
    }
    return m_PrestigeConfigs;
}

std::shared_ptr<PrestigeConfig> LocationsConfigController::GetPrestigeConfig(const LocationKey& key) {
    // Asked for every count of a line's income: the held table is read in place, not shared.
    if (!m_PrestigeConfigs) GetPrestigeConfigs();
    if (!m_PrestigeConfigs) return nullptr;
    const auto& map = m_PrestigeConfigs->MapConfigs;
    if (auto it = map.find(key); it != map.end()) return it->second;
    // For example, if (Island2, Location3) has no entry, the search is repeated with (Island1,
    // Location2), and the error is logged only when both are absent.
    if (auto it = map.find(m_DefaultPrestigeLocationKey); it != map.end()) return it->second;
    DebugExtension::LogError(*this, "no prestige config for " + key.ToString() + " nor for " + m_DefaultPrestigeLocationKey.ToString());
    return nullptr;
}
