/*
 * Parses the table of free chest views and finds a chest's entry in it. Entries are checked
 * separately, and a bad one is logged and skipped.
 */
#include "shop/ChestsAdsConfig.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "production/Views/AssetJson.h"

using namespace AssetJson;

// The pointer refers into the config's own list, so it is good only as long as the config lives
// and the list is unchanged.
const ChestAdsConfig* ChestsAdsConfig::Find(int chestId) const {
    for (const auto& entry : m_ChestAdsConfigs)
        if (entry.m_ChestId == chestId) return &entry;
    return nullptr;
}

Utility::Datas::Result<std::shared_ptr<ChestsAdsConfig>> ChestsAdsConfigParser::Parse(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("chest_ads_configs") || !json["chest_ads_configs"].is_array()) {
        engine::Debug::LogError(std::string("ChestsAdsConfigParser >>> ") + m_ConfigName + " is not an object with a \"chest_ads_configs\" list");
        return {};
    }
    auto config = std::make_shared<ChestsAdsConfig>();
    const auto& list = json["chest_ads_configs"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = Item(std::string(m_ConfigName) + ".chest_ads_configs", i);
        try {
            Object(list[i], at);
            ChestAdsConfig entry;
            entry.m_ChestId = Int(list[i], "chest_id", at);
            // Left out, the views count as 0, which means never free. Negative numbers are let
            // through, as they mean the same.
            entry.m_AmountViewAds = Int(list[i], "amount_view_ads", at, 0);
            entry.m_Cooldown = Int(list[i], "cooldown", at, 0);
            if (entry.m_Cooldown < 0) Fail(Member(at, "cooldown"), "below 0");
            config->m_ChestAdsConfigs.push_back(entry);
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("ChestsAdsConfigParser >>> ") + e.what() + "; the entry is left out");
        }
    }
    // Succeeds even if no entry was usable; the list is then empty and Find returns null for each
    // chest.
    return {true, config};
}
