#pragma once
// One row of the product catalogue: a store product with its identifiers on both store
// platforms, how the store treats it and its list price in US dollars.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "world/Rewards/IAppType.h"

// How the store treats a product.
enum class StoreProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

std::optional<StoreProductType> ParseStoreProductType(std::string_view name);

class IAppConfig {
public:
    IAppConfig() = default;
    IAppConfig(::IAppType type, std::string androidId, std::string iosId, StoreProductType kind, float costInUSD, bool testOnly = false)
        : iappType(type), androidProductId(std::move(androidId)), iosProductId(std::move(iosId)), productType(kind), costInUSD(costInUSD),
          _isTestBuildOnly(testOnly) {}

    ::IAppType IAppType() const { return iappType; }
    const std::string& AndroidProductId() const { return androidProductId; }
    void SetAndroidProductId(std::string id) { androidProductId = std::move(id); }
    const std::string& IosProductId() const { return iosProductId; }
    void SetIosProductId(std::string id) { iosProductId = std::move(id); }
    StoreProductType ProductType() const { return productType; }
    float CostInUSD() const { return costInUSD; }
    bool IsTestBuildOnly() const { return _isTestBuildOnly; }
    // The application's package identifier, "." and the product id: what the store knows it by.
    std::string GetFullProductBundle() const;

private:
    ::IAppType iappType = ::IAppType::None;
    std::string androidProductId;
    std::string iosProductId;
    StoreProductType productType = StoreProductType::Consumable;
    float costInUSD = 0;
    bool _isTestBuildOnly = false;
};
