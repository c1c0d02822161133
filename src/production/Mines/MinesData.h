#pragma once
// The save record of the shafts of one location: the bought shafts in purchase order, entry i
// being shaft i. The shaft objects of the scene are bound to these entries.
#include <memory>
#include <vector>

#include "data/Data.h"
#include "production/GlobalData.h"
#include "production/ILocationBinded.h"
#include "production/LocationKeys.h"
#include "production/Mine/ProductionLineData.h"

class MinesData final : public Data, public ILocationBinded {
public:
    LocationKey location{Island::Island1, Location::Location1};
    // Shared with the shaft objects bound to them; a copy of the record gets its own entries.
    std::vector<std::shared_ptr<ProductionLineData>> lines_data;

    MinesData() { SetDefault(); }
    explicit MinesData(const LocationKey& key) : location(key) {}
    MinesData(const MinesData& other);
    MinesData& operator=(const MinesData& other);
    MinesData(MinesData&&) noexcept = default;
    MinesData& operator=(MinesData&&) noexcept = default;

    LocationKey Key() const override { return location; }
    Data& SetDefault() override;
    // The location loses every shaft.
    void ResetDataForPrestige();
    // Moves the real container amounts of older files into the big numbers.
    void SwitchToBigInteger();

    DATA_RECORD(MinesData, "MinesData", location, lines_data)
};
REGISTER_DATA_RECORD(MinesData);
REGISTER_GLOBAL_DATA_RECORD(MinesData);
