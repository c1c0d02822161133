#pragma once
// The geo-IP service's reply: {"status": ..., "data": {...}}.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/liveops/UserCountryInfoDto.h"

namespace Common::Analytics {

class UserCountryDto {
public:
    const std::optional<std::string>& Status() const { return m_Status; }
    const std::optional<UserCountryInfoDto>& Data() const { return m_Data; }

    // Throws when the reply is not an object.
    friend void from_json(const nlohmann::json& j, UserCountryDto& dto);
    friend void to_json(nlohmann::json& j, const UserCountryDto& dto);

private:
    std::optional<std::string> m_Status;
    std::optional<UserCountryInfoDto> m_Data;
};

}  // namespace Common::Analytics
