/*
 * Loads the island and location configuration from JSON and answers lookups on it. Read loads the
 * main document, loads the location documents it names concurrently, and passes them to FromJson,
 * which checks everything in document order and yields either a complete config or null with an
 * error text. Reading::Take then hands over the config or logs that error. Lookups search the
 * island blocks in order; for the event island the location is picked by an index from a source
 * shared by all instances.
 */
#include "production/BigLocationsConfig.h"

#include <algorithm>

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "core/DebugExtension.h"
#include "data/Concurrently.h"
#include "platform/engine/Files.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "production/LocationsDataJson.h"

namespace {
// A function-local static is built on first use, so it is ready even for a call made during static
// initialisation. The reference lets callers both read and replace the source.
std::function<int()>& EventIndexSource() {
    static std::function<int()> source;
    return source;
}
}  // namespace

void BigLocationsConfig::SetEventIndexSource(std::function<int()> source) {
    // The static initialiser runs once, so the reset handler is subscribed a single time however
    // often the source is set. Without the handler, a source that captures objects would still be
    // called after a reset.
    static const bool subscribed = [] {
        engine::Engine::Get().OnReset().SubscribeForever([] { EventIndexSource() = nullptr; });
        return true;
    }();
    (void)subscribed;
    EventIndexSource() = std::move(source);
}

// The first block for the island wins. The pointer looks into islands, so it holds only as long as
// that vector is not changed.
const IslandBlock* BigLocationsConfig::FindBlock(Island island) const {
    for (const auto& block : islands)
        if (block.island == island) return &block;
    return nullptr;
}

std::shared_ptr<LocationConfig> BigLocationsConfig::GetLocation(const LocationKey& key) const {
    const IslandBlock* block = FindBlock(key.island);
    if (!block) {
        DebugExtension::LogError(*this, "no island block for " + key.ToString());
        return nullptr;
    }
    // Event locations share one key, so key.location cannot tell them apart and the position in
    // the block decides. Without a source the index is 0. With three locations, 0 to 2 are
    // accepted, while -1 or 3 is logged and gives null.
    if (key.island == Island::EventLocation) {
        int index = EventIndexSource() ? EventIndexSource()() : 0;
        if (index < 0 || index >= static_cast<int>(block->locations.size())) {
            DebugExtension::LogError(*this, "no event location with index " + std::to_string(index));
            return nullptr;
        }
        return block->locations[static_cast<std::size_t>(index)];
    }
    for (const auto& config : block->locations)
        if (config->Location().location == key.location) return config;
    DebugExtension::LogError(*this, "no location config for " + key.ToString());
    return nullptr;
}

// Event keys and islands numbered from the continent start island upwards are skipped silently; a
// key without a config is logged by GetLocation and dropped. The result can therefore be shorter
// than keys and must not be matched to it by position.
std::vector<std::shared_ptr<LocationConfig>> BigLocationsConfig::GetLocations(const std::vector<LocationKey>& keys) const {
    std::vector<std::shared_ptr<LocationConfig>> configs;
    auto continents = static_cast<std::int32_t>(m_ContinentConstants.m_StartLocation.island);
    for (const auto& key : keys) {
        if (key.island == Island::EventLocation || static_cast<std::int32_t>(key.island) >= continents) continue;
        if (auto config = GetLocation(key)) configs.push_back(std::move(config));
    }
    return configs;
}

// Looks only at the first block in the document and ignores key.island, so the order of "islands"
// in the JSON matters here. A miss gives null without a log.
std::shared_ptr<LocationConfig> BigLocationsConfig::GetSoftLocation(const LocationKey& key) const {
    if (islands.empty()) return nullptr;
    for (const auto& config : islands.front().locations)
        if (config->Location().location == key.location) return config;
    return nullptr;
}

std::vector<LocationKey> BigLocationsConfig::GetAllLocations() const {
    std::vector<LocationKey> keys;
    for (const auto& block : islands)
        for (const auto& config : block.locations)
            // The event island lists one location per theme, all under the one key.
            if (std::find(keys.begin(), keys.end(), config->Location()) == keys.end()) keys.push_back(config->Location());
    return keys;
}

// Returns a copy of the block, but the location configs in it are shared with this object. An
// unknown island gives an empty block.
IslandBlock BigLocationsConfig::GetLocationsAtIsland(Island island) const {
    const IslandBlock* block = FindBlock(island);
    return block ? *block : IslandBlock{};
}

