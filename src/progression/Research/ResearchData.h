#pragma once
// The save record of the research lab: the points and research states of every island. The
// single-island fields at the top are the older layout, read once and then converted.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/Data.h"
#include "production/Research/ResearchDescription.h"

// States are shared with the controller's descriptions, so a list that grows never moves a
// state another object holds.
using ResearchStates = std::vector<std::shared_ptr<SingleResearchData>>;

struct ResearchDataOld {
    // Every point ever credited to the island; a reset does not lower it.
    std::int32_t obtained_points = 0;
    // Points that can still be spent.
    std::int32_t points_amount = 0;
    ResearchStates reserches;

    int Spent() const { return obtained_points - points_amount; }
};

struct ResearchDataIsland {
    Island island = Island::Island1;
    ResearchDataOld LocalData;

    ResearchDataIsland() = default;
    ResearchDataIsland(int obtained, int amount, ResearchStates list, Island where)
        : island(where), LocalData{obtained, amount, std::move(list)} {}
};

class ResearchData final : public Data {
public:
    ResearchData() { SetDefault(); }
    // A copy owns its own states, so a save pass never reads one that play changes.
    ResearchData(const ResearchData& other);
    ResearchData& operator=(const ResearchData&) = delete;

    // Legacy single-island layout; a non-empty list marks such a record.
    std::int32_t obtained_points = 0;
    std::int32_t points_amount = 0;
    ResearchStates reserches;
    std::vector<ResearchDataIsland> researchDataIslands;
    bool ResetPoints = false;
    bool ResetPointsV2 = false;
    bool ResetPointsV3 = false;

    // Nine empty island entries: Island1..Island6, Continent1..Continent3, WeekendIsland.
    Data& SetDefault() override;
    // A record of the current layout holding only Island1 with those points and states.
    static std::unique_ptr<ResearchData> CreateNewData(int obtained, int amount, const ResearchStates& list);
    void AddNewData(Island island);
    // The first entry of that island; null when there is none.
    ResearchDataIsland* GetIsland(Island island);
    const ResearchDataIsland* GetIsland(Island island) const;

    const char* RecordTypeName() const override { return "ResearchData"; }
    void WriteFields(nlohmann::json& out) const override;
    void ReadFields(const nlohmann::json& in) override;
    std::unique_ptr<Data> Clone() const override { return std::make_unique<ResearchData>(*this); }
};
REGISTER_DATA_RECORD(ResearchData);
