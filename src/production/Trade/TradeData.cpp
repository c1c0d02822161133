/*
 * Copies, defaults and resets a warehouse's save record, giving it a separate line record each
 * time instead of editing one that others may hold.
 */
#include "production/Trade/TradeData.h"

#include "platform/engine/Log.h"

// The line record is owned by the record: a copy gets its own.
TradeData::TradeData(const TradeData& other)
    : Data(other), ILocationBinded(other), location(other.location),
      line_data(other.line_data ? std::make_shared<ProductionLineData>(*other.line_data) : nullptr) {}

TradeData& TradeData::operator=(const TradeData& other) {
    if (this == &other) return *this;
    location = other.location;
    line_data = other.line_data ? std::make_shared<ProductionLineData>(*other.line_data) : nullptr;
    return *this;
}

Data& TradeData::SetDefault() {
    location = LocationKey(Island::Island1, Location::Location1);
    line_data = std::make_shared<ProductionLineData>();
    return *this;
}

void TradeData::SwitchToBigInteger() {
    // Without a line record there is no amount to convert.
    if (line_data) line_data->SwitchToBigInteger();
}

void TradeData::ResetDataForPrestige() {
    engine::Debug::Log("TradeReset");
    // The location stays; whoever still holds the old line record keeps its old values.
    line_data = std::make_shared<ProductionLineData>();
}
