#pragma once
// The geo-IP service's answer about the caller's address. Only the listed keys are read; a
// member of the wrong type is left unset rather than failing the whole reply.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Common::Analytics {

class UserCountryInfoDto {
public:
    const std::optional<std::string>& IpNumber() const { return m_IpNumber; }
    const std::optional<int>& IpVersion() const { return m_IpVersion; }
    const std::optional<std::string>& IpAddress() const { return m_IpAddress; }
    const std::optional<std::string>& CountryName() const { return m_CountryName; }
    // Two letters ("RU"); none when the reply carried none.
    const std::optional<std::string>& CountryCode() const { return m_CountryCode; }
    const std::optional<std::string>& CityName() const { return m_CityName; }
    const std::optional<std::string>& RegionName() const { return m_RegionName; }
    const std::optional<std::string>& Latitude() const { return m_Latitude; }
    const std::optional<std::string>& Longitude() const { return m_Longitude; }

    friend void from_json(const nlohmann::json& j, UserCountryInfoDto& dto);
    friend void to_json(nlohmann::json& j, const UserCountryInfoDto& dto);

private:
    // The reply's keys and the members they go to, listed once for reading and writing;
    // `Dto` is the class itself, const or not.
    template <typename Dto, typename Visit>
    static void Fields(Dto& dto, Visit visit) {
        visit("ipNumber", dto.m_IpNumber);
        visit("ipVersion", dto.m_IpVersion);
        visit("ipAddress", dto.m_IpAddress);
        visit("countryName", dto.m_CountryName);
        visit("countryCode", dto.m_CountryCode);
        visit("cityName", dto.m_CityName);
        visit("regionName", dto.m_RegionName);
        visit("latitude", dto.m_Latitude);
        visit("longitude", dto.m_Longitude);
    }

    std::optional<std::string> m_IpNumber;
    std::optional<int> m_IpVersion;
    std::optional<std::string> m_IpAddress;
    std::optional<std::string> m_CountryName;
    std::optional<std::string> m_CountryCode;
    std::optional<std::string> m_CityName;
    std::optional<std::string> m_RegionName;
    std::optional<std::string> m_Latitude;
    std::optional<std::string> m_Longitude;
};

}  // namespace Common::Analytics
