#pragma once
// One request of the queue, as its caller describes it. Every holder keeps its own copy.
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace Common::RodovWebRequestSystem {

struct RequestParams {
    RequestParams() = default;
    RequestParams(std::string url, nlohmann::json body, int timeout, int maxRetries)
        : Body(std::move(body)), Url(std::move(url)), Timeout(timeout), MaxRetries(maxRetries) {}

    // POST body: a JSON string is sent as its text unchanged, anything else (null too) as JSON.
    nlohmann::json Body;
    std::string Url;
    int Timeout = 0;     // seconds
    int MaxRetries = 0;  // repeats of a failed attempt
};

}  // namespace Common::RodovWebRequestSystem
