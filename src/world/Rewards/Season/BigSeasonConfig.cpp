/*
 * Loads season reward tracks from JSON and finds a reward by track and id. FromJson walks the
 * tracks and then their items, extending a path text at each level so that an error points at the
 * exact entry. It refuses repeated ids within a track, which lets GetConfigByIslandID stop at the
 * first match.
 */
#include "world/Rewards/Season/BigSeasonConfig.h"

#include <set>

#include <nlohmann/json.hpp>

#include "production/Views/AssetJson.h"

using namespace AssetJson;

namespace {
std::optional<RariteSeason> ParseRarite(std::string_view name) {
    if (name == "Usual") return RariteSeason::Usual;
    if (name == "Premium") return RariteSeason::Premium;
    return std::nullopt;
}

// Compares with the known members instead of casting, so 7 gives nothing here although RewardRef's
// own from_json would take it. A new RewardType member must be added to this list too, or configs
// that use it are refused.
std::optional<RewardType> ParseRewardType(int value) {
    for (RewardType type : {RewardType::None, RewardType::Chest, RewardType::Boost, RewardType::MoneyHard, RewardType::Research,
                            RewardType::MoneySoft, RewardType::SuperBoost, RewardType::PointSeason, RewardType::ContinentCurrency,
                            RewardType::SuperManager})
        if (static_cast<int>(type) == value) return type;
    return std::nullopt;
}
}  // namespace

// The result points into this config's own vectors, so it is valid only while the config lives and
// its lists are unchanged. Null means the track or the id was not found.
const RewardSeasonConfig* BigSeasonConfig::GetConfigByIslandID(RariteSeason rariteSeason, int id) const {
    for (const auto& track : seasonRewardConfig) {
        if (track.rariteSeason != rariteSeason) continue;
        for (const auto& item : track.rewardItems)
            if (item.Id == id) return &item;
        // The search ends with the first track of the requested rarity; a later track of the same
        // rarity is not consulted.
        return nullptr;
    }
    return nullptr;
}

std::shared_ptr<BigSeasonConfig> BigSeasonConfig::FromJson(const nlohmann::json& json, const std::string& where) {
    Object(json, where);
    auto config = std::make_shared<BigSeasonConfig>();
    const auto& tracks = Array(json, "seasonRewardConfig", where, true);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        std::string at = Item(Member(where, "seasonRewardConfig"), i);
        Object(tracks[i], at);
        SeasonRewardConfig track;
        track.rariteSeason = Enum<RariteSeason>(tracks[i], "rariteSeason", at, ParseRarite);
        const auto& items = Array(tracks[i], "rewardItems", at, true);
        // A fresh set for each track: Usual and Premium may both list id 3, but id 3 twice in one
        // track fails.
        std::set<int> ids;
        for (std::size_t k = 0; k < items.size(); ++k) {
            std::string here = Item(Member(at, "rewardItems"), k);
            Object(items[k], here);
            RewardSeasonConfig item;
            item.Id = Int(items[k], "Id", here);
            if (!ids.insert(item.Id).second) Fail(Member(here, "Id"), "id " + std::to_string(item.Id) + " is listed twice");
            item.NumberRoom = Int(items[k], "NumberRoom", here);
            if (item.NumberRoom < 0) Fail(Member(here, "NumberRoom"), "negative level");
            // Checked before at is called, which would otherwise throw the JSON library's own
            // error without the path built here.
            if (!Has(items[k], "rewardType")) Fail(here, "\"rewardType\" missing");
            const auto& reward = Object(items[k].at("rewardType"), Member(here, "rewardType"));
            auto type = ParseRewardType(Int(reward, "type", Member(here, "rewardType")));
            // Fail must not return here, because the next line dereferences type.
            if (!type) Fail(Member(Member(here, "rewardType"), "type"), "unknown reward type");
            // The id and the icon have fallbacks, 0 and an empty text; the other fields of an item
            // are read without one.
            item.rewardType = RewardRef(*type, Int(reward, "id", Member(here, "rewardType"), 0));
            item.icon = String(items[k], "icon", here, std::string());
            item.AmountReward = Int(items[k], "AmountReward", here);
            if (item.AmountReward < 0) Fail(Member(here, "AmountReward"), "negative amount");
            track.rewardItems.push_back(std::move(item));
        }
        config->seasonRewardConfig.push_back(std::move(track));
    }
    return config;
}
