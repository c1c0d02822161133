#pragma once
// The player's properties that go with every analytics event, and the number of purchases.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

class IPlayerProperties {
public:
    virtual ~IPlayerProperties() = default;
    virtual int TotalInApps() const = 0;
    // Each value is text, a number or null.
    virtual std::map<std::string, nlohmann::json> GetUserProperties() const = 0;
};
