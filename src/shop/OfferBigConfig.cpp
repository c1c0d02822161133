/*
 * Turns the pack asset's JSON into a list of OfferConfig and looks packs up in it. Read checks
 * each field as it goes and lets the first bad one end the whole read through Fail, so a
 * half-filled list never reaches a caller. LoadBuiltIn catches that exception, logs it and hands
 * out an empty object instead. From then on a pack is simply not found, which FindOfferConfig
 * reports as null and GetOfferConfig as MissingConfig.
 */
#include "shop/OfferBigConfig.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "production/Views/AssetJson.h"
#include "world/Rewards/RewardType.h"

using namespace AssetJson;

namespace {

// The reward kinds a pack may grant through the older reward path.
RewardType ReadRewardType(const nlohmann::json& node, const std::string& where) {
    // Built once, on the first call. The names are compared exactly, case included, so a new kind
    // in the asset needs a row here before the asset can be read.
    static const std::vector<std::pair<const char*, RewardType>> kinds{
        {"Chest", RewardType::Chest},           {"Boost", RewardType::Boost},
        {"MoneyHard", RewardType::MoneyHard},   {"Research", RewardType::Research},
        {"MoneySoft", RewardType::MoneySoft},   {"SuperBoost", RewardType::SuperBoost},
        {"PointSeason", RewardType::PointSeason}, {"ContinentCurrency", RewardType::ContinentCurrency},
        {"SuperManager", RewardType::SuperManager}};
    const std::string name = String(node, "type", where);
    for (const auto& [text, kind] : kinds)
        if (name == text) return kind;
    // Nothing is returned after this call, so it has to leave by throwing.
    Fail(Member(where, "type"), "unknown reward kind \"" + name + "\"");
}

}  // namespace

std::shared_ptr<OfferBigConfig> OfferBigConfig::Read(const std::string& text, const std::string& where) {
    // With exceptions switched off the parser returns a discarded value on bad text, which lets
    // the next line report it under the asset's own name.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) Fail(where, "not JSON");
    Object(json, where);
    auto big = std::make_shared<OfferBigConfig>();
    const auto& list = Array(json, "configs", where, true);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = Item(Member(where, "configs"), i);
        Object(list[i], at);
        OfferConfig config;
        config.type = Enum<ShopPackType>(list[i], "type", at, ParseShopPackType);
        config.priority = Int(list[i], "priority", at, 0);
        // A missing priority reads as 0 and passes; -1 fails the asset.
        if (config.priority < 0) Fail(Member(at, "priority"), "below 0");
        config.mini_icon = String(list[i], "mini_icon", at, std::string());
        const auto& rewards = Array(list[i], "rewards", at);
        for (std::size_t r = 0; r < rewards.size(); ++r) {
            const std::string here = Item(Member(at, "rewards"), r);
            Object(rewards[r], here);
            RewardNode node;
            node.type = ReadRewardType(rewards[r], here);
            node.id = Int(rewards[r], "id", here, 0);
            node.count = Int(rewards[r], "count", here);
            // The id may be left out and becomes 0, but the count has no default, and a count of 0
            // or -5 fails here.
            if (node.count <= 0) Fail(Member(here, "count"), "not above 0");
            config.rewards.push_back(node);
        }
        // A second entry of the same type is kept without complaint, yet the lookups stop at the
        // first one and never reach it.
        big->configs.push_back(std::move(config));
    }
    return big;
}

std::shared_ptr<OfferBigConfig> OfferBigConfig::LoadBuiltIn() {
    auto text = engine::Resources::LoadText(AssetName);
    if (!text) {
        engine::Debug::LogError(std::string("OfferBigConfig >>> ") + AssetName + " is missing: no pack can be granted");
        return std::make_shared<OfferBigConfig>();
    }
    try {
        return Read(*text, AssetName);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("OfferBigConfig >>> ") + e.what() + ": no pack can be granted");
        return std::make_shared<OfferBigConfig>();
    }
}

const OfferConfig* OfferBigConfig::FindOfferConfig(ShopPackType type) const {
    // The result points into `configs`, so it is valid only until that vector is changed or this
    // object is gone.
    for (const auto& config : configs)
        if (config.type == type) return &config;
    return nullptr;
}

const OfferConfig& OfferBigConfig::GetOfferConfig(ShopPackType type) const {
    if (const auto* config = FindOfferConfig(type)) return *config;
    throw MissingConfig("OfferBigConfig >>> no config of the pack " + ToString(type));
}
