#pragma once
// The save record of a location's warehouse: the location and its line record, of which the
// warehouse uses the level and one look per worker (the number of looks is the number of
// workers); its container stays empty.
#include <memory>

#include "production/GlobalData.h"
#include "production/ILocationBinded.h"
#include "production/Mine/ProductionLineData.h"

class TradeData final : public Data, public ILocationBinded {
public:
    LocationKey location{Island::Island1, Location::Location1};
    std::shared_ptr<ProductionLineData> line_data;

    TradeData() { SetDefault(); }
    TradeData(const TradeData& other);
    TradeData& operator=(const TradeData& other);

    LocationKey Key() const override { return location; }
    void SetKey(const LocationKey& key) { location = key; }
    ProductionLineData* LineData() const { return line_data.get(); }
    void SetLineData(std::shared_ptr<ProductionLineData> data) { line_data = std::move(data); }

    Data& SetDefault() override;
    // The legacy container amount of the line record, when there is one.
    void SwitchToBigInteger();
    // A new default line record: level 0, no looks.
    void ResetDataForPrestige();

    DATA_RECORD(TradeData, "TradeData", location, line_data)
};
REGISTER_DATA_RECORD(TradeData);
REGISTER_GLOBAL_DATA_RECORD(TradeData);
