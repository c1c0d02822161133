/*
 * Builds the product catalogue from JSON and looks products up in it. Instance prefers a catalogue
 * from the container and otherwise falls back to BuiltIn, which loads the asset text and passes it
 * to Read. Read checks each row field by field and adds it only when every check has passed, so
 * the lookups never meet a half-filled row.
 */
#include "shop/IAppsConfig.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/Hollin/Beans.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace {

std::string Fault(const std::string& where, std::size_t row, const std::string& why) {
    return "IAppsConfig >>> " + where + " row " + std::to_string(row) + ": " + why + ", the row is left out";
}

// Takes a product by name or by whole number; 3.0 is refused because JSON holds it as a float.
// SkinOffer is the highest number let through, so a product numbered above it would be refused
// until this limit is moved.
std::optional<IAppType> ReadType(const nlohmann::json& value) {
    if (value.is_string()) return ParseIAppType(value.get<std::string>());
    if (value.is_number_integer()) {
        const auto number = value.get<long long>();
        if (number >= 0 && number <= static_cast<long long>(IAppType::SkinOffer)) return static_cast<IAppType>(number);
    }
    return std::nullopt;
}

// Tells two cases apart: a missing key gives empty text and the row stays, while a value of
// another kind, null included, gives nothing and the row is dropped.
std::optional<std::string> ReadText(const nlohmann::json& row, const char* key) {
    if (!row.contains(key)) return std::string();
    if (!row[key].is_string()) return std::nullopt;
    return row[key].get<std::string>();
}

}  // namespace

const IAppsConfig& IAppsConfig::Instance() {
    // Asked again on every call, so a catalogue offered later takes over from the built-in one.
    if (auto* offered = Hollin::Beans::Find<IAppsConfig>()) return *offered;
    return *BuiltIn();
}

const std::shared_ptr<IAppsConfig>& IAppsConfig::BuiltIn() {
    // A function-local static runs its initializer once, so a missing asset is logged once and the
    // empty catalogue stays for the rest of the run. The pointer is never null, which lets
    // Instance dereference it unchecked.
    static const std::shared_ptr<IAppsConfig> builtIn = [] {
        auto text = engine::Resources::LoadText(AssetName);
        if (!text) {
            engine::Debug::LogError(std::string("IAppsConfig >>> ") + AssetName + " is missing: no product can be sold");
            return std::make_shared<IAppsConfig>();
        }
        return Read(*text, AssetName);
    }();
    return builtIn;
}

std::shared_ptr<IAppsConfig> IAppsConfig::Read(const std::string& text, const std::string& where) {
    auto config = std::make_shared<IAppsConfig>();
    // With exceptions switched off, malformed text yields a discarded value. That is not an
    // object, so it ends in the same branch as a wrong top level.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("iappConfigs") || !json["iappConfigs"].is_array()) {
        engine::Debug::LogError("IAppsConfig >>> " + where + ": \"iappConfigs\" is not a list: no product can be sold");
        return config;
    }
    const auto& rows = json["iappConfigs"];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        if (!row.is_object()) {
            engine::Debug::LogError(Fault(where, i, "not an object"));
            continue;
        }
        const auto type = row.contains("iappType") ? ReadType(row["iappType"]) : std::nullopt;
        if (!type) {
            engine::Debug::LogError(Fault(where, i, "\"iappType\" is no product"));
            continue;
        }
        const auto android = ReadText(row, "androidProductId");
        const auto ios = ReadText(row, "iosProductId");
        if (!android || !ios) {
            engine::Debug::LogError(Fault(where, i, "a product id is not text"));
            continue;
        }
        // A row without "productType" counts as Consumable; a present but unknown or non-text
        // value clears this default and drops the row.
        std::optional<StoreProductType> kind = StoreProductType::Consumable;
        if (row.contains("productType")) kind = row["productType"].is_string() ? ParseStoreProductType(row["productType"].get<std::string>()) : std::nullopt;
        if (!kind) {
            engine::Debug::LogError(Fault(where, i, "\"productType\" is none of Consumable, NonConsumable, Subscription"));
            continue;
        }
        // The order of the tests matters: reading a missing key of a const object is undefined,
        // and get<double> throws on a non-number. A price of 0 is accepted.
        if (!row.contains("costInUSD") || !row["costInUSD"].is_number() || !std::isfinite(row["costInUSD"].get<double>()) ||
            row["costInUSD"].get<double>() < 0) {
            engine::Debug::LogError(Fault(where, i, "\"costInUSD\" is not a price"));
            continue;
        }
        bool testOnly = false;
        if (row.contains("_isTestBuildOnly")) {
            if (!row["_isTestBuildOnly"].is_boolean()) {
                engine::Debug::LogError(Fault(where, i, "\"_isTestBuildOnly\" is not true or false"));
                continue;
            }
            testOnly = row["_isTestBuildOnly"].get<bool>();
        }
        config->iappConfigs.emplace_back(*type, *android, *ios, *kind, row["costInUSD"].get<float>(), testOnly);
    }
    return config;
}

// The pointer leads into this catalogue's own rows, so it must not outlive the catalogue. Rows for
// test builds are found like any others.
const IAppConfig* IAppsConfig::GetIAppConfigByType(IAppType type) const {
    for (const auto& row : iappConfigs)
        if (row.IAppType() == type) return &row;
    engine::Debug::LogError("Can't find IAppConfig with type = " + ToString(type));
    return nullptr;
}

// Needs the full identifier: with package "com.game" and product id "gems1", "com.game.gems1"
// matches and "gems1" alone does not.
const IAppConfig* IAppsConfig::GetIAppConfigByProductId(const std::string& productId) const {
    for (const auto& row : iappConfigs)
        if (row.GetFullProductBundle() == productId) return &row;
    engine::Debug::LogError("Can't find IAppConfig with productId = " + productId);
    return nullptr;
}
