/*
 * Registers two readers that turn parsed JSON into shared view configs, one for the lift and one
 * for the warehouse. Both pass the result of FromJson through Checked, which throws instead of
 * handing on a null or viewless config, so a reader that returns has a config with at least one
 * view.
 */
#include "world/LineViews/LineViewConfigReaders.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "production/Lift/LiftViewConfig.h"
#include "production/Trade/TradeViewConfig.h"
#include "world/Locations/ViewConfigAsset.h"

namespace {

// A config without a single view would leave the line invisible at every level.
template <typename T>
std::shared_ptr<const T> Checked(std::shared_ptr<T> config, const std::string& error) {
    // A null config is reported with the error text that FromJson was given to fill.
    if (!config) throw std::runtime_error(error);
    if (config->view_objects.empty()) throw std::runtime_error("\"view_objects\" is empty");
    return config;
}

}  // namespace

void LineViewConfigReaders::Register() {
    ViewConfigAsset::Register<LiftViewConfig>("LiftViewConfig", [](const nlohmann::json& json, const std::string&) {
        std::string error;
        auto config = LiftViewConfig::FromJson(json, &error);
        return Checked(std::move(config), error);
    });
    ViewConfigAsset::Register<TradeViewConfig>("TradeViewConfig", [](const nlohmann::json& json, const std::string&) {
        std::string error;
        auto config = TradeViewConfig::FromJson(json, &error);
        return Checked(std::move(config), error);
    });
}