// An unknown island gives an empty string without a log, as in the next two lookups.
std::string BigLocationsConfig::GetCurrentCurrency(Island island) const {
    const IslandBlock* block = FindBlock(island);
    return block ? block->IconCurrency : std::string();
}

std::string BigLocationsConfig::GetCurrentLotOfMoneySprite(const LocationKey& key) const {
    const IslandBlock* block = FindBlock(key.island);
    return block ? block->LotOfMopney : std::string();
}

std::string BigLocationsConfig::GetCurrentCurrencyInstantCash(const LocationKey& key) const {
    const IslandBlock* block = FindBlock(key.island);
    return block ? block->IconInstantCash : std::string();
}

std::string BigLocationsConfig::GetCurrentCurrencyIconByIndex(const LocationKey& key, int index) const {
    const IslandBlock* block = FindBlock(key.island);
    if (!block) {
        DebugExtension::LogError(*this, "no island block for " + key.ToString());
        return {};
    }
    // An index outside the list is logged and falls back to the last icon: with three icons, both
    // 5 and -1 give the third. An empty list gives an empty string.
    if (index >= 0 && index < static_cast<int>(block->CurrencyIcons.size())) return block->CurrencyIcons[static_cast<std::size_t>(index)];
    DebugExtension::LogError(*this, "Does not found IconInstantCash with index [" + std::to_string(index) + "] ");
    return block->CurrencyIcons.empty() ? std::string() : block->CurrencyIcons.back();
}

// Calls loadLocation once per listed name, in document order, until something fails. Every failure
// below is thrown and caught at the end, so the caller gets null and never a partly filled config;
// error may be null.
std::shared_ptr<BigLocationsConfig> BigLocationsConfig::FromJson(
    const nlohmann::json& json, const std::function<bool(const std::string&, nlohmann::json&, std::string*)>& loadLocation,
    std::string* error) {
    // Tracks the part being read, so the error text can start with the island block or location
    // asset at fault.
    std::string where = "BigLocationsConfig";
    try {
        if (!json.is_object()) throw std::runtime_error("must be an object");
        auto config = std::make_shared<BigLocationsConfig>();
        const auto& blocks = json.at("islands");
        // Checked before any location is loaded, so an oversized document is refused without
        // reading its assets.
        if (!blocks.is_array() || blocks.size() > m_MaxIslands) throw std::runtime_error("\"islands\" must be an array of at most 64 blocks");
        std::set<LocationKey> seen;
        for (const auto& entry : blocks) {
            IslandBlock block;
            block.island = LocationsDataJson::ReadIsland(entry.at("island"));
            where = "island block " + ToString(block.island);
            block.IconCurrency = LocationsDataJson::ReadString(entry, "IconCurrency");
            block.LotOfMopney = LocationsDataJson::ReadString(entry, "LotOfMopney");
            block.IconInstantCash = LocationsDataJson::ReadString(entry, "IconInstantCash");
            block.CurrencyIcons = entry.value("CurrencyIcons", std::vector<std::string>{});
            const auto& names = entry.value("locations", nlohmann::json::array());
            if (names.size() > m_MaxLocationsPerIsland) throw std::runtime_error("too many locations");
            for (const auto& name : names) {
                if (!name.is_string()) throw std::runtime_error("\"locations\" must name location assets");
                where = name.get<std::string>();
                nlohmann::json document;
                std::string loadError;
                if (!loadLocation(where, document, &loadError)) throw std::runtime_error(loadError);
                auto location = LocationConfig::FromJson(document, &loadError);
                if (!location) throw std::runtime_error(loadError);
                // The event island may list locations that belong to other islands; any other
                // block must hold only its own.
                if (location->Location().island != block.island && block.island != Island::EventLocation)
                    throw std::runtime_error("location " + location->Location().ToString() + " listed under " + ToString(block.island));
                // The insert runs for event locations too, and only the refusal is waived for
                // them. A key first listed by the event block is thus still refused when an
                // ordinary block lists it later.
                if (!seen.insert(location->Location()).second && block.island != Island::EventLocation)
                    throw std::runtime_error("location " + location->Location().ToString() + " listed twice");
                block.locations.push_back(std::move(location));
            }
            config->islands.push_back(std::move(block));
        }
        where = "BigLocationsConfig";
        for (const auto& island : json.value("playableIsland", nlohmann::json::array()))
            config->playableIsland.push_back(LocationsDataJson::ReadIsland(island));
        // Without this entry the start location keeps its default, which GetLocations then uses as
        // its limit.
        if (auto it = json.find("m_ContinentConstants"); it != json.end() && it->contains("m_StartLocation"))
            config->m_ContinentConstants.m_StartLocation = LocationsDataJson::ReadLocationKey((*it)["m_StartLocation"]);
        config->minTimeEarn = json.value("minTimeEarn", 0.0f);
        config->maxTimeEarn = json.value("maxTimeEarn", 0.0f);
        // Leaving both out gives 0 and 0, which passes, as do equal values; 5 and 3 are refused.
        // The finite test is needed because two infinite values would satisfy both comparisons.
        if (!std::isfinite(config->minTimeEarn) || !std::isfinite(config->maxTimeEarn) || config->minTimeEarn < 0 ||
            config->maxTimeEarn < config->minTimeEarn)
            throw std::runtime_error("minTimeEarn and maxTimeEarn must satisfy 0 <= minTimeEarn <= maxTimeEarn");
        return config;
    } catch (const std::exception& e) {
        if (error) *error = where + ": " + e.what();
        return nullptr;
    }
}

