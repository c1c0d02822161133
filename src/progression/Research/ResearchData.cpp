/*
 * Copies the lab's save record and turns it into JSON and back. Constructing a record fills in
 * empty island entries, and reading then replaces them with the saved list. Copying and writing
 * both pass over null states, so neither a clone nor a saved file holds one. The old top-level
 * fields travel beside the island list in both directions, and nothing here converts one layout
 * into the other.
 */
#include "progression/Research/ResearchData.h"

#include <nlohmann/json.hpp>

namespace {
// Copying only the pointers would leave both records sharing states, so each state is allocated
// anew. Null entries are dropped, which can make the copy shorter than its source.
ResearchStates CopyStates(const ResearchStates& states) {
    ResearchStates copy;
    for (const auto& state : states)
        if (state) copy.push_back(std::make_shared<SingleResearchData>(*state));
    return copy;
}

// Each value is put in its place: a braced list of pairs copies the nested lists it holds, and
// every save pass writes the whole lab.
nlohmann::json WriteStates(const ResearchStates& states) {
    // Starting from an explicit array makes an empty list save as [] and not as null, which
    // ReadStates would not take for a list.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& state : states) {
        if (!state) continue;
        nlohmann::json& item = list.emplace_back(nlohmann::json::object());
        item["id"] = state->id;
        item["level"] = state->level;
        item["opened"] = state->opened;
    }
    return list;
}

// A missing key or a value that is not an array gives an empty list. Within an entry only "id" is
// required, and at() throws without it; an absent level or opened flag keeps the default of
// SingleResearchData.
ResearchStates ReadStates(const nlohmann::json& in, const char* key) {
    ResearchStates states;
    auto it = in.find(key);
    if (it == in.end() || !it->is_array()) return states;
    for (const auto& item : *it) {
        auto state = std::make_shared<SingleResearchData>();
        item.at("id").get_to(state->id);
        if (auto level = item.find("level"); level != item.end()) level->get_to(state->level);
        if (auto opened = item.find("opened"); opened != item.end()) opened->get_to(state->opened);
        // A saved level of -3, for example, is loaded as 0, so no negative level leaves this
        // function.
        if (state->level < 0) state->level = 0;
        states.push_back(std::move(state));
    }
    return states;
}

// An absent or null key leaves `out` untouched, so the value the field already has serves as the
// default.
template <typename T>
void ReadIf(const nlohmann::json& in, const char* key, T& out) {
    if (auto it = in.find(key); it != in.end() && !it->is_null()) it->get_to(out);
}
}  // namespace

// SetDefault is not run here, so the island list starts empty and receives just the source's
// entries, in their order.
ResearchData::ResearchData(const ResearchData& other)
    : Data(other),
      obtained_points(other.obtained_points),
      points_amount(other.points_amount),
      reserches(CopyStates(other.reserches)),
      ResetPoints(other.ResetPoints),
      ResetPointsV2(other.ResetPointsV2),
      ResetPointsV3(other.ResetPointsV3) {
    for (const auto& entry : other.researchDataIslands)
        researchDataIslands.emplace_back(entry.LocalData.obtained_points, entry.LocalData.points_amount, CopyStates(entry.LocalData.reserches),
                                         entry.island);
}

Data& ResearchData::SetDefault() {
    reserches.clear();
    researchDataIslands.clear();
    for (Island island : {Island::Island1, Island::Island2, Island::Island3, Island::Island4, Island::Island5, Island::Island6,
                          Island::Continent1, Island::Continent2, Island::Continent3, Island::WeekendIsland})
        researchDataIslands.emplace_back(0, 0, ResearchStates{}, island);
    return *this;
}

std::unique_ptr<ResearchData> ResearchData::CreateNewData(int obtained, int amount, const ResearchStates& list) {
    auto record = std::make_unique<ResearchData>();
    // The constructor has already added the default entries, and an empty Island1 among them would
    // be found before the one added below.
    record->researchDataIslands.clear();
    record->researchDataIslands.emplace_back(obtained, amount, CopyStates(list), Island::Island1);
    return record;
}

// No check for an existing entry is made. GetIsland returns the first match, so a second entry for
// the same island would be saved but never found by it.
void ResearchData::AddNewData(Island island) { researchDataIslands.emplace_back(0, 0, ResearchStates{}, island); }

ResearchDataIsland* ResearchData::GetIsland(Island island) {
    for (auto& entry : researchDataIslands)
        if (entry.island == island) return &entry;
    return nullptr;
}

const ResearchDataIsland* ResearchData::GetIsland(Island island) const {
    for (const auto& entry : researchDataIslands)
        if (entry.island == island) return &entry;
    return nullptr;
}

void ResearchData::WriteFields(nlohmann::json& out) const {
    out["obtained_points"] = obtained_points;
    out["points_amount"] = points_amount;
    out["reserches"] = WriteStates(reserches);
    nlohmann::json islands = nlohmann::json::array();
    for (const auto& entry : researchDataIslands) {
        nlohmann::json& item = islands.emplace_back(nlohmann::json::object());
        // The island is stored as its enum number, so renumbering Island would attach saved points
        // to other islands.
        item["Island"] = static_cast<std::int32_t>(entry.island);
        nlohmann::json& local = item["LocalData"];
        local = nlohmann::json::object();
        local["obtained_points"] = entry.LocalData.obtained_points;
        local["points_amount"] = entry.LocalData.points_amount;
        local["reserches"] = WriteStates(entry.LocalData.reserches);
    }
    out["researchDataIslands"] = std::move(islands);
    out["ResetPoints"] = ResetPoints;
    out["ResetPointsV2"] = ResetPointsV2;
    out["ResetPointsV3"] = ResetPointsV3;
}

void ResearchData::ReadFields(const nlohmann::json& in) {
    ReadIf(in, "obtained_points", obtained_points);
    ReadIf(in, "points_amount", points_amount);
    reserches = ReadStates(in, "reserches");
    if (auto it = in.find("researchDataIslands"); it != in.end() && it->is_array()) {
        // The defaults from construction must go first, or GetIsland would return an empty default
        // in place of the saved entry. A record without this key keeps those defaults.
        researchDataIslands.clear();
        for (const auto& item : *it) {
            ResearchDataIsland entry;
            entry.island = static_cast<Island>(item.at("Island").get<std::int32_t>());
            if (auto local = item.find("LocalData"); local != item.end() && local->is_object()) {
                ReadIf(*local, "obtained_points", entry.LocalData.obtained_points);
                ReadIf(*local, "points_amount", entry.LocalData.points_amount);
                entry.LocalData.reserches = ReadStates(*local, "reserches");
            }
            researchDataIslands.push_back(std::move(entry));
        }
    }
    ReadIf(in, "ResetPoints", ResetPoints);
    ReadIf(in, "ResetPointsV2", ResetPointsV2);
    ReadIf(in, "ResetPointsV3", ResetPointsV3);
}
