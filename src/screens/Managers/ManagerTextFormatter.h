#pragma once
// The texts the manager cards share.
#include <string>

#include "production/LocationKeys.h"
#include "production/Managers/IManagerDataCalculator.h"
#include "production/Managers/ManagerInfo.h"

namespace Windows::Managers {

class ManagerTextFormatter {
public:
    static constexpr const char* m_Duration = "ManagerEffect_Warehouse_Duration";

    // "<duration>: <seconds>/s", the length of the ability on that line.
    static std::string GetManagerDuration(const ManagerInfo& info, const IManagerDataCalculator& calculator, const LineKey& line);
};

}  // namespace Windows::Managers
