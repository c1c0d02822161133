#pragma once
// The contents of every pack the shop controller grants, from the data asset
// "Data/Shop/OfferBigConfig". A broken entry fails the whole asset (named by file and entry):
// a pack granted without its contents would take money for nothing.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "shop/OfferConfig.h"

class OfferBigConfig {
public:
    static constexpr const char* AssetName = "Data/Shop/OfferBigConfig";

    // A pack without a config: a configuration fault that abandons the step that needs it.
    class MissingConfig : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    OfferBigConfig() = default;
    explicit OfferBigConfig(std::vector<OfferConfig> list) : configs(std::move(list)) {}

    // The asset's text; throws AssetError naming `where` and the entry on a broken one.
    static std::shared_ptr<OfferBigConfig> Read(const std::string& text, const std::string& where);
    // The built-in asset; empty (logged) when it is missing or broken.
    static std::shared_ptr<OfferBigConfig> LoadBuiltIn();

    // The first config of that pack; throws MissingConfig when there is none.
    const OfferConfig& GetOfferConfig(ShopPackType type) const;
    const OfferConfig* FindOfferConfig(ShopPackType type) const;

    std::vector<OfferConfig> configs;
};
