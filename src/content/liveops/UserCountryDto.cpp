#include "content/liveops/UserCountryDto.h"

namespace Common::Analytics {

namespace {
template <typename T>
void ReadIf(const nlohmann::json& j, const char* key, std::optional<T>& into) {
    auto it = j.find(key);
    if (it == j.end()) return;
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
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "the country info must be an object", &j);
    ReadIf(j, "ipNumber", dto.m_IpNumber);
    ReadIf(j, "ipVersion", dto.m_IpVersion);
    ReadIf(j, "ipAddress", dto.m_IpAddress);
    ReadIf(j, "countryName", dto.m_CountryName);
    ReadIf(j, "countryCode", dto.m_CountryCode);
    ReadIf(j, "cityName", dto.m_CityName);
    ReadIf(j, "regionName", dto.m_RegionName);
    ReadIf(j, "latitude", dto.m_Latitude);
    ReadIf(j, "longitude", dto.m_Longitude);
}

void to_json(nlohmann::json& j, const UserCountryInfoDto& dto) {
    j = nlohmann::json::object();
    WriteIf(j, "ipNumber", dto.m_IpNumber);
    WriteIf(j, "ipVersion", dto.m_IpVersion);
    WriteIf(j, "ipAddress", dto.m_IpAddress);
    WriteIf(j, "countryName", dto.m_CountryName);
    WriteIf(j, "countryCode", dto.m_CountryCode);
    WriteIf(j, "cityName", dto.m_CityName);
    WriteIf(j, "regionName", dto.m_RegionName);
    WriteIf(j, "latitude", dto.m_Latitude);
    WriteIf(j, "longitude", dto.m_Longitude);
}

void from_json(const nlohmann::json& j, UserCountryDto& dto) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "the geo-IP reply must be an object", &j);
    ReadIf(j, "status", dto.m_Status);
    if (auto it = j.find("data"); it != j.end() && it->is_object()) dto.m_Data = it->get<UserCountryInfoDto>();
}

void to_json(nlohmann::json& j, const UserCountryDto& dto) {
    j = nlohmann::json::object();
    WriteIf(j, "status", dto.m_Status);
    if (dto.m_Data) j["data"] = *dto.m_Data;
}

}  // namespace Common::Analytics
