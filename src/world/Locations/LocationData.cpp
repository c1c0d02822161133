/*
 * Writes and reads one location's save fields under the same JSON names in both directions.
 */
#include "world/Locations/LocationData.h"

void LocationData::WriteFields(nlohmann::json& out) const {
    out["key"] = key;
    // An active location is written as an explicit null, which ReadFields turns back into an empty
    // stamp.
    out["becomes_passive_time"] = becomes_passive_time ? nlohmann::json(*becomes_passive_time) : nlohmann::json(nullptr);
    out["opened"] = opened;
    out["m_NotVisited"] = m_NotVisited;
}

void LocationData::ReadFields(const nlohmann::json& in) {
    // A field missing from the JSON keeps the value it already has.
    if (auto it = in.find("key"); it != in.end()) it->get_to(key);
    if (auto it = in.find("becomes_passive_time"); it != in.end()) {
        if (it->is_null()) becomes_passive_time.reset();
        else becomes_passive_time = it->get<SerializedDateTime>();
    }
    if (auto it = in.find("opened"); it != in.end()) it->get_to(opened);
    if (auto it = in.find("m_NotVisited"); it != in.end()) it->get_to(m_NotVisited);
}
