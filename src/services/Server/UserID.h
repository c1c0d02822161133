#pragma once
// The body of the identity request: the device's user id and a user name.
#include <string>

#include "services/Server/WireJson.h"

namespace Server {

struct UserID {
    std::string user_id;
    std::string user_name;


    WIRE_RECORD(UserID, "UserID", user_id, user_name)
};

}  // namespace Server
