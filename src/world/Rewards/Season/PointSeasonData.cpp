/*
 * Converts season items and tracks to and from JSON; reading first resets the target, so a missing
 * key leaves the default.
 */
#include "world/Rewards/Season/PointSeasonData.h"

void to_json(nlohmann::json& j, const SeasonItem& item) { j = {{"ID", item.ID}, {"IsDone", item.IsDone}}; }

void from_json(const nlohmann::json& j, SeasonItem& item) {
    // find on a non-object just returns end(), so without this check a damaged entry would pass as
    // a default item.
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a season item must be an object", &j);
    item = SeasonItem();
    if (auto it = j.find("ID"); it != j.end()) it->get_to(item.ID);
    if (auto it = j.find("IsDone"); it != j.end()) it->get_to(item.IsDone);
}

void to_json(nlohmann::json& j, const RewardseqsonData& track) {
    // The kind is written as its number, which ties saves to the enum's values.
    j = {{"rariteSeason", static_cast<std::int32_t>(track.rariteSeason)}, {"seasonItems", track.seasonItems}};
}

void from_json(const nlohmann::json& j, RewardseqsonData& track) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a season track must be an object", &j);
    track = RewardseqsonData();
    if (auto it = j.find("rariteSeason"); it != j.end()) track.rariteSeason = static_cast<RariteSeason>(it->get<std::int32_t>());
    if (auto it = j.find("seasonItems"); it != j.end()) it->get_to(track.seasonItems);
}
