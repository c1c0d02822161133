/*
 * Stores the managers of a location in groups and answers which are placed, which are free and who
 * sits on a given line. Lookups go through GetGroup, which throws for an absent group, except
 * GetPlacedManager, which scans the list itself and returns null. The queries return new lists,
 * but the pointers in them are the record's own, so changing a manager through them changes the
 * record. Loading restores any missing group to keep GetGroup working.
 */
#include "production/Managers/LocationManagersData.h"

#include <stdexcept>
#include <string>

#include "platform/engine/Log.h"

// Makes new manager objects, so later changes to the source don't reach the copy. Null entries are
// left out.
LocationManagersData::GroupData::GroupData(const GroupData& other) : group(other.group) {
    managers.reserve(other.managers.size());
    for (const auto& manager : other.managers)
        if (manager) managers.push_back(std::make_shared<ManagerData>(*manager));
}

LocationManagersData::GroupData& LocationManagersData::GroupData::operator=(const GroupData& other) {
    // The temporary makes the deep copy and, being an rvalue, goes to the move assignment, so this
    // doesn't call itself. If the copying throws, the target is still unchanged.
    if (this != &other) *this = GroupData(other);
    return *this;
}

std::vector<LocationManagersData::GroupData> LocationManagersData::EmptyGroups() {
    std::vector<GroupData> result;
    result.emplace_back(ProductionGroup::Lift);
    result.emplace_back(ProductionGroup::Trade);
    result.emplace_back(ProductionGroup::Mine);
    return result;
}

Data& LocationManagersData::SetDefault() {
    // The key is reset as well, which is why the constructor that takes a key assigns it after the
    // default one has run.
    key = LocationKey{Island::Island1, Location::Location1};
    groups = EmptyGroups();
    return *this;
}

std::vector<std::shared_ptr<ManagerData>> LocationManagersData::AllManagers() const {
    std::vector<std::shared_ptr<ManagerData>> result;
    for (const auto& group : groups) result.insert(result.end(), group.managers.begin(), group.managers.end());
    return result;
}

LocationManagersData::GroupData& LocationManagersData::GetGroup(ProductionGroup group) {
    // Reuses the const lookup; the cast only gives back the write access that this non-const
    // object already had.
    return const_cast<GroupData&>(std::as_const(*this).GetGroup(group));
}

const LocationManagersData::GroupData& LocationManagersData::GetGroup(ProductionGroup group) const {
    for (const auto& entry : groups)
        if (entry.group == group) return entry;
    throw std::out_of_range("LocationManagersData >> no group " + std::to_string(static_cast<int>(group)));
}

std::vector<std::shared_ptr<ManagerData>>& LocationManagersData::AllGroupManagers(ProductionGroup group) {
    return GetGroup(group).managers;
}

const std::vector<std::shared_ptr<ManagerData>>& LocationManagersData::AllGroupManagers(ProductionGroup group) const {
    return GetGroup(group).managers;
}

std::shared_ptr<ManagerData> LocationManagersData::GetPlacedManager(const LineKey& line) const {
    for (const auto& entry : groups) {
        // Line ids are compared within one group only, so a shaft and a lift line with the same id
        // are not mixed up.
        if (entry.group != line.group) continue;
        for (const auto& manager : entry.managers)
            if (manager && manager->in_use && manager->line_id == line.id) return manager;
    }
    return nullptr;
}

std::vector<std::shared_ptr<ManagerData>> LocationManagersData::PlacedManagers(ProductionGroup group) const {
    std::vector<std::shared_ptr<ManagerData>> result;
    for (const auto& manager : AllGroupManagers(group))
        if (manager->in_use) result.push_back(manager);
    return result;
}

// Counterpart of PlacedManagers: in_use alone decides, so each manager of the group is in exactly
// one of the two lists.
std::vector<std::shared_ptr<ManagerData>> LocationManagersData::FreeManagers(ProductionGroup group) const {
    std::vector<std::shared_ptr<ManagerData>> result;
    for (const auto& manager : AllGroupManagers(group))
        if (!manager->in_use) result.push_back(manager);
    return result;
}

void LocationManagersData::ResetDataForPrestige() {
    engine::Debug::Log("ManagersReset");
    // The key stays. Managers still held elsewhere live on, but are no longer part of the record.
    groups = EmptyGroups();
}

void LocationManagersData::WriteFields(nlohmann::json& out) const {
    out["key"] = key;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& group : groups) {
        nlohmann::json managers = nlohmann::json::array();
        for (const auto& manager : group.managers) {
            nlohmann::json fields = nlohmann::json::object();
            manager->WriteFields(fields);
            managers.push_back(std::move(fields));
        }
        list.push_back({{"group", static_cast<std::int32_t>(group.group)}, {"managers", std::move(managers)}});
    }
    out["groups"] = std::move(list);
}

// A missing key or missing groups leaves the current value in place. The groups are gathered aside
// and moved in last, so a bad entry throws without leaving a half-read list.
void LocationManagersData::ReadFields(const nlohmann::json& in) {
    if (auto it = in.find("key"); it != in.end()) it->get_to(key);
    auto it = in.find("groups");
    if (it == in.end()) return;
    std::vector<GroupData> read;
    // get_ref throws if the value is not an array, so a malformed file isn't taken for an empty
    // list.
    for (const auto& entry : it->get_ref<const nlohmann::json::array_t&>()) {
        const int value = entry.at("group").get<int>();
        if (value < 0 || value > 2) throw std::out_of_range("LocationManagersData >> group out of range: " + std::to_string(value));
        GroupData group(static_cast<ProductionGroup>(value));
        if (auto managers = entry.find("managers"); managers != entry.end()) {
            for (const auto& fields : managers->get_ref<const nlohmann::json::array_t&>()) {
                auto manager = std::make_shared<ManagerData>();
                manager->ReadFields(fields);
                group.managers.push_back(std::move(manager));
            }
        }
        read.push_back(std::move(group));
    }
    // Every lookup by group expects all three: a file that lacks one gets it back empty.
    for (ProductionGroup needed : {ProductionGroup::Lift, ProductionGroup::Trade, ProductionGroup::Mine}) {
        bool found = false;
        for (const auto& group : read) found = found || group.group == needed;
        // Added at the end: a file with only the mine group gives mine, lift, trade. Positions can
        // therefore differ from EmptyGroups, and groups must be found by their value, not their
        // index.
        if (!found) read.emplace_back(needed);
    }
    groups = std::move(read);
}
