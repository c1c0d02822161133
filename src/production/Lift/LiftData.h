#pragma once
// The save record of a location's lift: the line record (level, container, the look of the
// one cabin operator in entry 0) and the location it belongs to.
#include "production/GlobalData.h"
#include "production/ILocationBinded.h"
#include "production/Mine/ProductionLineData.h"

class LiftData final : public ProductionLineData, public ILocationBinded {
public:
    LocationKey location{Island::Island1, Location::Location1};

    LiftData() { SetDefault(); }

    LocationKey Key() const override { return location; }
    void SetKey(const LocationKey& key) { location = key; }
    Data& SetDefault() override;
    // Back to level 0 with an empty container and no look, for the location `key`.
    void ResetDataForPrestige(const LocationKey& key);

    DATA_RECORD(LiftData, "LiftData", id, level, characters_customization, m_ContainerAmount, container_amount, location)
};
REGISTER_DATA_RECORD(LiftData);
REGISTER_GLOBAL_DATA_RECORD(LiftData);
