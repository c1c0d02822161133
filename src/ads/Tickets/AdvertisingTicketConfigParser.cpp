/*
 * Turns the config's JSON text into an AdvertisingTicketConfig. Parse fills a fresh object and
 * returns it only after both lists have been read, so an exception from ReadProduct or the JSON
 * library discards the partial result and callers never receive half a config.
 */
#include "ads/Tickets/AdvertisingTicketConfigParser.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/DebugExtension.h"

namespace {
IAppType ReadProduct(const nlohmann::json& value) {
    // A number must lie between 0 and SkinOffer, both included. The check comes before the cast,
    // so that an unknown number raises an error instead of becoming an enum value with no name.
    if (value.is_number_integer()) {
        const int number = value.get<int>();
        if (number < 0 || number > static_cast<int>(IAppType::SkinOffer)) throw std::runtime_error("no product number " + std::to_string(number));
        return static_cast<IAppType>(number);
    }
    const std::string name = value.get<std::string>();
    if (auto type = ParseIAppType(name)) return *type;
    throw std::runtime_error("no product \"" + name + "\"");
}
}  // namespace

Utility::Datas::Result<std::shared_ptr<AdvertisingTicketConfig>> AdvertisingTicketConfigParser::Parse(const std::string& text) {
    // Empty text gives the default result without logging an error, unlike malformed text.
    if (text.empty()) return {};
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        auto config = std::make_shared<AdvertisingTicketConfig>();
        config->m_IsEnabled = json.value("isEnabled", false);
        int index = 0;
        for (const auto& entry : json.value("buyTicketWindow", nlohmann::json::array())) {
            BuyTicketWindowConfig window;
            window.m_Index = entry.value("cohortIndex", index);
            // at() throws when the key is absent, which makes both packs mandatory, while the
            // fields read with value() fall back to a default.
            window.m_FirstInApp = ReadProduct(entry.at("first"));
            window.m_SecondInApp = ReadProduct(entry.at("second"));
            config->m_BuyTicketWindowConfig.push_back(window);
            ++index;
        }
        index = 0;
        for (const auto& entry : json.value("rewardsInfo", nlohmann::json::array())) {
            AdvertisingTicketRewardInfo info;
            info.m_InApp = ReadProduct(entry.at("InApp"));
            if (entry.contains("reward")) info.m_RewardConfig = entry.at("reward").get<RewardConfig>();
            if (entry.contains("hardReward")) info.m_HardRewardConfig = entry.at("hardReward").get<RewardConfig>();
            // The origin carries the entry's position, so the third entry is marked
            // "AdvertisingTickets rewardsInfo 2".
            info.m_RewardConfig.SetOrigin(std::string(m_ConfigName) + " rewardsInfo " + std::to_string(index));
            info.m_HardRewardConfig.SetOrigin(std::string(m_ConfigName) + " rewardsInfo " + std::to_string(index));
            info.m_SpriteName = entry.value("sprite", std::string());
            info.m_OldCount = entry.value("oldCount", 0);
            config->m_AdvertisingRewardInfo.push_back(std::move(info));
            ++index;
        }
        return {true, config};
    } catch (const std::exception& e) {
        DebugExtension::LogError(*this, std::string(m_ConfigName) + " couldn't be parsed: " + e.what());
        return {};
    }
}
