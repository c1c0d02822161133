#pragma once
// How the game reaches the generated balance: it completes each location config with its
// generated line configs the first time the config is handed out, and serves the prestige
// tables and the big locations config. One instance serves both scenes.
#include <future>
#include <memory>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/IDataLoadRequester.h"
#include "platform/engine/Component.h"
#include "production/BalancePrestige/PrestigeConfigs.h"
#include "production/BalanceTemplate/AllBalanceTemplateConfig.h"
#include "production/BigLocationsConfig.h"

class LocationsConfigController final : public engine::Component, public Hollin::Injectable {
public:
    static constexpr const char* m_BalanceBundle = "common/balance";

    LocationsConfigController();

    // The asset the controller serves; the built-in one is loaded when none is set.
    void SetBigLocationsConfig(std::shared_ptr<BigLocationsConfig> config) { m_BigLocationsConfig = std::move(config); }
    const std::shared_ptr<BigLocationsConfig>& BigLocations();
    // Starts reading the built-in asset on a worker thread, for BigLocations to take when it is
    // first asked for (waiting for the rest of the reading if need be); a broken asset is
    // logged then, as a reading there would log it.
    void ReadBigLocationsAhead();
    // Starts building the generated balance on worker threads once its bundle is here, for the
    // first location handed out completed to take: the start asks for it only when the game
    // scene makes the mine's lines, and has the scenery to load meanwhile.
    void ReadTemplatesAhead();

    // The line at the current location.
    std::shared_ptr<ProductionLineConfig> GetBalanceTemplateConfig(const LineKey& line);
    std::shared_ptr<ProductionLineConfig> GetBalanceTemplateConfig(const LocationKey& location, const LineKey& line);
    std::shared_ptr<const CoreGameplay::BalanceTemplate::AllBalanceTemplateConfig::LineConfigs> GetAllBalanceTemplateConfigs(
        const LocationKey& location);
    bool CheckThereBalance(const LocationKey& location);

    // The same config, completed with its line configs unless it has them or the balance
    // bundle is not loaded yet.
    std::shared_ptr<LocationConfig> GetLocationConfig(std::shared_ptr<LocationConfig> config, const LocationKey& key);
    std::shared_ptr<LocationConfig> GetLocation(const LocationKey& key);
    std::shared_ptr<LocationConfig> GetSoftLocation(const LocationKey& key);
    // Null (logged) for a missing or empty key list.
    std::shared_ptr<std::vector<std::shared_ptr<LocationConfig>>> GetLocations(const std::vector<LocationKey>* keys);
    // The configs of the keys as designed, not completed: for what needs only their names,
    // icons or view assets, which generating every location's lines would only slow down.
    std::vector<std::shared_ptr<LocationConfig>> GetLocationDesigns(const std::vector<LocationKey>& keys);
    // One key's config as designed, the continents' and the event island's too; null (logged)
    // for a key the asset does not hold.
    std::shared_ptr<LocationConfig> GetLocationDesign(const LocationKey& key);
    IslandBlock GetLocationsAtIsland(Island island);
    std::vector<LocationKey> GetAllLocations();
    float MinTimeEarn();
    float MaxTimeEarn();
    std::vector<Island> PlayableIsland();

    std::string GetCurrentCurrency(const LocationKey& key);
    std::string GetCurrentCurrency(Island island);
    std::string GetCurrentLotOfMoneySprite(const LocationKey& key);
    std::string GetCurrentCurrencyIconByIndex(const LocationKey& key, int index);
    std::string GetCurrentCurrencyInstantCash(const LocationKey& key);

    std::shared_ptr<CoreGameplay::BalancePrestige::PrestigeConfigs> GetPrestigeConfigs();
    // A location without its own table gets the one of (Island1, Location2); null (logged)
    // when that is missing too.
    std::shared_ptr<CoreGameplay::BalancePrestige::PrestigeConfig> GetPrestigeConfig(const LocationKey& key);
    std::shared_ptr<CoreGameplay::BalancePrestige::PrestigeConfig> GetPrestigeConfig(const LocationConfig& config) {
        return GetPrestigeConfig(config.Location());
    }

private:
    CoreGameplay::BalanceTemplate::AllBalanceTemplateConfig* Templates();
    bool BalanceBundleLoaded();

    std::shared_ptr<CoreGameplay::BalanceTemplate::AllBalanceTemplateConfig> m_AllBalanceTemplateConfig;
    std::shared_ptr<CoreGameplay::BalancePrestige::PrestigeConfigs> m_PrestigeConfigs;
    std::shared_ptr<BigLocationsConfig> m_BigLocationsConfig;
    bool m_BigLocationsConfigLoaded = false;
    std::future<BigLocationsConfig::Reading> m_BigLocationsAhead;
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_ConfigsProvider{this};
    Hollin::Inject<IDataLoadRequester> m_LoadRequester{this};
    LocationKey m_DefaultPrestigeLocationKey;
};

HOLLIN_CLASS(LocationsConfigController, .MonoController().InContext<Hollin::GlobalContext>());
