/*
 * Maps the JSON keys of a pass, its levels and its offers onto the config structs. Reading a pass
 * pulls in its "offers" and "pass_rewards" lists, whose elements go through the other two
 * from_json functions. Fields go through Read, except store products, which need ReadProduct
 * because they come as a name or a number.
 */
#include "battlepass/Config/BattlePassConfig.h"

#include <stdexcept>

namespace {

// A null value counts as an absent key, so the field keeps its default; a value of the wrong kind
// throws out of get_to.
template <typename T>
void Read(const nlohmann::json& j, const char* key, T& field) {
    if (auto it = j.find(key); it != j.end() && !it->is_null()) it->get_to(field);
}

// Accepts the numbers from 0 to SkinOffer, both included, or a name ParseIAppType knows. A product
// numbered above SkinOffer would be refused, so the bound has to follow the enum.
IAppType ReadProduct(const nlohmann::json& value, const char* key) {
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= 0 && number <= static_cast<std::int64_t>(IAppType::SkinOffer)) return static_cast<IAppType>(number);
    } else if (value.is_string()) {
        if (auto product = ParseIAppType(value.get<std::string>())) return *product;
    }
    // Reached by out-of-range numbers, unknown names and other kinds such as 1.5 or true. It is
    // not a json exception, so a caller must catch std::exception to cover both.
    throw std::invalid_argument(std::string("\"") + key + "\": unknown store product " + value.dump());
}

void ReadProduct(const nlohmann::json& j, const char* key, IAppType& field) {
    if (auto it = j.find(key); it != j.end() && !it->is_null()) field = ReadProduct(*it, key);
}

}  // namespace

// The pointer leads into m_Offers and is good only while that list is unchanged.
const OfferRewardConfig* BattlePassConfig::FindOffer(IAppType product) const {
    for (const auto& offer : m_Offers)
        if (offer.m_IAppType == product) return &offer;
    return nullptr;
}

void from_json(const nlohmann::json& j, LevelConfig& level) {
    Read(j, "rewards", level.m_Rewards);
    Read(j, "rewards_premium", level.m_RewardsPremium);
    Read(j, "required_points", level.m_RequiredPoints);
    Read(j, "price", level.m_Price);
}

void from_json(const nlohmann::json& j, OfferRewardConfig& offer) {
    Read(j, "rewards", offer.m_Rewards);
    Read(j, "prefab_name", offer.m_PrefabName);
    ReadProduct(j, "type", offer.m_IAppType);
    Read(j, "is_notification", offer.m_IsNotification);
    Read(j, "icon_art_name", offer.m_ArtName);
    Read(j, "is_notification_time", offer.m_IsNotificationTime);
    Read(j, "count_max_buy_event", offer.m_CountMaxBuyEvent);
}

// m_IsDefault has no key here, so an entry read from the table keeps it false.
void from_json(const nlohmann::json& j, BattlePassConfig& config) {
    Read(j, "pass_index", config.m_Index);
    Read(j, "pass_time_progress", config.m_PassTimeProgress);
    Read(j, "pass_time_wait", config.m_PassTimeWait);
    Read(j, "pass_skin", config.m_PassSkin);
    Read(j, "pass_id", config.m_Id);
    ReadProduct(j, "pass_pass_offer", config.m_PassOffer);
    Read(j, "offers", config.m_Offers);
    Read(j, "pass_rewards", config.m_Levels);
    Read(j, "pass_buy_level", config.m_IsBuyLevel);
    Read(j, "msx_show_count", config.m_MaxShowCount);
    Read(j, "target_min_shaft", config.m_TargetMinShaft);
}
