#pragma once
// The wheel's analytics: the watched video ("VideoAds") and the plain events of the wheel.
#include <string>

#include <nlohmann/json.hpp>

namespace MetaGame::FortuneWheel {

void LogRewardAds(const std::string& source);
void LogEvent(const std::string& name, const nlohmann::json& parameters);

}  // namespace MetaGame::FortuneWheel
