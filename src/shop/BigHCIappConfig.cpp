/*
 * Turns the pack table's JSON text into a list of checked packs and answers lookups on it. Read is
 * strict: the first bad entry throws and no list results. LoadBuiltIn catches that, so its caller
 * gets an empty list instead of an exception. Both lookups return pointers into configs, which
 * stay good only while that vector is unchanged.
 */
#include "shop/BigHCIappConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "production/Views/AssetJson.h"

using namespace AssetJson;

std::shared_ptr<BigHCIappConfig> BigHCIappConfig::Read(const std::string& text, const std::string& where) {
    // With exceptions turned off, bad text yields a discarded value, which the next line turns
    // into an error that names the source.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) Fail(where, "not JSON");
    Object(json, where);
    auto big = std::make_shared<BigHCIappConfig>();
    const auto& list = Array(json, "configs", where, true);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = Item(Member(where, "configs"), i);
        Object(list[i], at);
        HCIappConfig config;
        config.hc_amount = Number(list[i], "hc_amount", at);
        // The upper bound keeps the later cast of the amount to int in range, and the finite test
        // stops NaN, which would pass both comparisons.
        if (!std::isfinite(config.hc_amount) || config.hc_amount <= 0 || config.hc_amount > static_cast<float>(std::numeric_limits<int>::max() / 2))
            Fail(Member(at, "hc_amount"), "not an amount");
        config.price = Number(list[i], "price", at, 0.0f);
        config.iappType = Enum<IAppType>(list[i], "iappType", at, ParseIAppType);
        // The range test relies on HardCurrencyPack0 to HardCurrencyPack5 standing next to each
        // other in the enum.
        if (config.iappType < IAppType::HardCurrencyPack0 || config.iappType > IAppType::HardCurrencyPack5)
            Fail(Member(at, "iappType"), "not a hard-currency pack");
        big->configs.push_back(config);
    }
    return big;
}

std::shared_ptr<BigHCIappConfig> BigHCIappConfig::LoadBuiltIn() {
    auto text = engine::Resources::LoadText(AssetName);
    if (!text) {
        engine::Debug::LogError(std::string("BigHCIappConfig >>> ") + AssetName + " is missing: no hard-currency pack");
        return std::make_shared<BigHCIappConfig>();
    }
    try {
        return Read(*text, AssetName);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("BigHCIappConfig >>> ") + e.what() + ": no hard-currency pack");
        return std::make_shared<BigHCIappConfig>();
    }
}

const HCIappConfig* BigHCIappConfig::GetConfigWithBiggerAmount(const Utility::Datas::BigIntegerWrapper& missing) const {
    if (configs.empty()) return nullptr;
    std::vector<const HCIappConfig*> ordered;
    for (const auto& config : configs) ordered.push_back(&config);
    // Sorting pointers leaves configs in file order, and the stable sort keeps packs of equal
    // amount in that order too.
    std::stable_sort(ordered.begin(), ordered.end(), [](const HCIappConfig* a, const HCIappConfig* b) { return a->hc_amount < b->hc_amount; });
    for (const auto* config : ordered)
        if (Utility::Datas::BigIntegerWrapper(static_cast<int>(config->hc_amount)) > missing) return config;
    return ordered.back();
}

const HCIappConfig* BigHCIappConfig::FindConfig(IAppType product) const {
    for (const auto& config : configs)
        if (config.iappType == product) return &config;
    return nullptr;
}
