#pragma once
// What one HTTP transfer sends.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace net {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;         // POST only
    std::string contentType;  // POST only; empty sends none
    std::vector<std::pair<std::string, std::string>> headers;
    // Seconds of game time before the transfer is given up; 0 or less: no limit of ours.
    double timeoutSeconds = 30;
    // A longer reply is cut off and the transfer fails.
    std::size_t maxReplyBytes = 4u << 20;
    // For a JSON reply: one nested deeper than this fails the transfer before anyone parses
    // it. 0: the reply is not JSON and its nesting is not looked at.
    std::size_t maxJsonDepth = 0;
};

}  // namespace net
