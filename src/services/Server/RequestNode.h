#pragma once
// The body of the mail request: whose letters.
#include <string>

#include "services/Server/WireJson.h"

namespace Meta::SupportMail {

struct RequestNode {
    std::string player_id;

    WIRE_RECORD(RequestNode, "RequestNode", player_id)
};

}  // namespace Meta::SupportMail
