#pragma once
// The hard-currency packs, from the data asset "Data/IAPP/BigHCIappConfig".
#include <memory>
#include <string>
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "shop/HCIappConfig.h"

class BigHCIappConfig {
public:
    static constexpr const char* AssetName = "Data/IAPP/BigHCIappConfig";

    BigHCIappConfig() = default;
    explicit BigHCIappConfig(std::vector<HCIappConfig> list) : configs(std::move(list)) {}

    // Throws AssetError naming `where` and the entry on a broken one.
    static std::shared_ptr<BigHCIappConfig> Read(const std::string& text, const std::string& where);
    // The built-in asset; empty (logged) when it is missing or broken.
    static std::shared_ptr<BigHCIappConfig> LoadBuiltIn();

    // The smallest pack whose whole amount is strictly above `missing`, else the largest;
    // null when there are no packs.
    const HCIappConfig* GetConfigWithBiggerAmount(const Utility::Datas::BigIntegerWrapper& missing) const;
    const HCIappConfig* FindConfig(IAppType product) const;

    std::vector<HCIappConfig> configs;
};
