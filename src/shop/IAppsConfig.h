#pragma once
// The product catalogue: every store product with its identifiers and list price, read from
// the built-in data asset "Data/IApp/IAppsConfig". A broken row is logged with the file and
// its position and left out; the rest of the catalogue stays usable.
#include <memory>
#include <string>
#include <vector>

#include "shop/IAppConfig.h"

class IAppsConfig {
public:
    static constexpr const char* AssetName = "Data/IApp/IAppsConfig";

    IAppsConfig() = default;
    explicit IAppsConfig(std::vector<IAppConfig> rows) : iappConfigs(std::move(rows)) {}
    virtual ~IAppsConfig() = default;

    // The catalogue offered to the container when there is one (tests), else the built-in
    // asset, loaded on first use and kept.
    static const IAppsConfig& Instance();
    // The built-in asset, read once.
    static const std::shared_ptr<IAppsConfig>& BuiltIn();
    // The rows of the asset text; `where` names it in the errors.
    static std::shared_ptr<IAppsConfig> Read(const std::string& text, const std::string& where);

    // The first row of that product, or null (logged).
    const IAppConfig* GetIAppConfigByType(IAppType type) const;
    // The first row whose full identifier (package, ".", product id) is `productId`, or null (logged).
    const IAppConfig* GetIAppConfigByProductId(const std::string& productId) const;
    const std::vector<IAppConfig>& IappConfigs() const { return iappConfigs; }

private:
    std::vector<IAppConfig> iappConfigs;
};
