#pragma once
// The body of the "seen" report: the ids of the letters collected.
#include <string>
#include <vector>

#include "services/Server/WireJson.h"

namespace Meta::SupportMail {

struct WatchRequest {
    std::vector<std::string> m_ids;

    WIRE_RECORD(WatchRequest, "WatchRequest", m_ids)
};

// A position and a count.
struct IndexAndCount {
    int Index = 0;
    int Count = 0;
};

}  // namespace Meta::SupportMail