namespace {

// The location assets the island blocks name, in the order FromJson asks for them; a name
// Resources would refuse (and log) is left for FromJson to ask for itself.
std::vector<std::string> NamedLocationAssets(const nlohmann::json& document) {
    // The result must stay a leading part of the names FromJson will request, so the walk and its
    // limits have to follow that function. On a malformed block it returns what it has so far, and
    // those assets are still loaded ahead.
    std::vector<std::string> names;
    try {
        const auto& blocks = document.at("islands");
        if (!blocks.is_array() || blocks.size() > BigLocationsConfig::m_MaxIslands) return names;
        for (const auto& entry : blocks) {
            const auto& locations = entry.value("locations", nlohmann::json::array());
            if (!locations.is_array() || locations.size() > BigLocationsConfig::m_MaxLocationsPerIsland) return names;
            for (const auto& name : locations) {
                // Stops instead of skipping: FromJson throws at a name that is not a string, so
                // anything loaded beyond it would be wasted.
                if (!name.is_string() || !engine::IsSafeRelativePath("Data/" + name.get<std::string>())) return names;
                names.push_back(name.get<std::string>());
            }
        }
    } catch (const std::exception&) {
        // FromJson says what is wrong with the document.
    }
    return names;
}

// Keeps the outcome of one load, failure included, until FromJson asks for that asset. Errors thus
// surface in document order, whichever load finishes first.
struct LoadedDocument {
    bool loaded = false;
    nlohmann::json document;
    std::string error;
};

}  // namespace

BigLocationsConfig::Reading BigLocationsConfig::Read(const std::string& path) {
    nlohmann::json document;
    std::string error;
    std::shared_ptr<BigLocationsConfig> config;
    // If the main document fails to load, config stays null and error already holds the reason.
    if (LocationsDataJson::LoadDocument(path, document, &error)) {
        // The location assets are read and parsed side by side, then handed to FromJson in
        // the order it asks for them; an asset asked for out of that order is read then.
        const std::vector<std::string> names = NamedLocationAssets(document);
        // Sized before the concurrent loads start, so each index writes only to its own slot and
        // the vector never reallocates under them.
        std::vector<LoadedDocument> loaded(names.size());
        CSVParser::ForEachIndexConcurrently(names.size(), [&](std::size_t index) {
            LoadedDocument& slot = loaded[index];
            slot.loaded = LocationsDataJson::LoadDocument("Data/" + names[index], slot.document, &slot.error);
        });
        std::size_t next = 0;
        auto loadLocation = [&](const std::string& name, nlohmann::json& out, std::string* e) {
            // Advances only on a match. With names a and b, a request for a takes slot 0, one for
            // x is loaded directly and leaves next at 1, and b then takes slot 1. A name listed
            // twice has two slots, so moving out of a slot is fine.
            if (next < names.size() && names[next] == name) {
                LoadedDocument& slot = loaded[next++];
                out = std::move(slot.document);
                if (e) *e = std::move(slot.error);
                return slot.loaded;
            }
            return LocationsDataJson::LoadDocument("Data/" + name, out, e);
        };
        config = FromJson(document, loadLocation, &error);
    }
    return {path, std::move(config), std::move(error)};
}

// Meant to be called once: the move empties config, so a second call would log and return null.
// The explicit std::move is needed because a member is not moved implicitly on return.
std::shared_ptr<BigLocationsConfig> BigLocationsConfig::Reading::Take() {
    if (!config) engine::Debug::LogError("BigLocationsConfig >>> " + path + ": " + error);
    return std::move(config);
}
