#pragma once
// Reads what the product-analytics service journalled in the test's data folder.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/AnalyticsSdks.h"

namespace production_tests {

// The events of the journal, oldest first, as {"event", "parameters", "user_properties"}.
inline std::vector<nlohmann::json> JournalledEvents() {
    std::vector<nlohmann::json> events;
    std::ifstream in(services::AnalyticsSdks::Get().product.File().Path());
    for (std::string line; std::getline(in, line);) {
        auto record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_object() && record.value("kind", "") == "event") events.push_back(std::move(record));
    }
    return events;
}

}  // namespace production_tests
