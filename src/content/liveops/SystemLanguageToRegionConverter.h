#pragma once
// The region to use when no geo-IP answer comes: the country of the device's system language.
#include <string>

#include "platform/services/SystemLanguage.h"

namespace Common::Analytics {

class SystemLanguageToRegionConverter {
public:
    // "XX" for a language without a country of its own and for an undetermined one.
    static std::string ConvertToRegionCode(services::SystemLanguage language);
};

}  // namespace Common::Analytics
