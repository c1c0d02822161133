/*
 * Copies, resets and serialises the booster save record. WriteFields and ReadFields must agree on
 * key names and on null standing for an unset optional. Lookups scan the lists in order, so the
 * first entry of an id wins if it occurs twice.
 */
#include "progression/Boosters/GeneralBoosterData.h"

GeneralBoosterData::GeneralBoosterData(const GeneralBoosterData& other)
    : Data(other), super_boosters(other.super_boosters), last_pool_update_date(other.last_pool_update_date), daily_pool(other.daily_pool) {
    // Copying the shared pointers would tie both records to the same entries, so each entry is
    // cloned. Null entries are dropped, which can make the copy's list shorter.
    for (const auto& entry : other.boosters)
        if (entry) boosters.push_back(std::make_shared<BoosterData>(*entry));
}

Data& GeneralBoosterData::SetDefault() {
    boosters.clear();
    super_boosters.clear();
    last_pool_update_date.reset();
    daily_pool.reset();
    return *this;
}

std::shared_ptr<BoosterData> GeneralBoosterData::GetBooster(int id) const {
    for (const auto& entry : boosters)
        if (entry && entry->id == id) return entry;
    return nullptr;
}

// The pointer leads into the vector itself, so adding or removing super boosters can invalidate
// it; use it before the list changes. GetBooster hands out shared ownership instead and has no
// such limit.
SuperBoosterData* GeneralBoosterData::GetSuperBooster(int id) {
    for (auto& entry : super_boosters)
        if (entry.id == id) return &entry;
    return nullptr;
}

void GeneralBoosterData::WriteFields(nlohmann::json& out) const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& entry : boosters) {
        if (!entry) continue;
        // A booster never used is written with a null timer, which ReadFields turns back into an
        // empty optional.
        nlohmann::json item{{"id", entry->id}, {"count", entry->count}, {"timer", nullptr}};
        if (entry->timer) item["timer"] = *entry->timer;
        list.push_back(std::move(item));
    }
    out["boosters"] = std::move(list);
    nlohmann::json supers = nlohmann::json::array();
    for (const auto& entry : super_boosters) supers.push_back({{"id", entry.id}, {"count", entry.count}});
    out["super_boosters"] = std::move(supers);
    out["last_pool_update_date"] = last_pool_update_date ? nlohmann::json(*last_pool_update_date) : nlohmann::json(nullptr);
    // Null means no pool is set, while an empty list is a pool without boosters; the two stay
    // distinct through a save and load.
    out["daily_pool"] = daily_pool ? nlohmann::json(*daily_pool) : nlohmann::json(nullptr);
}

void GeneralBoosterData::ReadFields(const nlohmann::json& in) {
    // A list that is missing or not an array leaves the current entries alone; one that is present
    // replaces them completely.
    if (auto it = in.find("boosters"); it != in.end() && it->is_array()) {
        boosters.clear();
        for (const auto& item : *it) {
            auto entry = std::make_shared<BoosterData>();
            // The id is mandatory, and at() throws without it. A missing count stays 0 and a
            // missing or null timer stays empty.
            item.at("id").get_to(entry->id);
            if (auto count = item.find("count"); count != item.end()) count->get_to(entry->count);
            if (auto timer = item.find("timer"); timer != item.end() && !timer->is_null()) entry->timer = timer->get<RefTimer>();
            boosters.push_back(std::move(entry));
        }
    }
    if (auto it = in.find("super_boosters"); it != in.end() && it->is_array()) {
        super_boosters.clear();
        for (const auto& item : *it) {
            SuperBoosterData entry;
            item.at("id").get_to(entry.id);
            if (auto count = item.find("count"); count != item.end()) count->get_to(entry.count);
            super_boosters.push_back(entry);
        }
    }
    // An absent key keeps the present value, whereas an explicit null clears it; the daily pool
    // below follows the same rule.
    if (auto it = in.find("last_pool_update_date"); it != in.end())
        last_pool_update_date = it->is_null() ? std::nullopt : std::optional<SerializedDateTime>(it->get<SerializedDateTime>());
    if (auto it = in.find("daily_pool"); it != in.end())
        daily_pool = it->is_null() ? std::nullopt : std::optional<std::vector<std::int32_t>>(it->get<std::vector<std::int32_t>>());
}
