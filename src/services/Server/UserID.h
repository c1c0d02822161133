#pragma once
// The body of the identity request: the device's user id and a user name.
#include <string>

#include "services/Server/WireJson.h"

namespace Server {

struct UserID {
    std::string user_id;
    std::string user_name;

    friend void to_json(nlohmann::ordered_json& j, const UserID& v) { j = {{"user_id", v.user_id}, {"user_name", v.user_name}}; }
    friend void from_json(const nlohmann::json& j, UserID& v) {
        Wire::RequireObject(j, "UserID");
        Wire::Read(j, "user_id", v.user_id);
        Wire::Read(j, "user_name", v.user_name);
    }
};

}  // namespace Server
