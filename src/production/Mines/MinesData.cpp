/*
 * Copies, resets and converts a location's shaft record. Both copy operations go through
 * CopyLines, so a copied record shares no line entry with its source.
 */
#include "production/Mines/MinesData.h"

#include "core/DebugExtension.h"

namespace {
std::vector<std::shared_ptr<ProductionLineData>> CopyLines(const std::vector<std::shared_ptr<ProductionLineData>>& lines) {
    std::vector<std::shared_ptr<ProductionLineData>> copy;
    copy.reserve(lines.size());
    // Null entries are dropped, so {A, null, B} copies to {A, B}.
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
    // The location stays as it is, unlike in SetDefault.
    lines_data = {};
}

void MinesData::SwitchToBigInteger() {
    // Converts in place, so other holders of an entry see the change.
    for (const auto& line : lines_data)
        if (line) line->SwitchToBigInteger();
}
