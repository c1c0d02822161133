/*
 * Reads the backdrop config of a location and resolves its template by name while loading, so
 * users of the config get the template itself and need no further lookup.
 */
#include "production/Scenery/ParalaxConfig.h"

#include "production/Views/AssetJson.h"
#include "production/Views/ViewAssets.h"

using namespace AssetJson;

std::shared_ptr<ParalaxConfig> ParalaxConfig::FromJson(const nlohmann::json& json, const std::string& where) {
    Object(json, where);
    auto config = std::make_shared<ParalaxConfig>();
    if (!Has(json, "locationKey")) Fail(where, "\"locationKey\" missing");
    config->locationKey = ReadLocationKey(json.at("locationKey"), Member(where, "locationKey"));
    config->locationBack = ViewAssets::Require<BackdropTemplate>(String(json, "locationBack", where), Member(where, "locationBack"));
    return config;
}
