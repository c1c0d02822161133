#pragma once
// The envelope of every game-server reply: {"status", "error", "data"}.
#include <string>

#include "services/Server/WireJson.h"

namespace Meta::SupportMail {

template <typename T>
struct WebRequest {
    std::string status;
    std::string error;
    T data{};

    const std::string& Status() const { return status; }
    const std::string& Error() const { return error; }
    bool HasError() const { return !error.empty(); }
    const T& Info() const { return data; }

    friend void to_json(nlohmann::ordered_json& j, const WebRequest& v) {
        j = nlohmann::ordered_json::object();
        j["status"] = v.status;
        j["error"] = v.error;
        j["data"] = v.data;
    }
    friend void from_json(const nlohmann::json& j, WebRequest& v) {
        Server::Wire::RequireObject(j, "the reply");
        Server::Wire::Read(j, "status", v.status);
        Server::Wire::Read(j, "error", v.error);
        Server::Wire::Read(j, "data", v.data);
    }
};

}  // namespace Meta::SupportMail
