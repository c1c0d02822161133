/*
 * Turns the cohort table's CSV text into a CohortConfig, keeping the rows in file order because
 * CohortController::GetCohort takes the first one that fits. A bad bound costs one row; a
 * CSVException costs the whole table.
 */
#include "shop/Cohort/CohortConfigParser.h"

#include <cmath>

#include "core/DebugExtension.h"
#include "data/CSVException.h"
#include "data/CSVMaster.h"

namespace Сohort {

Utility::Datas::Result<std::shared_ptr<CohortConfig>> CohortConfigParser::Parse(const std::string& text) {
    std::vector<CohortInfo> infos;
    try {
        CSVParser::CSVTable table = CSVParser::CSVMaster::ParseCSV(text);
        int index = 0;
        for (const auto& row : table.Rows()) {
            ++index;
            const float min = row.GetValue<float>("minCurrency", 0);
            const float max = row.GetValue<float>("maxCurrency", 0);
            // A NaN upper bound would match every total in GetCohort, since `total > NaN` is
            // false. A negative bound passes, as it means no upper limit.
            if (!std::isfinite(min) || !std::isfinite(max)) {
                DebugExtension::LogError(*this, std::string(m_ConfigName) + " row " + std::to_string(index) + ": a bound is not a number, the row is left out");
                continue;
            }
            infos.emplace_back(row.GetValue<int>("indexCohort", 0), min, max);
        }
    } catch (const CSVParser::CSVException& e) {
        DebugExtension::LogError(*this, std::string(m_ConfigName) + " couldn't be parsed: " + e.what());
        return {};
    }
    return {true, std::make_shared<CohortConfig>(std::move(infos))};
}

}  // namespace Сohort
