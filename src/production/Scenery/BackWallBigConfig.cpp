/*
 * Finds a location's wall templates in a list of islands that each hold a list of locations, and
 * builds those lists from JSON. Ordinary locations are matched by key, while the event island is
 * indexed by the running event's number, so the order of its entries in the asset matters.
 * Templates are resolved during parsing, and a lookup returns a copy of the shared pointers
 * already held.
 */
#include "production/Scenery/BackWallBigConfig.h"

#include "platform/engine/Log.h"
#include "production/IEventMineView.h"
#include "core/Hollin/Beans.h"
#include "production/Views/AssetJson.h"
#include "production/Views/ViewAssets.h"

using namespace AssetJson;

std::vector<std::shared_ptr<const WallTemplate>> BackWallBigConfig::GetWalls(const LocationKey& key) const {
    const BackWallConfigsIsland* firstEntry = nullptr;
    // An ordinary island may be split over several entries: the search goes on through them until
    // a location matches.
    for (const auto& entry : configs) {
        if (entry.Island != key.island) continue;
        if (!firstEntry) firstEntry = &entry;
        if (key.island == Island::EventLocation) break;
        // Only the key's location is compared here; the island was matched on the enclosing entry.
        for (const auto& config : entry.BackWallConfigs)
            if (config.key.location == key.location) return config.walls;
    }
    if (firstEntry && key.island == Island::EventLocation) {
        auto* eventMine = Hollin::Beans::Find<IEventMineView>();
        // Without an event view the index is -1, which fails the range check below and ends in the
        // logged error.
        int index = eventMine ? eventMine->IDEvent() : -1;
        if (index >= 0 && static_cast<std::size_t>(index) < firstEntry->BackWallConfigs.size())
            return firstEntry->BackWallConfigs[static_cast<std::size_t>(index)].walls;
        engine::Debug::LogError("BackWallBigConfig >>> no walls for event " + std::to_string(index));
        return {};
    }
    engine::Debug::LogError("BackWallBigConfig >>> no walls for location " + key.ToString());
    return {};
}

std::shared_ptr<BackWallBigConfig> BackWallBigConfig::FromJson(const nlohmann::json& json, const std::string& where) {
    Object(json, where);
    auto config = std::make_shared<BackWallBigConfig>();
    const auto& islands = Array(json, "configs", where, true);
    for (std::size_t i = 0; i < islands.size(); ++i) {
        // The path grows with each nesting level, so a failure names the exact element.
        std::string at = Item(Member(where, "configs"), i);
        Object(islands[i], at);
        BackWallConfigsIsland island;
        if (!Has(islands[i], "island")) Fail(at, "\"island\" missing");
        island.Island = ReadIsland(islands[i].at("island"), Member(at, "island"));
        const auto& locations = Array(islands[i], "configs", at, true);
        for (std::size_t j = 0; j < locations.size(); ++j) {
            std::string here = Item(Member(at, "configs"), j);
            Object(locations[j], here);
            BackWallConfig wall;
            if (!Has(locations[j], "key")) Fail(here, "\"key\" missing");
            wall.key = ReadLocationKey(locations[j].at("key"), Member(here, "key"));
            auto paths = Strings(locations[j], "walls", here, true);
            for (std::size_t k = 0; k < paths.size(); ++k)
                wall.walls.push_back(ViewAssets::Require<WallTemplate>(paths[k], Item(Member(here, "walls"), k)));
            island.BackWallConfigs.push_back(std::move(wall));
        }
        config->configs.push_back(std::move(island));
    }
    return config;
}
