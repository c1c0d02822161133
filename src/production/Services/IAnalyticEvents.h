#pragma once
// The one analytics entry point.
#include <string>

#include <nlohmann/json.hpp>

class IAnalyticEvents {
public:
    // 0 is the product-analytics service.
    static constexpr int ProductAnalytics = 0;

    virtual ~IAnalyticEvents() = default;
    // `parameters` is an object of named values.
    virtual void LogEvent(const std::string& name, const nlohmann::json& parameters, int analyticType) = 0;
};
