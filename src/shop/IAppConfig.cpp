/*
 * Converts product-kind names and builds the identifier that IAppsConfig searches by.
 */
#include "shop/IAppConfig.h"

#include "platform/engine/Application.h"

// Case matters: "consumable" gives nothing, and IAppsConfig::Read then leaves the row out.
std::optional<StoreProductType> ParseStoreProductType(std::string_view name) {
    if (name == "Consumable") return StoreProductType::Consumable;
    if (name == "NonConsumable") return StoreProductType::NonConsumable;
    if (name == "Subscription") return StoreProductType::Subscription;
    return std::nullopt;
}

std::string IAppConfig::GetFullProductBundle() const { return engine::Application::Identifier() + "." + androidProductId; }
