#pragma once
// The backdrop of a location, a view asset of its backdrop bundle:
//   {"locationKey": {"island": "Island1", "location": "Location1"}, "locationBack": "Paralaxes/Backs/Default"}
// "locationBack" names a backdrop template asset.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "production/LocationKeys.h"
#include "production/Scenery/BackdropTemplate.h"

class ParalaxConfig {
public:
    static constexpr const char* AssetKind = "backdrop config";

    LocationKey locationKey;
    std::shared_ptr<const BackdropTemplate> locationBack;

    const LocationKey& Key() const { return locationKey; }
    const BackdropTemplate* Back() const { return locationBack.get(); }

    static std::shared_ptr<ParalaxConfig> FromJson(const nlohmann::json& json, const std::string& where);
};
