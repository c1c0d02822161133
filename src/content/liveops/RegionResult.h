#pragma once
// The outcome of one geo-IP request.
#include <string>

namespace Common::Analytics {

struct RegionResult {
    bool Success = false;
    std::string CountryCode;
    int UrlIndex = 0;  // the endpoint's place in the list
};

}  // namespace Common::Analytics
