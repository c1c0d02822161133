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
    if (line_data) line_data->SwitchToBigInteger();
}

void TradeData::ResetDataForPrestige() {
    engine::Debug::Log("TradeReset");
    line_data = std::make_shared<ProductionLineData>();
}

void TradeData::WriteFields(nlohmann::json& out) const {
    out["location"] = location;
    if (!line_data) {
        out["line_data"] = nullptr;
        return;
    }
    nlohmann::json fields = nlohmann::json::object();
    line_data->WriteFields(fields);
    out["line_data"] = std::move(fields);
}

void TradeData::ReadFields(const nlohmann::json& in) {
    if (auto it = in.find("location"); it != in.end()) it->get_to(location);
    if (auto it = in.find("line_data"); it != in.end()) {
        if (it->is_null()) {
            line_data = nullptr;
            return;
        }
        auto record = std::make_shared<ProductionLineData>();
        record->ReadFields(*it);
        line_data = std::move(record);
    }
}
