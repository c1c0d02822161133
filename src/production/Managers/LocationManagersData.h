#pragma once
// The regular managers of one location, group by group, in the order they were bought (a
// manager's place in its list is its hire index; nobody is ever removed but by prestige).
// The records are held by pointer so that the timers and views that refer to one stay
// valid while lists grow; a copy of the record copies the managers too.
#include <memory>
#include <vector>

#include "data/Data.h"
#include "production/GlobalData.h"
#include "production/ILocationBinded.h"
#include "production/Managers/ManagerData.h"

class LocationManagersData final : public Data, public ILocationBinded {
public:
    struct GroupData {
        ProductionGroup group = ProductionGroup::Mine;
        std::vector<std::shared_ptr<ManagerData>> managers;

        GroupData() = default;
        explicit GroupData(ProductionGroup group_) : group(group_) {}
        GroupData(const GroupData& other);
        GroupData& operator=(const GroupData& other);
        GroupData(GroupData&&) noexcept = default;
        GroupData& operator=(GroupData&&) noexcept = default;
    };

    LocationKey key{Island::Island1, Location::Location1};
    std::vector<GroupData> groups;

    LocationManagersData() { SetDefault(); }
    explicit LocationManagersData(const LocationKey& key_) : LocationManagersData() { key = key_; }

    LocationKey Key() const override { return key; }
    std::vector<GroupData>& Groups() { return groups; }
    const std::vector<GroupData>& Groups() const { return groups; }

    // Every manager of every group, groups in list order, managers in hire order.
    std::vector<std::shared_ptr<ManagerData>> AllManagers() const;
    // Throws for a group the record doesn't hold.
    std::vector<std::shared_ptr<ManagerData>>& AllGroupManagers(ProductionGroup group);
    const std::vector<std::shared_ptr<ManagerData>>& AllGroupManagers(ProductionGroup group) const;
    GroupData& GetGroup(ProductionGroup group);
    const GroupData& GetGroup(ProductionGroup group) const;

    // The first manager in use on the line, in hire order, or null.
    std::shared_ptr<ManagerData> GetPlacedManager(const LineKey& line) const;
    bool HasPlacedManager(const LineKey& line) const { return GetPlacedManager(line) != nullptr; }
    std::vector<std::shared_ptr<ManagerData>> PlacedManagers(ProductionGroup group) const;
    std::vector<std::shared_ptr<ManagerData>> FreeManagers(ProductionGroup group) const;

    // Prestige: every manager of the location is gone.
    void ResetDataForPrestige();

    // Three empty groups: lift, trade, shafts.
    Data& SetDefault() override;
    const char* RecordTypeName() const override { return "LocationManagersData"; }
    void WriteFields(nlohmann::json& out) const override;
    void ReadFields(const nlohmann::json& in) override;
    std::unique_ptr<Data> Clone() const override { return std::make_unique<LocationManagersData>(*this); }

private:
    static std::vector<GroupData> EmptyGroups();
};
REGISTER_DATA_RECORD(LocationManagersData);
REGISTER_GLOBAL_DATA_RECORD(LocationManagersData);
