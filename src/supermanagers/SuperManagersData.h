#pragma once
// The save record of the super managers the player owns, grouped by production group in
// the order the groups got their first manager.
#include <memory>
#include <vector>

#include "data/Data.h"
#include "supermanagers/SuperManagerData.h"

template <typename T>
class ProductionGroupData {
public:
    explicit ProductionGroupData(ProductionGroup group) : m_Group(group) {}
    std::vector<std::shared_ptr<T>>& Data() { return m_Data; }
    const std::vector<std::shared_ptr<T>>& Data() const { return m_Data; }
    ProductionGroup Group() const { return m_Group; }

private:
    std::vector<std::shared_ptr<T>> m_Data;
    ProductionGroup m_Group;
};

class SuperManagersData final : public Data {
public:
    using Group = ProductionGroupData<SuperManagerData>;

    SuperManagersData() = default;
    // A copy owns copies of the records, so a save pass never reads one that play changes.
    SuperManagersData(const SuperManagersData& other);
    SuperManagersData& operator=(const SuperManagersData&) = delete;

    Data& SetDefault() override {
        m_GroupsData.clear();
        return *this;
    }
    std::vector<std::shared_ptr<Group>>& GroupsData() { return m_GroupsData; }
    const std::vector<std::shared_ptr<Group>>& GroupsData() const { return m_GroupsData; }

    const char* RecordTypeName() const override { return "SuperManagersData"; }
    void WriteFields(nlohmann::json& out) const override;
    void ReadFields(const nlohmann::json& in) override;
    std::unique_ptr<Data> Clone() const override { return std::make_unique<SuperManagersData>(*this); }

private:
    std::vector<std::shared_ptr<Group>> m_GroupsData;
};
REGISTER_DATA_RECORD(SuperManagersData);
