#pragma once
// The body of the mail request: whose letters.
#include <string>

#include "services/Server/WireJson.h"

namespace Meta::SupportMail {

struct RequestNode {
    std::string player_id;

    friend void to_json(nlohmann::ordered_json& j, const RequestNode& v) { j = {{"player_id", v.player_id}}; }
    friend void from_json(const nlohmann::json& j, RequestNode& v) {
        Server::Wire::RequireObject(j, "RequestNode");
        Server::Wire::Read(j, "player_id", v.player_id);
    }
};

}  // namespace Meta::SupportMail
