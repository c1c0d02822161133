#pragma once

namespace Common::RodovWebRequestSystem {

struct RodovWebRequestConstants {
    static constexpr double DelayBetweenRequests = 0.5;  // seconds between two pump ticks
    static constexpr int MaxRequestsInQueue = 3;         // requests in flight at once; -1: no limit
};

}  // namespace Common::RodovWebRequestSystem
