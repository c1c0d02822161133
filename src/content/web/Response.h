#pragma once
// The {"status", "error", "data"} envelope of the game's JSON services, for callers that
// decode into it.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Common::RodovWebRequestSystem {

template <typename T>
class Response {
public:
    const std::optional<std::string>& Status() const { return m_Status; }
    const std::optional<std::string>& Error() const { return m_Error; }
    const std::optional<T>& Data() const { return m_Data; }
    bool HasError() const { return m_Error && !m_Error->empty(); }

    friend void from_json(const nlohmann::json& j, Response& r) {
        if (!j.is_object()) throw nlohmann::json::type_error::create(302, "the envelope must be an object", &j);
        if (auto it = j.find("status"); it != j.end() && it->is_string()) r.m_Status = it->template get<std::string>();
        if (auto it = j.find("error"); it != j.end() && it->is_string()) r.m_Error = it->template get<std::string>();
        if (auto it = j.find("data"); it != j.end() && !it->is_null()) r.m_Data = it->template get<T>();
    }
    friend void to_json(nlohmann::json& j, const Response& r) {
        j = nlohmann::json::object();
        if (r.m_Status) j["status"] = *r.m_Status;
        if (r.m_Error) j["error"] = *r.m_Error;
        if (r.m_Data) j["data"] = *r.m_Data;
    }

private:
    std::optional<std::string> m_Status;
    std::optional<std::string> m_Error;
    std::optional<T> m_Data;
};

}  // namespace Common::RodovWebRequestSystem
