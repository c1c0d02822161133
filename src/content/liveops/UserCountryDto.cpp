/*
 * Reads and writes the geo-IP reply leniently: only a top level that is not an object throws, and
 * RegionController sees other gaps as unset optionals. Both directions of the country info go
 * through the one key list in Fields.
 */
#include "content/liveops/UserCountryDto.h"

namespace Common::Analytics {

namespace {
template <typename T>
void ReadIf(const nlohmann::json& j, const char* key, std::optional<T>& into) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // The member's type decides what is accepted, without conversion: a numeric latitude or status
    // is left unset because those members are strings, and 4.0 is not taken for an int.
    if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) into = it->template get<std::string>();
    } else {
        if (it->is_number_integer()) into = it->template get<T>();
    }
}

template <typename T>
void WriteIf(nlohmann::json& j, const char* key, const std::optional<T>& value) {
    if (value) j[key] = *value;
}
}  // namespace

void from_json(const nlohmann::json& j, UserCountryInfoDto& dto) {
    // Needed because find on a non-object just returns end, so an array would otherwise pass as an
    // empty answer.
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "the country info must be an object", &j);
    UserCountryInfoDto::Fields(dto, [&j](const char* key, auto& field) { ReadIf(j, key, field); });
}

void to_json(nlohmann::json& j, const UserCountryInfoDto& dto) {
    j = nlohmann::json::object();
    UserCountryInfoDto::Fields(dto, [&j](const char* key, const auto& field) { WriteIf(j, key, field); });
}

void from_json(const nlohmann::json& j, UserCountryDto& dto) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "the geo-IP reply must be an object", &j);
    ReadIf(j, "status", dto.m_Status);
    // Checked here so that a null or string "data" leaves the info unset and does not throw from
    // the nested read.
    if (auto it = j.find("data"); it != j.end() && it->is_object()) dto.m_Data = it->get<UserCountryInfoDto>();
}

void to_json(nlohmann::json& j, const UserCountryDto& dto) {
    j = nlohmann::json::object();
    WriteIf(j, "status", dto.m_Status);
    if (dto.m_Data) j["data"] = *dto.m_Data;
}

}  // namespace Common::Analytics
