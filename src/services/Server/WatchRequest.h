#pragma once
// The body of the "seen" report: the ids of the letters collected.
#include <string>
#include <vector>

#include "services/Server/WireJson.h"

namespace Meta::SupportMail {

struct WatchRequest {
    std::vector<std::string> m_ids;

    friend void to_json(nlohmann::ordered_json& j, const WatchRequest& v) { j = {{"m_ids", v.m_ids}}; }
    friend void from_json(const nlohmann::json& j, WatchRequest& v) {
        Server::Wire::RequireObject(j, "WatchRequest");
        Server::Wire::Read(j, "m_ids", v.m_ids);
    }
};

// A position and a count.
struct IndexAndCount {
    int Index = 0;
    int Count = 0;
};

}  // namespace Meta::SupportMail
