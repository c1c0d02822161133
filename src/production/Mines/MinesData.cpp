#include "production/Mines/MinesData.h"

#include "core/DebugExtension.h"

namespace {
std::vector<std::shared_ptr<ProductionLineData>> CopyLines(const std::vector<std::shared_ptr<ProductionLineData>>& lines) {
    std::vector<std::shared_ptr<ProductionLineData>> copy;
    copy.reserve(lines.size());
    for (const auto& line : lines)
        if (line) copy.push_back(std::make_shared<ProductionLineData>(*line));
    return copy;
}
}  // namespace

MinesData::MinesData(const MinesData& other) : Data(other), ILocationBinded(other), location(other.location), lines_data(CopyLines(other.lines_data)) {}

MinesData& MinesData::operator=(const MinesData& other) {
    if (this == &other) return *this;
    location = other.location;
    lines_data = CopyLines(other.lines_data);
    return *this;
}

Data& MinesData::SetDefault() {
    location = LocationKey(Island::Island1, Location::Location1);
    lines_data = {};
    return *this;
}

void MinesData::ResetDataForPrestige() {
    DebugExtension::Log(*this, "MineReset");
    lines_data = {};
}

void MinesData::SwitchToBigInteger() {
    for (const auto& line : lines_data)
        if (line) line->SwitchToBigInteger();
}

void MinesData::WriteFields(nlohmann::json& out) const {
    out["location"] = location;
    nlohmann::json lines = nlohmann::json::array();
    for (const auto& line : lines_data) {
        nlohmann::json fields = nlohmann::json::object();
        if (line) line->WriteFields(fields);
        lines.push_back(std::move(fields));
    }
    out["lines_data"] = std::move(lines);
}

void MinesData::ReadFields(const nlohmann::json& in) {
    if (auto it = in.find("location"); it != in.end()) it->get_to(location);
    if (auto it = in.find("lines_data"); it != in.end()) {
        std::vector<std::shared_ptr<ProductionLineData>> lines;
        for (const auto& fields : it->get_ref<const nlohmann::json::array_t&>()) {
            auto line = std::make_shared<ProductionLineData>();
            line->ReadFields(fields);
            lines.push_back(std::move(line));
        }
        lines_data = std::move(lines);
    }
}
