#pragma once
// Dates as text in a settings' date format, and the JSON form of engine::WallTime.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/Clock.h"

namespace Common::Serialization::Json {

class JsonDateFormat {
public:
    static constexpr std::string_view kIsoFormat = "yyyy-MM-ddTHH:mm:ssZ";
    // Whole seconds, UTC.
    static std::string Format(engine::WallTime time, std::string_view format);
    // Nothing when the text does not follow the format or names no real date.
    static std::optional<engine::WallTime> Parse(std::string_view text, std::string_view format);
};

}  // namespace Common::Serialization::Json

namespace nlohmann {
// Written and read in the date format of the conversion running (JsonConvert::Current()).
template <>
struct adl_serializer<engine::WallTime> {
    static void to_json(json& j, const engine::WallTime& time);
    static void from_json(const json& j, engine::WallTime& time);
};
}  // namespace nlohmann
